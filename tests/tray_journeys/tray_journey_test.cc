/*
 * Starts the demo client and works it through its tray icon, then checks which windows appear,
 * which disappear and what the shell was asked to open. The helpers send the icon's callback
 * message themselves and wait for the menu, so a test can go straight on to clicks or keys. Tests
 * about the award hold a manual clock and advance it past the meeting's length and then past the
 * award's delay. The gallery tests take pictures of the same states.
 */
#include <gtest/gtest.h>

#include "basalt/timer.h"
#include "contract/desktop_tips.h"
#include "demo/account/account.h"
#include "demo/application/client.h"
#include "demo/award/awards.h"
#include "demo/core/model.h"
#include "demo/tips/tray_tips.h"
#include "support/client/meeting_client.h"
#include "support/gui/screen.h"
#include "ui/tray/tray_view.h"

namespace {

using demo::World;
using test::Text;

constexpr char kMainWindow[] = "LoadingViewContainerFrame";

// Where the notification area would be.
POINT TrayIconPoint() {
  // On a screen of 1920 by 1080 this is 1880, 1068.
  return {GetSystemMetrics(SM_CXSCREEN) - 40, GetSystemMetrics(SM_CYSCREEN) - 12};
}

// The shell passes on the pointer's messages over the icon; this desktop has no such area.
void ClickTrayIcon(test::Client& client, LPARAM button_up) {
  // A failed ASSERT leaves this helper but not the test that called it, and it needs a function
  // returning void.
  ASSERT_TRUE(client.shell.tray_icon);
  const HWND window = client.shell.tray_icon->hWnd;
  // The menu opens at the pointer's position, so the pointer must be in place before the message
  // goes out.
  client.user.MoveTo(TrayIconPoint());
  // The message and the window are captured by value, so the task does not depend on this
  // function's locals if it runs after the return.
  client.user.Start(
      [window, button_up] { SendMessageW(window, TrayView::kNotifyMessage, 1, button_up); });
}

// Video would have to be drawn for every step of the clock.
void TurnCamerasOff(test::MeetingClient& client) {
  // This is a copy: nothing changes in the meeting until Reset hands the edited list back.
  std::vector<demo::Member> members = client.meeting.roster.members();
  for (demo::Member& member : members) member.camera_on = false;
  client.meeting.roster.Reset(std::move(members));
  client.user.RunUntilIdle();
}

// Until the first frames have come, the tiles are dark but for the avatars.
void WaitForVideo(test::Driver& user) {
  const hv::Ref<IHVControl> stage = user.Find("InMeetingWnd/layoutView");
  // A capture that fails counts as not ready yet, and the wait goes on.
  user.WaitUntil([&] {
    const xvisor::TexturePtr pixels = test::CaptureScreen(stage->GetScreenRect());
    if (!pixels) return false;
    int bright = 0;
    int all = 0;
    for (int y = 0; y < pixels->height(); y += 16) {
      for (int x = 0; x < pixels->width(); x += 16, ++all) {
        // One pixel in 16 is sampled each way, and one of its colour bytes is compared. The shift
        // binds tighter than the mask, so bits 8 to 15 are what is tested.
        if ((pixels->PixelAt(x, y) >> 8 & 0xFF) > 0x50) ++bright;
      }
    }
    // More than a quarter of the samples must be bright. A stage of 320 by 160 gives 20 times 10,
    // or 200 samples, so 51 are needed. With no samples the result is false and the wait
    // continues.
    return bright * 4 > all;
  });
}

void OpenTrayMenu(test::Client& client) {
  ClickTrayIcon(client, WM_RBUTTONUP);
  client.user.WaitUntilShown("TrayMenu");
}

TEST(TrayJourney, TheTrayBringsBackTheMainWindowChecksForUpdatesAndQuits) {
  test::Client client;
  client.Start();
  ASSERT_TRUE(client.shell.tray_icon);
  EXPECT_STREQ(client.shell.tray_icon->szTip, L"Orvane");

  // The window is hidden and seen to be gone first; otherwise the wait after the click would
  // succeed without the tray having done anything.
  World::Get<demo::Client>().ShowMainWindow(false);
  client.user.WaitUntilGone(kMainWindow);
  OpenTrayMenu(client);
  client.user.Click(Text(L"Open Orvane"));
  client.user.WaitUntilShown(kMainWindow);

  World::Get<demo::Client>().ShowMainWindow(false);
  client.user.WaitUntilGone(kMainWindow);
  ClickTrayIcon(client, WM_LBUTTONUP);
  client.user.WaitUntilShown(kMainWindow);

  OpenTrayMenu(client);
  client.user.Click(Text(L"Check for updates"));
  client.user.Click("UpdateAlreadyNew/iSeeBtn");
  client.user.WaitUntilGone("UpdateAlreadyNew");

  OpenTrayMenu(client);
  client.user.Click(Text(L"Quit"));
  // Choosing Quit must end the client normally, with exit code 0, and take the icon away.
  EXPECT_EQ(client.WaitForExit(), 0);
  EXPECT_FALSE(client.shell.tray_icon);
}

// The arrows pass over the separators, Enter chooses, and Escape closes without choosing.
TEST(TrayJourney, TheMenuWorksFromTheKeyboard) {
  test::Client client;
  client.Start();
  World::Get<demo::Client>().ShowMainWindow(false);
  client.user.WaitUntilGone(kMainWindow);
  OpenTrayMenu(client);
  client.user.Press(VK_ESCAPE);
  client.user.WaitUntilGone("TrayMenu");
  EXPECT_FALSE(client.user.IsShown(kMainWindow));

  OpenTrayMenu(client);
  // A newly opened menu has no current row, so the first arrow lands on the first item and the
  // second arrow on the item after the separator.
  client.user.Press(VK_DOWN);  // Join a meeting.
  client.user.Press(VK_DOWN);  // Open Orvane, past the separator.
  client.user.Press(VK_RETURN);
  client.user.WaitUntilShown(kMainWindow);
  // Had the second arrow not moved on, Enter would have opened the join window instead.
  EXPECT_FALSE(client.user.IsShown("JoinWnd"));
}

TEST(TrayJourney, TheMenuOpensTheScheduleForm) {
  test::Client client;
  // Signing in comes before the start, so the client comes up with an account already in place.
  World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal);
  client.Start();
  OpenTrayMenu(client);
  client.user.Click(Text(L"Schedule a meeting"));
  client.user.WaitUntilShown("scheduleWnd/ScheduleView");
}

