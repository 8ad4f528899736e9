/*
 * Checks the keyed store, the array and the buffer that the factory functions create, with objects
 * made anew in each test. Values go in through one setter and often come out through another
 * type's getter, which pins down conversions, fallbacks and the order of keys.
 */
#include "basalt/data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Util::Data::CreateZRArray;
using Util::Data::CreateZRBuffer;
using Util::Data::CreateZRData;

TEST(DataTest, TextReadsAsNumbersAndBooleans) {
  constexpr int kFallback = 77;
  const struct {
    const wchar_t* text;
    int as_int;
    double as_double;
  } kCases[] = {
      {L"12", 12, 12},
      {L" -3 ", -3, -3},
      {L"0x10", 16, 16},
      {L"1.75", 1, 1.75},
      {L"True", 1, 1},
      {L"false", 0, 0},
      {L"0xFFFFFFFF", -1, 4294967295.0},
      {L"4294967296", kFallback, 4294967296.0},
      {L"1e300", kFallback, 1e300},
      {L"12px", kFallback, kFallback},
      {L"nan", kFallback, kFallback},
      {L"", kFallback, kFallback},
  };
  const auto data = CreateZRData();
  for (const auto& test : kCases) {
    SCOPED_TRACE(testing::PrintToString(test.text));
    data->SetString(L"key", test.text);
    // Hex that fits 32 bits is taken bit by bit, so 0xFFFFFFFF reads as -1, while decimal
    // 4294967296 is out of range and gives the fallback.
    EXPECT_EQ(data->GetInt(L"key", kFallback), test.as_int);
    EXPECT_EQ(data->GetDouble(L"key", kFallback), test.as_double);
    // Text that is no number gives the default, true; `as_double` is then 77, not zero, so one
    // expression serves those rows too.
    EXPECT_EQ(data->GetBool(L"key", true), test.as_double != 0);
  }
}

TEST(DataTest, KeepsEachTypeAndTheOrderOfKeys) {
  int target = 0;
  const auto data = CreateZRData();
  data->SetInt(L"flag", 5);
  data->SetInt64(L"large", INT64_MAX);
  data->SetDouble(L"ratio", 0.1);
  data->SetGuid(L"id", __uuidof(IZRData));
  data->SetAddress(L"address", &target);
  // A second set changes value and type but not the place: six sets leave five keys, with `flag`
  // still first.
  data->SetBool(L"flag", true);

  EXPECT_EQ(data->Count(), 5u);
  EXPECT_EQ(data->KeyAt(0), L"flag");
  EXPECT_EQ(data->KeyAt(5), L"");
  EXPECT_EQ(data->TypeOf(L"flag"), ZRDataType::kBool);
  EXPECT_EQ(data->GetInt64(L"large"), INT64_MAX);
  EXPECT_EQ(data->GetString(L"ratio"), L"0.1");
  EXPECT_EQ(data->GetGuid(L"id"), __uuidof(IZRData));
  EXPECT_EQ(data->GetAddress(L"address"), &target);
  EXPECT_EQ(data->GetAddress(L"large"), nullptr);

  data->Remove(L"flag");
  EXPECT_FALSE(data->Has(L"flag"));
  EXPECT_EQ(data->GetString(L"flag", L"fallback"), L"fallback");
}

TEST(DataTest, OwnsNestedObjectsAndChecksTheirInterface) {
  const uint8_t bytes[] = {1, 2, 3};
  const auto data = CreateZRData();
  data->SetBuffer(L"bytes", CreateZRBuffer(bytes));
  EXPECT_FALSE(data->GetData(L"bytes"));
  EXPECT_FALSE(data->GetBuffer(L"missing"));

  const auto buffer = data->GetBuffer(L"bytes");
  // The source lies inside the buffer's own bytes, so Assign must cope with overlap: {1, 2, 3}
  // becomes {2, 3}.
  buffer->Assign(buffer->Bytes().subspan(1));
  EXPECT_TRUE(std::ranges::equal(buffer->Bytes(), std::span(bytes).subspan(1)));
}

TEST(ArrayTest, AppendFillsTheFirstEmptySlot) {
  const auto array = CreateZRArray();
  array->SetCount(2);
  array->SetInt(0, 1);
  // Index 9 is beyond the count of 2, and the write is dropped without growing the array.
  array->SetInt(9, 1);
  // Slot 0 is taken, so this fills slot 1; the next append finds none empty and adds slot 2.
  array->AppendData(CreateZRData());
  array->AppendArray(CreateZRArray());

  EXPECT_EQ(array->Count(), 3u);
  EXPECT_TRUE(array->GetData(1));
  EXPECT_TRUE(array->GetArray(2));
  EXPECT_EQ(array->GetInt(9, -1), -1);
}

}  // namespace
