#include <gmock/gmock.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "demo/account/account.h"
#include "demo/core/world.h"
#include "demo/schedule/schedule_service.h"
#include "hv/button.h"
#include "hv/window.h"
#include "support/client/client.h"

namespace {

using demo::World;
using test::Text;

// The meetings that these tests schedule have subjects that none of the demo's own has, as home
// finds a row by its text and lists both.
constexpr wchar_t kSubject[] = L"Design sync";

// A meeting that the user scheduled is modified from home, and the server refuses the change.
class ModifyMeetingJourney : public testing::Test {
 protected:
  void StartWithScheduledMeeting(
      demo::Account::Identity identity = demo::Account::Identity::kCompany,
      demo::MeetingRequest request = {.subject = "Design sync", .location = "Harbor room"}) {
    World::Get<demo::Account>().SignIn(identity);
    request.begin = std::time(nullptr) / 1800 * 1800 + 2 * 86'400;
    request.end = request.begin + 1800;
    const auto answer = World::Get<demo::ScheduleService>().Schedule(request, std::time(nullptr));
    ASSERT_NE(answer.meeting, nullptr);
    appointment_ = answer.meeting->appointment_id;
    client_.Start();
    ScrollHomeTo(kSubject);
  }

  // Home lists the coming meetings a page at a time.
  void ScrollHomeTo(const wchar_t* subject) { client_.ScrollHomeTo(Text(subject)); }

  // Over a modification, the user is asked first, and discards it.
  void OpenTheForm(const wchar_t* subject = kSubject, bool discarding = false) {
    user_.DoubleClick(Text(subject));
    if (discarding) user_.Click(Text(L"Discard"));
    user_.WaitForText("scheduleCompleteView/Subject", subject);
    user_.Click("MoreOptButton");
    user_.Click("ModifyButton");
    user_.WaitForText("scheduleWnd/SubjectEdit", subject);
  }

  // Its form, changed, and its row on home: the user is asked whether the change may go.
  void ChangeTheMeetingAndOpenItAgain() {
    StartWithScheduledMeeting();
    OpenTheForm();
    user_.Fill("scheduleWnd/SubjectEdit", L"Design sync, moved");
    user_.Find("scheduleWnd")->GetWindow()->Show(SW_MINIMIZE);
    user_.DoubleClick(Text(kSubject));
  }

  bool IsChecked(const char* name) {
    return user_.Find<IHVCheckButton>(std::string("scheduleWnd/") + name)->IsChecked();
  }