TEST(TrayJourney, TheMenuTakesThePlaceOfTheTipsOverTheIcon) {
  namespace tips = contract::desktop_tips;
  test::Client client;
  client.Start();
  const POINT icon = TrayIconPoint();
  // The tips are called up directly at the icon's point, without waiting for a real hover.
  World::Get<demo::TrayTips>().PointerEnteredIcon(
      framework::Variant::Object({{tips::kCursorX, icon.x}, {tips::kCursorY, icon.y}}));
  client.user.WaitUntilShown("DesktopTipsWnd");

  OpenTrayMenu(client);
  client.user.WaitUntilGone("DesktopTipsWnd");
  client.user.Press(VK_ESCAPE);
  client.user.WaitUntilGone("TrayMenu");
}

// Through the tray menu, in any language.
void LeaveALongMeeting(test::MeetingClient& client) {
  // Callers hold a basalt::ManualClock before coming here, because the steps below advance time by
  // a whole meeting. Cameras go off before the first long step. The menu row is found by its id,
  // 5, and the button by its name, so no text is involved. On return the award's delay has passed,
  // and callers only wait for the window.
  test::Driver& user = client.user;
  TurnCamerasOff(client);
  user.Advance(static_cast<int>(demo::Awards::kFirstMeetingMs));
  OpenTrayMenu(client);
  user.Click("TrayMenu/5");
  user.Click("positiveButton");
  user.WaitUntilShown(kMainWindow);
  user.Advance(demo::Awards::kDelayMs);
}

