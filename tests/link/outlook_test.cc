#include "util/outlook.h"

#include <gmock/gmock.h>
#include <objbase.h>
#include <oleauto.h>

#include "basalt/strings.h"
#include "link/outlook_stand_in.h"
#include "support/runtime/recording_runtime.h"
#include "util/date_time.h"

namespace {

using namespace util::outlook;
using testing::Contains;
using testing::HasSubstr;

class OutlookTest : public testing::Test {
 protected:
  void SetUp() override { CoInitialize(nullptr); }

  void TearDown() override { CoUninitialize(); }

  test::RecordingAppRuntime runtime_;
};

TEST_F(OutlookTest, WithoutOutlookNoItemIsMade) {
  EXPECT_FALSE(IsOutlookInstalled());
  // The missing server shows as a null item and a line in the log; the outlook object itself is
  // still made.
  EXPECT_EQ(CreateOutlookInterface()->CreateItem(ItemKind::kAppointment), nullptr);
  EXPECT_THAT(runtime_.TakeLog(), Contains("empty IDispatch passed to DispatchInvoke()"));
}

TEST_F(OutlookTest, AnAppointmentReachesTheServer) {
  const OutlookStandIn server;
  ASSERT_TRUE(server.ready());
  EXPECT_TRUE(IsOutlookInstalled());

  const auto outlook = CreateOutlookInterface();
  const auto item = outlook->CreateItem(ItemKind::kAppointment);
  ASSERT_NE(item, nullptr);
  VARIANT value = {};
  EXPECT_TRUE(item->SetProperty(L"MeetingStatus", 1));
  EXPECT_TRUE(item->SetProperty(L"Subject", L"设计评审"));
  value.vt = VT_DATE;
  // One day after 1970-01-01, which is OLE date 25569, gives the 25570 in the record.
  value.date = util::UnixTimeToVariantTime(24 * 60 * 60);
  EXPECT_TRUE(item->SetProperty(L"StartUTC", value));
  value.vt = VT_I4;
  value.lVal = 7;
  EXPECT_TRUE(item->GetItemProperty(L"Recipients")->InvokeMethod(L"Add", value));

  // The name is misspelt on purpose: an unknown member must return false and be named in the log.
  EXPECT_FALSE(item->SetProperty(L"Subjcet", L"misspelt"));
  EXPECT_THAT(runtime_.TakeLog(), Contains(HasSubstr("GetIDsOfNames() failed with: Subjcet")));

  // Asks the same item, so the record has one CreateItem only.
  ASSERT_TRUE(item->GetProperty(L"Record", &value));
  EXPECT_STREQ(
      value.bstrVal,
      L"CreateItem: 1\nMeetingStatus = 1\nSubject = 设计评审\nStartUTC = date 25570\nAdd: 7\n");
  // The string belongs to the caller and is freed here.
  VariantClear(&value);
}

}  // namespace