  test::Client client_;
  test::Driver& user_ = client_.user;
  uint64_t appointment_ = 0;
};

TEST_F(ModifyMeetingJourney, TheFormIsPrefilledAndARefusalIsToastedWithTheInputKept) {
  StartWithScheduledMeeting();
  OpenTheForm();
  // The task bar names the window as its title bar does.
  EXPECT_EQ(user_.TextOf("scheduleWnd/title"), L"Modify meeting");
  EXPECT_EQ(user_.Find("scheduleWnd")->GetWindow()->GetTitle(), L"Modify meeting");

  // Someone else cancels it meanwhile.
  ASSERT_TRUE(World::Get<demo::ScheduleService>().Cancel(appointment_));
  user_.Fill("scheduleWnd/SubjectEdit", L"Design sync, moved");
  user_.Click("scheduleWnd/ScheduleButton");
  user_.WaitForText("ToastContent/Content", L"This meeting no longer exists.");
  EXPECT_TRUE(user_.IsShown("scheduleWnd/ScheduleView"));
  EXPECT_EQ(user_.TextOf("scheduleWnd/SubjectEdit"), L"Design sync, moved");
  EXPECT_TRUE(user_.Find("scheduleWnd/ScheduleButton")->IsEnabled());
}

// The changed meeting's invitation opens over home, as the one to send again, and its copy tab
// puts the meeting, as it is now, into the user's calendar.
TEST_F(ModifyMeetingJourney, TheChangedMeetingsInvitationAddsItToTheCalendar) {
  StartWithScheduledMeeting();
  OpenTheForm();
  user_.Fill("scheduleWnd/SubjectEdit", L"Design sync, moved");
  user_.Click("scheduleWnd/ScheduleButton");
  user_.WaitUntilShown("SyncCalendarButton");
  EXPECT_EQ(user_.TextOf("panelTitle"), L"Invite to the updated meeting");
  EXPECT_FALSE(user_.IsShown("scheduleWnd"));
  EXPECT_THAT(user_.TextOf("Content"), testing::HasSubstr(L"Design sync, moved"));

  user_.Click("SyncCalendarButton");
  ASSERT_TRUE(user_.WaitUntil([&] { return !client_.shell.opened.empty(); }));
  const std::filesystem::path file = client_.shell.opened.back().target;
  EXPECT_EQ(file.extension(), L".ics");
  std::ifstream stream(file, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(stream), {}};
  EXPECT_THAT(text, testing::HasSubstr("SUMMARY:Design sync\\, moved\r\n"));
}

// The restart into the other language, or any other, keeps what the user scheduled and changed.
TEST_F(ModifyMeetingJourney, TheChangedMeetingIsOnHomeAgainAfterARestart) {
  StartWithScheduledMeeting();
  OpenTheForm();
  user_.Fill("scheduleWnd/SubjectEdit", L"Design sync, moved");
  user_.Click("scheduleWnd/ScheduleButton");
  user_.WaitUntilShown("SyncCalendarButton");

  client_.Restart();
  ScrollHomeTo(L"Design sync, moved");
  ASSERT_TRUE(user_.IsShown(Text(L"Design sync, moved")));
  OpenTheForm(L"Design sync, moved");
  EXPECT_EQ(user_.TextOf("scheduleWnd/LocationEdit"), L"Harbor room");
}

using ChangedInvitationGallery = ModifyMeetingJourney;

TEST_F(ChangedInvitationGallery, TheCopyTabWithItsCalendarButton) {
  StartWithScheduledMeeting();
  OpenTheForm();
  user_.Fill("scheduleWnd/SubjectEdit", L"Design sync, moved");
  user_.Click("scheduleWnd/ScheduleButton");
  user_.WaitUntilShown("SyncCalendarButton");
  user_.WaitUntilGone("loadingFrame");
  EXPECT_FALSE(user_.IsShown("InviteWnd/inviteTabctrl"));
  EXPECT_FALSE(user_.IsShown("InviteWnd/tabsDivider")) << "Without its tabs, as other dialogs";
  user_.Shoot("invite_changed_meeting");
}

using DiscardChangesGallery = ModifyMeetingJourney;

TEST_F(DiscardChangesGallery, TheQuestionOverTheModifiedForm) {
  ChangeTheMeetingAndOpenItAgain();
  user_.WaitUntilShown("TitleContentButtonsDialog");
  user_.Shoot("schedule_discard_changes");
}

// A personal account's member boxes and options open as they were scheduled, each box with its
// own members.
TEST_F(ModifyMeetingJourney, TheMembersAndOptionsComeBackAsTheyWere) {
  StartWithScheduledMeeting(demo::Account::Identity::kPersonal,
                            {.subject = "Design sync",
                             .invitees = {"Priya Raman", "Daniel Okafor"},
                             .hosts = {"Mei Lin"},
                             .internal_meeting = true,
                             .mute_on_join = true,
                             .waiting_room = true,
                             .join_before_host = false});
  OpenTheForm();
  // They come with the meeting that the form asks the server for.
  user_.WaitUntilShown(Text(L"Daniel Okafor"));
  EXPECT_EQ(user_.TextOf("InviteeSearchContactFrame/NicknameStatic"), L"Priya Raman");
  EXPECT_EQ(user_.TextOf("HostSearchContactFrame/NicknameStatic"), L"Mei Lin");
  EXPECT_TRUE(IsChecked("muteBtn"));
  EXPECT_TRUE(IsChecked("allowAutoEnterWaitingRoomBtn"));
  EXPECT_FALSE(IsChecked("allowEnterBeforeHost"));
  EXPECT_TRUE(IsChecked("InternalMeetingButton"));
  // Saved as they stand, they stay.
  user_.Click("scheduleWnd/ScheduleButton");
  user_.WaitUntilShown("SyncCalendarButton");
  const demo::ScheduledMeeting* saved = World::Get<demo::ScheduleService>().Find(appointment_);
  ASSERT_NE(saved, nullptr);
  EXPECT_TRUE(saved->request.internal_meeting);
  EXPECT_TRUE(saved->request.waiting_room);
}

}  // namespace