TEST(TrayJourney, AFirstLongMeetingEndsWithAnAward) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  EXPECT_STREQ(client.shell.tray_icon->szTip, L"Orvane - in a meeting");
  // The clock stays manual for as long as this object lives, so it is a named variable that lasts
  // to the end of the test.
  const basalt::ManualClock clock;
  LeaveALongMeeting(client);
  user.WaitUntilShown("AfterMeetingAwardWnd");
  EXPECT_EQ(user.TextOf("AfterMeetingAwardWnd/title"), L"Your first meeting is done");
  user.Click("more_button");
  user.WaitUntilGone("AfterMeetingAwardWnd");
  ASSERT_EQ(client.shell.opened.size(), 1U);
  EXPECT_EQ(client.shell.opened[0].target, L"https://meeting.orvane.example/badges");

  // Once for good.
  client.Join(demo::MeetingDirectory::kOrdinaryCode);
  // The second meeting runs just as long as the first, so its length cannot be the reason why no
  // award appears.
  TurnCamerasOff(client);
  user.Advance(static_cast<int>(demo::Awards::kFirstMeetingMs));
  client.meeting.Leave(demo::Meeting::Ending::kEndedByMe);
  user.WaitUntilGone("InMeetingWnd");
  user.Advance(demo::Awards::kDelayMs);
  // The absence is checked only after the delay has passed and pending work has run, when an award
  // would already be on the screen.
  user.RunUntilIdle();
  EXPECT_FALSE(user.IsShown("AfterMeetingAwardWnd"));
}

// The award opens with the keyboard on its main button: Enter thanks, and Escape closes it.
TEST(TrayJourney, TheAwardAnswersTheKeyboardAlone) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  const basalt::ManualClock clock;
  LeaveALongMeeting(client);
  user.WaitUntilShown("AfterMeetingAwardWnd");
  user.Press(VK_RETURN);
  user.WaitUntilGone("AfterMeetingAwardWnd");
}

// The start page keeps its window above the others, and the award must not lie hidden beneath it.
TEST(TrayJourney, AGuestSeesTheAwardOverTheStartPage) {
  test::Client client;
  test::Driver& user = client.user;
  client.Start();
  const basalt::ManualClock clock;
  user.Click("GuideFrame/JoinBtn");
  // One string fills the whole form: the code, a tab to the next field, the name, and Enter to
  // submit.
  user.Fill("MeetingCodeEdit", L"100200300\tSam\n");
  // The demo server's answer is delayed by the same clock, so the meeting does not open until time
  // is moved on.
  user.Advance(demo::kServerDelayMs);
  user.WaitUntilShown("InMeetingWnd");
  user.Advance(static_cast<int>(demo::Awards::kFirstMeetingMs));
  World::Get<demo::Meeting>().Leave(demo::Meeting::Ending::kEndedByMe);
  user.WaitUntilShown("GuideFrame");
  user.Advance(demo::Awards::kDelayMs);
  user.Click("AfterMeetingAwardWnd/check_button");
  user.WaitUntilGone("AfterMeetingAwardWnd");
}

TEST(TrayJourney, AShortMeetingEarnsNothing) {
  test::MeetingClient client;
  const basalt::ManualClock clock;
  // The clock has not been advanced since it was created, so the meeting ends having gained no
  // time from it. The later step covers just the award's delay.
  client.meeting.Leave(demo::Meeting::Ending::kEndedByMe);
  client.user.WaitUntilGone("InMeetingWnd");
  client.user.Advance(demo::Awards::kDelayMs);
  client.user.RunUntilIdle();
  EXPECT_FALSE(client.user.IsShown("AfterMeetingAwardWnd"));
}

TEST(TrayGallery, Menus) {
  test::MeetingClient client;
  // Keeps the picture of the menu from having dark, unfinished tiles behind it.
  WaitForVideo(client.user);
  OpenTrayMenu(client);
  client.user.Shoot("tray_menu_in_meeting");
  // The first menu is closed before the meeting ends, so the second picture shows a menu opened
  // afresh outside a meeting.
  client.user.Press(VK_ESCAPE);
  client.user.WaitUntilGone("TrayMenu");

  client.meeting.Leave(demo::Meeting::Ending::kEndedByMe);
  client.user.WaitUntilShown(kMainWindow);
  OpenTrayMenu(client);
  client.user.Shoot("tray_menu");
}

TEST(TrayGallery, Award) {
  test::MeetingClient client;
  const basalt::ManualClock clock;
  LeaveALongMeeting(client);
  // Waits for the image inside the window rather than for the window alone, so that the picture is
  // not taken without it.
  client.user.WaitUntilShown("AfterMeetingAwardWnd/imageFrame/ImageStatic");
  client.user.Shoot("tray_award");
}

}  // namespace
