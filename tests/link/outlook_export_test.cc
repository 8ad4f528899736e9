#include "ui/schedule/window/outlook_export.h"

#include <gmock/gmock.h>
#include <objbase.h>
#include <oleauto.h>

#include <string>

#include "contract/schedule_complete.h"
#include "link/outlook_stand_in.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/runtime/recording_runtime.h"
#include "uikit/element/message_listener_helper.h"

namespace {

using namespace contract::schedule_complete;
using framework::Variant;
using testing::HasSubstr;
using testing::Not;

constexpr uint64_t kBegin = 24 * 60 * 60;  // 1970-01-02, OLE date 25570.
// Two days after the beginning: 1970-01-04, OLE date 25572.
constexpr uint64_t kEnd = 3 * 24 * 60 * 60;

Variant Entry() {
  return Variant::Object({{kSubject, "设计评审"},
                          {kEntryUrl, "https://meeting.orvane.example/j/731540826"},
                          {kEntryBegin, kBegin},
                          {kEntryEnd, kEnd},
                          {kMessage, "Bring the drafts"},
                          {kToRecipients, Variant::Array({"Mei Chen", "Alex Morgan"})}});
}

// The schedule window's part: a window that hears the export's result.
class OutlookExportTest : public testing::Test {
 protected:
  void SetUp() override {
    // Reading the record makes COM calls on this thread, which need an apartment; TearDown gives
    // it back.
    CoInitialize(nullptr);
    listeners_.AddForSender(window_.get(), hv::MessageId::kNative,
                            [this](hv::Message& message) { result_ = message.code; });
  }

  void TearDown() override { CoUninitialize(); }

  static std::unique_ptr<OutlookStandIn> StartOutlook(const std::wstring& refused = {}) {
    auto server = std::make_unique<OutlookStandIn>(refused);
    // An ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(server->ready());
    return server;
  }

  UINT Export(const Variant& entry) {
    // Zero stands for no result yet. Without the reset, the code of an earlier export would end
    // the wait at once.
    result_ = 0;
    EXPECT_TRUE(schedule::ExportToOutlook(entry, window_->GetHwnd()));
    EXPECT_TRUE(user_.WaitUntil([this] { return result_ != 0; }));
    return result_;
  }

  static std::wstring Record() { return OutlookStandIn::Record(); }

  test::RecordingAppRuntime runtime_;
  test::TestWindow window_{R"(<window name="Owner" size="200 100"/>)"};
  uikit::MessageListeners listeners_;
  UINT result_ = 0;
  test::Driver user_;
};

TEST_F(OutlookExportTest, TheAppointmentIsWrittenInFullAndShown) {
  // The name keeps the process running to the end of the test; an unnamed result would be
  // destroyed at the end of this line.
  const auto server = StartOutlook();
  EXPECT_EQ(Export(Entry()), schedule::kMsgOutlookExportDone);
  // The lines are in the order of the calls. The second CreateItem belongs to Record, which makes
  // an item of its own to ask through.
  EXPECT_EQ(Record(),
            L"CreateItem: 1\n"
            L"MeetingStatus = 1\n"
            L"Subject = 设计评审\n"
            L"Location = https://meeting.orvane.example/j/731540826\n"
            L"StartUTC = date 25570\n"
            L"EndUTC = date 25572\n"
            L"Body = Bring the drafts\n"
            L"Add: Mei Chen\n"
            L"Add: Alex Morgan\n"
            L"Display: 0\n"
            L"CreateItem: 1\n");
}

// An appointment without its subject or times would be a wrong one: it is not shown, and the window
// hears of a failure. The other parts only cost the appointment that part.
TEST_F(OutlookExportTest, OnlyAnAppointmentWithItsSubjectAndTimesCounts) {
  const struct {
    const wchar_t* refused;
    UINT result;
    bool shown;
  } kCases[] = {
      {L"Subject", schedule::kMsgOutlookExportFailed, false},
      {L"StartUTC", schedule::kMsgOutlookExportFailed, false},
      {L"EndUTC", schedule::kMsgOutlookExportFailed, false},
      {L"Display", schedule::kMsgOutlookExportFailed, false},
      {L"Location", schedule::kMsgOutlookExportDone, true},
      {L"Body", schedule::kMsgOutlookExportDone, true},
      {L"Recipients", schedule::kMsgOutlookExportDone, true},
  };
  for (const auto& one : kCases) {
    SCOPED_TRACE(testing::Message() << "without " << one.refused);
    // Each case gets a new process with an empty record. The one before has ended with its pass
    // through the loop, and its registration is gone.
    const auto server = StartOutlook(one.refused);
    EXPECT_EQ(Export(Entry()), one.result);
    // The record tells whether the appointment was shown, apart from what the window was told.
    EXPECT_EQ(Record().find(L"Display: 0") != std::wstring::npos, one.shown);
  }
}

TEST_F(OutlookExportTest, AnEntryWithoutRecipientsIsShownAsWell) {
  const auto server = StartOutlook();
  Variant entry = Entry();
  // No recipients is not a failure: nothing is added, and the appointment is still shown.
  entry.Set(kToRecipients, Variant::Array());
  EXPECT_EQ(Export(entry), schedule::kMsgOutlookExportDone);
  EXPECT_THAT(Record(), AllOf(Not(HasSubstr(L"Add:")), HasSubstr(L"Display: 0")));
}

TEST_F(OutlookExportTest, WithoutOutlookTheWindowHearsOfTheFailure) {
  EXPECT_EQ(Export(Entry()), schedule::kMsgOutlookExportFailed);
}

TEST(OutlookEntryTest, OnlyAShareForOutlookIsExported) {
  // Subject and begin are in the calendar part, recipients and message in the e-mail part. The
  // entry for Outlook joins both in one flat object.
  const auto share = [](CalendarType type) {
    return Variant::Object(
        {{kCalendarType, type},
         {kShareToCalendar, Variant::Object({{kSubject, "Review"}, {kEntryBegin, kBegin}})},
         {kShareToEmail, Variant::Object({{kToRecipients, Variant::Array({"Mei Chen"})},
                                          {kMessage, "Bring the drafts"}})}});
  };
  EXPECT_EQ(schedule::OutlookEntryOf(share(CalendarType::kOutlook)),
            Variant::Object({{kSubject, "Review"},
                             {kEntryBegin, kBegin},
                             {kToRecipients, Variant::Array({"Mei Chen"})},
                             {kMessage, "Bring the drafts"}}));
  // Another calendar and a missing share both give a null entry, so a caller can tell that there
  // is nothing to export.
  EXPECT_TRUE(schedule::OutlookEntryOf(share(CalendarType::kOther)).IsNull());
  EXPECT_TRUE(schedule::OutlookEntryOf(Variant()).IsNull());
}

}  // namespace