// Home's Schedule while a meeting is being modified brings that form back as the user left it, and
// it still changes that meeting: it schedules no copy of it.
TEST_F(ModifyMeetingJourney, HomesScheduleMeanwhileKeepsTheModification) {
  StartWithScheduledMeeting();
  OpenTheForm();
  user_.Fill("scheduleWnd/SubjectEdit", L"Design sync, moved");
  user_.Find("scheduleWnd")->GetWindow()->Show(SW_MINIMIZE);
  user_.Click("ScheduleBtn");
  user_.WaitUntilShown("scheduleWnd/ScheduleView");
  EXPECT_EQ(user_.TextOf("scheduleWnd/title"), L"Modify meeting");
  EXPECT_EQ(user_.TextOf("scheduleWnd/SubjectEdit"), L"Design sync, moved");

  user_.Click("scheduleWnd/ScheduleButton");
  user_.WaitUntilShown("SyncCalendarButton");
  EXPECT_EQ(user_.TextOf("panelTitle"), L"Invite to the updated meeting");
  const auto& service = World::Get<demo::ScheduleService>();
  ASSERT_NE(service.Find(appointment_), nullptr);
  EXPECT_EQ(service.Find(appointment_)->request.subject, "Design sync, moved");
}

// The window can be minimised as the system offers it, which under a window manager is also how
// the manager's minimising reaches it; home's Schedule brings it back in front.
TEST_F(ModifyMeetingJourney, HomesScheduleBringsBackTheMinimisedWindow) {
  StartWithScheduledMeeting();
  OpenTheForm();
  const HWND window = user_.Find("scheduleWnd")->GetHwnd();
  EXPECT_TRUE(GetWindowLongW(window, GWL_STYLE) & WS_MINIMIZEBOX);
  user_.Click("scheduleWnd/minimizebutton");
  ASSERT_TRUE(user_.WaitUntil([&] { return IsIconic(window) != FALSE; }));
  user_.Click("ScheduleBtn");
  ASSERT_TRUE(
      user_.WaitUntil([&] { return !IsIconic(window) && GetForegroundWindow() == window; }));
  EXPECT_EQ(user_.TextOf("scheduleWnd/SubjectEdit"), kSubject);
}

// A second meeting opened to modify in the same window brings its own members, not the first's.
TEST_F(ModifyMeetingJourney, AnotherMeetingModifiedInTheSameWindowShowsItsOwnMembers) {
  World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal);
  const std::time_t begin = std::time(nullptr) / 1800 * 1800 + 2 * 86'400;
  auto& service = World::Get<demo::ScheduleService>();
  ASSERT_NE(service
                .Schedule({.subject = "Vendor review",
                           .begin = begin + 3600,
                           .end = begin + 5400,
                           .invitees = {"Mei Lin"}},
                          std::time(nullptr))
                .meeting,
            nullptr);
  StartWithScheduledMeeting(demo::Account::Identity::kPersonal,
                            {.subject = "Design sync", .invitees = {"Priya Raman"}});
  OpenTheForm();
  user_.WaitUntilShown(Text(L"Priya Raman"));
  user_.Find("scheduleWnd")->GetWindow()->Show(SW_MINIMIZE);

  ScrollHomeTo(L"Vendor review");
  OpenTheForm(L"Vendor review", /*discarding=*/true);
  user_.WaitUntilShown(Text(L"Mei Lin"));
  EXPECT_EQ(user_.TextOf("InviteeSearchContactFrame/NicknameStatic"), L"Mei Lin");
  EXPECT_FALSE(user_.IsShown(Text(L"Priya Raman")));
}

