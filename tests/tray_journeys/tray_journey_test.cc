#include <gtest/gtest.h>

#include "basalt/timer.h"
#include "demo/application/client.h"
#include "demo/award/awards.h"
#include "support/client/meeting_client.h"
#include "ui/tray/tray_view.h"

namespace {

using demo::World;
using test::Text;

constexpr char kMainWindow[] = "LoadingViewContainerFrame";

// Where the notification area would be.
POINT TrayIconPoint() {
  return {GetSystemMetrics(SM_CXSCREEN) - 40, GetSystemMetrics(SM_CYSCREEN) - 12};
}

// The shell passes on the pointer's messages over the icon; this desktop has no such area.
void ClickTrayIcon(test::Client& client, LPARAM button_up) {
  ASSERT_TRUE(client.shell.tray_icon);
  const HWND window = client.shell.tray_icon->hWnd;
  client.user.MoveTo(TrayIconPoint());
  client.user.Start(
      [window, button_up] { SendMessageW(window, TrayView::kNotifyMessage, 1, button_up); });
}

// Video would have to be drawn for every step of the clock.
void TurnCamerasOff(test::MeetingClient& client) {
  std::vector<demo::Member> members = client.meeting.roster.members();
  for (demo::Member& member : members) member.camera_on = false;
  client.meeting.roster.Reset(std::move(members));
  client.user.RunUntilIdle();
}

void OpenTrayMenu(test::Client& client) {
  ClickTrayIcon(client, WM_RBUTTONUP);
  client.user.WaitUntilShown("TrayMenu");
}

TEST(TrayJourney, TheTrayBringsBackTheMainWindowAndQuits) {
  test::Client client;
  client.Start();
  ASSERT_TRUE(client.shell.tray_icon);
  EXPECT_STREQ(client.shell.tray_icon->szTip, L"Orvane");

  World::Get<demo::Client>().ShowMainWindow(false);
  client.user.WaitUntilGone(kMainWindow);
  OpenTrayMenu(client);
  client.user.Click(Text(L"Open the main window"));
  client.user.WaitUntilShown(kMainWindow);

  World::Get<demo::Client>().ShowMainWindow(false);
  client.user.WaitUntilGone(kMainWindow);
  ClickTrayIcon(client, WM_LBUTTONUP);
  client.user.WaitUntilShown(kMainWindow);

  OpenTrayMenu(client);
  client.user.Click(Text(L"Quit"));
  EXPECT_EQ(client.WaitForExit(), 0);
  EXPECT_FALSE(client.shell.tray_icon);
}

TEST(TrayJourney, AFirstLongMeetingEndsWithAnAward) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  EXPECT_STREQ(client.shell.tray_icon->szTip, L"Orvane - in a meeting");
  TurnCamerasOff(client);
  const basalt::ManualClock clock;
  user.Advance(static_cast<int>(demo::Awards::kFirstMeetingMs));

  OpenTrayMenu(client);
  user.Click(Text(L"Leave the meeting"));
  user.Click(Text(L"End for all"));
  user.WaitUntilShown(kMainWindow);
  user.Advance(demo::Awards::kDelayMs);
  user.WaitUntilShown("AfterMeetingAwardWnd");
  EXPECT_EQ(user.TextOf("AfterMeetingAwardWnd/title"), L"Your first meeting is done");
  user.Click("more_button");
  user.WaitUntilGone("AfterMeetingAwardWnd");
  ASSERT_EQ(client.shell.opened.size(), 1U);
  EXPECT_EQ(client.shell.opened[0].target, L"https://meeting.orvane.example/badges");

  // Once for good.
  client.Join(demo::MeetingDirectory::kOrdinaryCode);
  TurnCamerasOff(client);
  user.Advance(static_cast<int>(demo::Awards::kFirstMeetingMs));
  client.meeting.Leave(demo::Meeting::Ending::kEndedByMe);
  user.WaitUntilGone("InMeetingWnd");
  user.Advance(demo::Awards::kDelayMs);
  user.RunUntilIdle();
  EXPECT_FALSE(user.IsShown("AfterMeetingAwardWnd"));
}

TEST(TrayJourney, AShortMeetingEarnsNothing) {
  test::MeetingClient client;
  const basalt::ManualClock clock;
  client.meeting.Leave(demo::Meeting::Ending::kEndedByMe);
  client.user.WaitUntilGone("InMeetingWnd");
  client.user.Advance(demo::Awards::kDelayMs);
  client.user.RunUntilIdle();
  EXPECT_FALSE(client.user.IsShown("AfterMeetingAwardWnd"));
}

}  // namespace
