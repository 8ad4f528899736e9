#include "util/variant_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/runtime/recording_runtime.h"

namespace hv::helper {
namespace {

using framework::Variant;
using testing::ElementsAre;

TEST(VariantDataTest, DataGivesIntegersAndStrings) {
  test::RecordingAppRuntime runtime;
  const auto data = Util::Data::CreateZRData();
  data->SetBool(L"selected", true);
  data->SetInt64(L"id", INT64_MAX);
  data->SetString(L"名", L"字");
  data->SetDouble(L"ratio", 0.5);

  auto out = Variant::Object({{"kept", 1}, {"id", "replaced"}});
  EXPECT_TRUE(ZRDataToVarint(data, &out));
  EXPECT_EQ(out, Variant::Object({{"kept", 1}, {"id", INT64_MAX}, {"selected", 1}, {"名", "字"}}));
  EXPECT_EQ(out["selected"].kind(), Variant::Kind::kInt32);
  EXPECT_THAT(runtime.TakeLog(), ElementsAre("an error occurred."));
}

TEST(VariantDataTest, NestedValuesKeepTheirPlacesWhenOthersAreLeftOut) {
  test::RecordingAppRuntime runtime;
  const Variant pointer = &runtime;
  const auto list = Variant::Array({1, pointer, Variant::Object({{"on", true}}), "é"});
  const auto data = Util::Data::CreateZRData();
  EXPECT_TRUE(VarintToZRData(
      Variant::Object({{"list", list}, {"pointer", pointer}, {"nothing", nullptr}}), data));

  EXPECT_EQ(data->Count(), 1u);
  const auto array = data->GetArray(L"list");
  ASSERT_EQ(array->Count(), 4u);
  EXPECT_EQ(array->TypeOf(0), ZRDataType::kInt64);
  EXPECT_FALSE(array->Has(1));
  EXPECT_EQ(array->GetData(2)->TypeOf(L"on"), ZRDataType::kBool);
  EXPECT_EQ(array->GetString(3), L"é");
  EXPECT_EQ(runtime.TakeLog().size(), 2u);
}

TEST(VariantDataTest, RefusesUnusableArguments) {
  Variant out;
  EXPECT_FALSE(ZRDataToVarint(nullptr, &out));
  EXPECT_FALSE(VarintToZRData(Variant::Array(), Util::Data::CreateZRData()));
  EXPECT_FALSE(VarintToZRArray(Variant::Object(), Util::Data::CreateZRArray()));
  EXPECT_FALSE(VarintToZRArray(Variant::Array(), nullptr));
}

TEST(VariantDataTest, AnEmptyFileIsABufferAndAMissingOneIsNot) {
  wchar_t empty_file[MAX_PATH];
  ASSERT_TRUE(GetTempFileNameW(L"C:\\", L"zr", 0, empty_file));
  EXPECT_TRUE(ReadFileToZRBuffer(empty_file)->Bytes().empty());
  DeleteFileW(empty_file);
  EXPECT_FALSE(ReadFileToZRBuffer(empty_file));
}

}  // namespace
}  // namespace hv::helper
