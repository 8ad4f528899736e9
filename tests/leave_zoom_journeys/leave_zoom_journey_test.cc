/*
 * Plays whole journeys on a demo client: leaving a meeting, and zooming a shared screen. Clicks go
 * in through the driver, and results are read both from the windows and from the demo state behind
 * them. Tests also set that state directly to play the other side, such as a host who ends the
 * meeting or a member who stops sharing. Some join again with the same client, to see that no menu
 * is left from the meeting before. The gallery tests bring the windows into a given state and take
 * pictures.
 */
#include <gtest/gtest.h>

#include "demo/meeting/toolbar_visibility.h"
#include "demo/video/screen_zoom.h"
#include "hv/menu.h"
#include "support/client/meeting_client.h"

namespace {

using demo::Meeting;
using demo::MeetingDirectory;
using demo::World;
using test::Text;

constexpr char kMainWindow[] = "LoadingViewContainerFrame";

// Waits for the leave menu as well as the meeting window, so a menu that outlives its meeting
// fails here. The phase is read last, once the windows have settled.
void WaitUntilHome(test::MeetingClient& client) {
  client.user.WaitUntilGone("InMeetingWnd");
  client.user.WaitUntilGone("leaveMenuWnd");
  client.user.WaitUntilShown(kMainWindow);
  EXPECT_EQ(client.meeting.phase(), Meeting::Phase::kIdle);
}

// Waits for the entry that a host and a member both have; waiting for DisposeFrame would fail for
// a member.
void OpenLeaveMenu(test::Driver& user) {
  user.Click("leaveButton");
  user.WaitUntilShown("LeaveFrame");
}

TEST(LeaveJourney, TheHostEndsTheMeetingForAll) {
  test::MeetingClient client;
  OpenLeaveMenu(client.user);
  client.user.Click("DisposeFrame");
  WaitUntilHome(client);
  EXPECT_EQ(client.meeting.ending(), Meeting::Ending::kEndedByMe);
}

TEST(LeaveJourney, AMemberCanOnlyLeave) {
  test::MeetingClient client;
  // The client's own user starts as the host. Giving the role to another member takes it away, and
  // with it the entry that ends the meeting for all.
  client.meeting.roster.SetRole("member-0", demo::Role::kHost);
  OpenLeaveMenu(client.user);
  EXPECT_FALSE(client.user.IsShown("DisposeFrame"));
  client.user.Click("LeaveFrame");
  WaitUntilHome(client);
  EXPECT_EQ(client.meeting.ending(), Meeting::Ending::kLeft);
}

TEST(LeaveJourney, AClickBesideTheMenuKeepsTheMeeting) {
  test::MeetingClient client;
  OpenLeaveMenu(client.user);
  // The click has to close the menu without counting as a choice in it.
  client.user.Click("micButton");
  client.user.WaitUntilGone("leaveMenuWnd");
  EXPECT_TRUE(client.meeting.in_meeting());
}

TEST(LeaveJourney, AMeetingThatEndsTakesTheOpenMenuAlongAndTheNextStartsClean) {
  test::MeetingClient client;
  OpenLeaveMenu(client.user);
  // The meeting ends from outside, with no entry clicked, so the menu has to go by itself.
  client.meeting.Leave(Meeting::Ending::kEndedByHost);
  WaitUntilHome(client);

  client.Join(MeetingDirectory::kOrdinaryCode);
  client.user.WaitUntilShown("leaveButton");
  // Checked before the button is clicked: a menu seen here could only come from the first meeting.
  EXPECT_FALSE(client.user.IsShown("leaveMenuWnd"));
  client.user.Click("leaveButton");
  client.user.Click("LeaveFrame");
  WaitUntilHome(client);
}

TEST(ZoomJourney, TheBarZoomsTheSharedScreenInAndBackOut) {
  test::MeetingClient client(MeetingDirectory::kSharedScreenCode);
  demo::ScreenZoom& zoom = World::Get<demo::ScreenZoom>();
  client.user.WaitForText("StatusBarTitle", L"You are viewing Priya Raman’s screen");

  client.user.Click("StatusBarRatioOption");
  client.user.Click(Text(L"200%"));
  // The scale is a factor, so 200% must arrive as 2.
  EXPECT_EQ(*zoom.scale, 2);
  client.user.Click("StatusBarRatioOption");
  // The menu is opened anew, so the check mark shows that the chosen scale came back from the demo
  // state.
  EXPECT_TRUE(client.user.Find<IHVMenuItem>(Text(L"200%"))->IsChecked());
  client.user.Click(Text(L"Fit to window"));
  EXPECT_EQ(*zoom.scale, demo::ScreenZoom::kFit);

  // The second window shows the members, and no screen to zoom.
  client.meeting.window.Set(&demo::WindowState::has_secondary, true);
  client.user.WaitUntilShown("InMeetingSecondaryWnd");
  // The name before the slash keeps the search inside the second window; the main window has a bar
  // with the same name.
  EXPECT_FALSE(client.user.IsShown("InMeetingSecondaryWnd/StatusBarFrame"));
  client.meeting.window.Set(&demo::WindowState::has_secondary, false);
  client.user.WaitUntilGone("InMeetingSecondaryWnd");

  client.user.Click("StatusBarRatioOption");
  client.user.WaitUntilShown("ScreenZoomMenu");
  // An empty share ends the sharing while the menu is open: both the menu and the bar have to go.
  client.meeting.share.Set({});
  client.user.WaitUntilGone("ScreenZoomMenu");
  client.user.WaitUntilGone("StatusBarFrame");
}

TEST(ZoomJourney, AnOpenZoomMenuGoesWithTheMeetingAndTheNextStartsClean) {
  test::MeetingClient client(MeetingDirectory::kSharedScreenCode);
  client.user.Click("StatusBarRatioOption");
  client.user.WaitUntilShown("ScreenZoomMenu");
  client.meeting.Leave(Meeting::Ending::kEndedByHost);
  WaitUntilHome(client);
  EXPECT_FALSE(client.user.IsShown("ScreenZoomMenu"));

  // The second meeting must offer a working zoom again, not only a clean window: 150% has to reach
  // the demo state as 1.5.
  client.Join(MeetingDirectory::kSharedScreenCode);
  client.user.Click("StatusBarRatioOption");
  client.user.Click(Text(L"150%"));
  EXPECT_EQ(*World::Get<demo::ScreenZoom>().scale, 1.5);
}

// IntersectRect gives FALSE for an empty intersection, so frames that only touch do not overlap:
// one that ends at x = 100 and one that starts there are apart. The common area itself is not
// needed.
bool Overlap(test::Driver& user, const char* one, const char* other) {
  const RECT a = user.Find(one)->GetScreenRect();
  const RECT b = user.Find(other)->GetScreenRect();
  RECT both;
  return IntersectRect(&both, &a, &b) != FALSE;
}

TEST(ZoomJourney, InFullScreenTheBarLeavesTheTitleFreeAndGoesWithTheTopBar) {
  test::MeetingClient client(MeetingDirectory::kSharedScreenCode);
  test::Driver& user = client.user;
  user.WaitUntilShown("StatusBarFrame");
  user.Click("fullScreenButton");
  user.WaitUntilShown("toolbarTopTitle");
  // The name goes into the message, so a failure tells which part of the title the bar covers.
  for (const char* name : {"toolbarTopTitle", "meetingInfoIcon", "timeTitleFrame",
                           "nonVideoMemberButton", "switchLayoutFrame"}) {
    EXPECT_FALSE(Overlap(user, "StatusBarFrame", name)) << name;
  }

  auto& toolbars = World::Get<demo::ToolbarVisibility>();
  // In full screen the bar follows the top bar: it goes when the toolbars hide and returns with
  // them, though the sharing never stopped.
  toolbars.hidden.Set(true);
  user.WaitUntilGone("StatusBarFrame");
  toolbars.hidden.Set(false);
  user.WaitUntilShown("StatusBarFrame");

  // Escape leaves full screen. The wait for the title to go makes sure that the positions below
  // are those of the ordinary window.
  user.Press(VK_ESCAPE);
  user.WaitUntilGone("toolbarTopTitle");
  EXPECT_FALSE(Overlap(user, "StatusBarFrame", "timeTitleFrame"));
  EXPECT_LT(user.Find("StatusBarFrame")->GetScreenRect().left,
            user.Find("nonVideoMemberButton")->GetScreenRect().left);
}

TEST(LeaveZoomGallery, ZoomBar) {
  test::MeetingClient client(MeetingDirectory::kSharedScreenCode);
  client.user.WaitUntilShown("StatusBarFrame");
  client.user.Click("StatusBarRatioOption");
  client.user.WaitUntilShown("ScreenZoomMenu");
  client.user.Shoot("meeting_zoom_menu");
  // Closes the menu, so that it does not lie over the next picture.
  client.user.Press(VK_ESCAPE);
  client.user.WaitUntilGone("ScreenZoomMenu");

  // As narrow as the window goes.
  client.user.Find<IHVWin>("InMeetingWnd")->SetSize({1, 1});
  client.user.Shoot("meeting_zoom_bar_narrow");
}

TEST(LeaveZoomGallery, LeaveMenuOfTheHost) {
  test::MeetingClient client;
  client.user.Click("leaveButton");
  client.user.WaitUntilShown("DisposeFrame");
  client.user.Hover("LeaveFrame");
  // In every language, ending for all reads otherwise than the button that opened the menu.
  EXPECT_NE(client.user.TextOf("DisposeStatic"), client.user.TextOf("leaveButton"));
  client.user.Shoot("meeting_leave_menu");
}

// The chat docked beside the video: the menu stays over the video, beside its button.
TEST(LeaveZoomGallery, LeaveMenuBesideTheDockedChat) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  user.Click("chatButton");
  user.WaitUntilShown("InMeetingWnd/dockView");
  OpenLeaveMenu(user);
  user.Hover("LeaveFrame");
  user.Shoot("meeting_leave_menu_docked_chat");
  const RECT menu = user.Find("leaveMenuWnd")->GetScreenRect();
  const RECT dock = user.Find("InMeetingWnd/dockView")->GetScreenRect();
  const RECT button = user.Find("leaveButton")->GetScreenRect();
  // Both are screen coordinates, so they can be compared. The menu may end exactly where the dock
  // begins, but not beyond it.
  EXPECT_LE(menu.right, dock.left) << "the menu covers the chat";
  // Staying clear of the chat is not enough: a menu pushed far to the right of its button would
  // fail here.
  EXPECT_LT(menu.left, button.right) << "the menu is not beside its button";
}

}  // namespace