// Another meeting opened from home while one is being modified asks first, over the form: kept,
// the form is as the user left it and still changes its meeting; discarded, the card shows.
TEST_F(ModifyMeetingJourney, AnotherMeetingOpenedFromHomeAsksBeforeTheChangesAreDropped) {
  World::Get<demo::Account>().SignIn(demo::Account::Identity::kCompany);
  const std::time_t begin = std::time(nullptr) / 1800 * 1800 + 2 * 86'400;
  ASSERT_NE(World::Get<demo::ScheduleService>()
                .Schedule({.subject = "Vendor review", .begin = begin + 3600, .end = begin + 5400},
                          std::time(nullptr))
                .meeting,
            nullptr);
  StartWithScheduledMeeting();
  OpenTheForm();
  user_.Fill("scheduleWnd/SubjectEdit", L"Design sync, moved");
  const auto open_the_other = [&] {
    user_.Find("scheduleWnd")->GetWindow()->Show(SW_MINIMIZE);
    ScrollHomeTo(L"Vendor review");
    user_.DoubleClick(Text(L"Vendor review"));
    user_.WaitUntilShown(Text(L"Discard your changes?"));
  };
  open_the_other();
  EXPECT_FALSE(IsIconic(user_.Find("scheduleWnd")->GetHwnd())) << "The form is in view";
  user_.Press(VK_RETURN);  // Keeping is the default answer.
  user_.WaitUntilGone(Text(L"Discard your changes?"));
  EXPECT_TRUE(user_.IsShown("scheduleWnd/ScheduleView"));
  EXPECT_FALSE(user_.IsShown("scheduleCompleteView"));
  EXPECT_EQ(user_.TextOf("scheduleWnd/title"), L"Modify meeting");
  EXPECT_EQ(user_.TextOf("scheduleWnd/SubjectEdit"), L"Design sync, moved");

  open_the_other();
  user_.Click(Text(L"Discard"));
  user_.WaitForText("scheduleCompleteView/Subject", L"Vendor review");
  EXPECT_FALSE(user_.IsShown("scheduleWnd/ScheduleView"));
  const auto& service = World::Get<demo::ScheduleService>();
  ASSERT_NE(service.Find(appointment_), nullptr);
  EXPECT_EQ(service.Find(appointment_)->request.subject, "Design sync");
}

// A meeting opened from home over a modification that the user discards, and then home's
// Schedule: the form is a new meeting's, with nothing of the meeting that was being modified.
TEST_F(ModifyMeetingJourney, HomesScheduleAfterAnotherMeetingsCardStartsANewMeeting) {
  ChangeTheMeetingAndOpenItAgain();
  user_.Click(Text(L"Discard"));
  user_.WaitForText("scheduleCompleteView/Subject", kSubject);
  user_.Find("scheduleWnd")->GetWindow()->Show(SW_MINIMIZE);
  user_.Click("ScheduleBtn");
  user_.WaitUntilShown("scheduleWnd/ScheduleView");
  EXPECT_NE(user_.TextOf("scheduleWnd/SubjectEdit"), L"Design sync, moved");
  EXPECT_NE(user_.TextOf("scheduleWnd/LocationEdit"), L"Harbor room");
  EXPECT_NE(user_.TextOf("scheduleWnd/title"), L"Modify meeting");
  EXPECT_EQ(user_.TextOf("scheduleWnd/ScheduleButton"), L"Schedule");
}
