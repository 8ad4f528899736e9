#include <gmock/gmock.h>
#include <objbase.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "basalt/strings.h"
#include "contract/pages.h"
#include "contract/schedule_complete.h"
#include "demo/account/account.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "demo/schedule/schedule_service.h"
#include "hv/geometry.h"
#include "link/outlook_stand_in.h"
#include "pages/controller_manager.h"
#include "support/client/client.h"
#include "util/app_settings.h"
#include "util/date_time.h"

namespace {

using demo::World;
using framework::Variant;
using testing::HasSubstr;
using testing::Not;
namespace card = contract::schedule_complete;

// The expectations spell this text out again, in the Outlook record and in the calendar file, so a
// change here has to be made there too.
constexpr char kSubject[] = "Budget planning";

// A meeting that was just scheduled, with the card that the schedule window opens for it: it
// adds the meeting to a calendar.
class CalendarExportJourney : public testing::Test {
 protected:
  CalendarExportJourney() { CoInitialize(nullptr); }
  ~CalendarExportJourney() override {
    // Takes the subkeys along, so the next test starts without Outlook. The result is ignored
    // because a test that registered nothing has no key to delete.
    RegDeleteTreeW(HKEY_CLASSES_ROOT, L"Outlook.Application");
    CoUninitialize();
  }

  void OpenScheduledMeeting() {
    World::Get<demo::Account>().SignIn(demo::Account::Identity::kCompany);
    client_.Start();
    // Integer division drops the seconds since the last half hour: 1,000,000 becomes 555 * 1800 =
    // 999,000, and a day later is 1,085,400. The meeting thus begins on a half hour, more than
    // 23.5 and at most 24 hours ahead.
    begin_ = std::time(nullptr) / 1800 * 1800 + 86'400;
    const auto answer = World::Get<demo::ScheduleService>().Schedule(
        {.subject = kSubject, .begin = begin_, .end = begin_ + 3600}, std::time(nullptr));
    ASSERT_NE(answer.meeting, nullptr);
    CallPage(contract::page::kScheduleInvite, contract::command::kShow,
             Variant::Object(
                 {{card::kMeetingCode, answer.meeting->code},
                  {card::kMeetingId, static_cast<int64_t>(answer.meeting->appointment_id)}}));
    user_.WaitUntilShown("scheduleInviteWnd");
  }

  // Returns without waiting for the dialog to close, so that a test can look at it while the
  // export is under way.
  void ChooseOutlook() {
    user_.Click("addtoCalendarBtn");
    user_.Click("GRadioButtonOutlook");
    user_.Click("SelectCalendarTypeAlertDialog/PositiveButton");
  }

  static std::string UtcStamp(std::time_t seconds) {
    std::tm parts{};
    // Converts to UTC, which the Z in the format claims. Zero gives 19700101T000000Z: 16
    // characters and the terminator, within the 24 of the buffer.
    gmtime_s(&parts, &seconds);
    char text[24];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
  }

  // A toast leaves the meeting's ID and its copy button in view.
  void ExpectClearOfTheMeetingId(const char* toast) {
    // Screen coordinates let the toast be compared with elements of another window.
    const RECT shown = user_.Find(toast)->GetScreenRect();
    for (const char* covered : {"scheduleInviteWnd/MeetingCode", "copyMeetingcodeBtn"}) {
      EXPECT_TRUE(hv::IsEmpty(hv::Intersect(shown, user_.Find(covered)->GetScreenRect())))
          << toast << " covers " << covered;
    }
  }

  static std::wstring DateOf(std::time_t seconds) {
    // The cast drops the fraction, which is the time of day: 25569.75 gives "date 25569". The
    // comparison is by day, and a meeting that runs past midnight gets a different number for its
    // end.
    return L"date " + std::to_wstring(static_cast<int>(
                          util::UnixTimeToVariantTime(static_cast<uint64_t>(seconds))));
  }

  test::Client client_;
  test::Driver& user_ = client_.user;
  std::time_t begin_ = 0;
};

// Outlook takes a second to show the appointment, and the card waits for it without blocking.
TEST_F(CalendarExportJourney, OutlookRecordsTheAppointmentWhileTheCardWaits) {
  // Made before the card opens, and kept to the end of the test. The slow Display leaves time for
  // the two checks that follow the choice.
  const OutlookStandIn outlook(/*refused=*/L"", /*slow=*/L"Display");
  ASSERT_TRUE(outlook.ready());
  OpenScheduledMeeting();
  ChooseOutlook();
  EXPECT_TRUE(user_.IsShown("SelectCalendarTypeAlertDialog/waitingFrame"));
  EXPECT_FALSE(user_.Find("SelectCalendarTypeAlertDialog/PositiveButton")->IsEnabled());

  user_.WaitUntilGone("SelectCalendarTypeAlertDialog");
  user_.WaitForText("ToastContent/Content", L"The meeting is in your Outlook calendar");
  const std::wstring record = OutlookStandIn::Record();
  EXPECT_THAT(record, HasSubstr(L"Subject = Budget planning\n"));
  // The line break closes the number, so a longer one that starts with the same digits does not
  // match.
  EXPECT_THAT(record, HasSubstr(L"StartUTC = " + DateOf(begin_) + L"\n"));
  EXPECT_THAT(record, HasSubstr(L"EndUTC = " + DateOf(begin_ + 3600) + L"\n"));
  EXPECT_THAT(record, HasSubstr(L"Display: 0\n"));
}

// Outlook is registered but cannot make the appointment: the dialog stops waiting and stays, so
// that the user can choose again or cancel.
TEST_F(CalendarExportJourney, AnOutlookThatMakesNoAppointmentLeavesTheChoiceOpen) {
  util::app::SetRegValueByKey(HKEY_CLASSES_ROOT, L"Outlook.Application\\CLSID", L"",
                              std::string("{") + kOutlookPeerClassId + "}");
  OpenScheduledMeeting();
  ChooseOutlook();
  // The button coming back is the sign that the attempt has ended; the waiting frame is checked
  // after that.
  EXPECT_TRUE(user_.WaitUntil(
      [&] { return user_.Find("SelectCalendarTypeAlertDialog/PositiveButton")->IsEnabled(); }));
  EXPECT_FALSE(user_.IsShown("SelectCalendarTypeAlertDialog/waitingFrame"));
  user_.Click("SelectCalendarTypeAlertDialog/NegativeButton");
  user_.WaitUntilGone("SelectCalendarTypeAlertDialog");
}

// Without Outlook only the other calendar is offered: the meeting's calendar file goes to the
// program that the system opens such files with.
TEST_F(CalendarExportJourney, WithoutOutlookTheOtherCalendarOpensTheMeetingsCalendarFile) {
  OpenScheduledMeeting();
  user_.Click("addtoCalendarBtn");
  EXPECT_FALSE(user_.Find("GRadioButtonOutlook")->IsEnabled());
  // No radio button is clicked first: the dialog already stands on the other calendar.
  user_.Click("SelectCalendarTypeAlertDialog/PositiveButton");
  user_.WaitUntilGone("SelectCalendarTypeAlertDialog");
  // Fatal on failure, because back() on an empty list below would be undefined.
  ASSERT_TRUE(user_.WaitUntil([&] { return !client_.shell.opened.empty(); }));
  user_.WaitForText("ToastContent/Content", L"The meeting is opened in your calendar program");
  ExpectClearOfTheMeetingId("ToastContent");
  const std::filesystem::path file = client_.shell.opened.back().target;
  EXPECT_EQ(file.extension(), L".ics");
  // Text mode on Windows would turn \r\n into \n, and the line endings expected below would not be
  // found.
  std::ifstream stream(file, std::ios::binary);
  // Stream buffer iterators keep white space. A file that cannot be opened gives an empty string,
  // which the first match then reports.
  const std::string text{std::istreambuf_iterator<char>(stream), {}};
  EXPECT_THAT(text, testing::StartsWith("BEGIN:VCALENDAR\r\n"));
  EXPECT_THAT(text, HasSubstr("SUMMARY:Budget planning\r\n"));
  EXPECT_THAT(text, HasSubstr("DTSTART:" + UtcStamp(begin_) + "\r\n"));
  EXPECT_THAT(text, HasSubstr("DTEND:" + UtcStamp(begin_ + 3600) + "\r\n"));
  EXPECT_THAT(text, HasSubstr("LOCATION:https://"));
}

// Where no program opens calendar files, the toast says that the file was made, and where.
TEST_F(CalendarExportJourney, WhereNothingOpensTheCalendarFileTheToastSaysWhereItIs) {
  // Set before the export, so that the attempt to open the file is still recorded but reported as
  // failed.
  client_.shell.opening_succeeds = false;
  OpenScheduledMeeting();
  user_.Click("addtoCalendarBtn");
  user_.Click("SelectCalendarTypeAlertDialog/PositiveButton");
  user_.WaitUntilGone("SelectCalendarTypeAlertDialog");
  ASSERT_TRUE(user_.WaitUntil([&] { return !client_.shell.opened.empty(); }));
  const std::wstring file = client_.shell.opened.back().target;
  user_.WaitForText("ToastContentExt/Content", L"No program opened the meeting");
  EXPECT_EQ(user_.TextOf("ToastContentExt/ContentExt"), L"Its calendar file is saved as:");
  EXPECT_EQ(user_.TextOf("ToastContentExt/Path"), file);
  // The toast sends the user to this path, so the file has to outlast the failed opening.
  EXPECT_TRUE(std::filesystem::exists(file));
  ExpectClearOfTheMeetingId("ToastContentExt");
}

using CalendarExportGallery = CalendarExportJourney;

// The alias gives the pictures a suite name of their own over the same fixture, so they can be
// filtered apart from the journeys.
TEST_F(CalendarExportGallery, TheToastSaysWhereTheCalendarFileIs) {
  client_.shell.opening_succeeds = false;
  OpenScheduledMeeting();
  user_.Click("addtoCalendarBtn");
  user_.Click("SelectCalendarTypeAlertDialog/PositiveButton");
  user_.WaitUntilShown("ToastContentExt");
  user_.Shoot("schedule_calendar_file_saved");
}

}  // namespace
