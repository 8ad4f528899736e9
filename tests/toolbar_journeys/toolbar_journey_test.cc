/*
 * Walks the toolbar as a user does, from devices, leaving and security hints to chat, raised hands
 * and the bar shown while sharing. Other people's actions, such as raising a hand or sending a
 * message, are made directly on the demo's roster, chat and security state, and the user's own go
 * through the driver. The checks then compare what is on screen with that same state. Time moves
 * on through Advance, so the tests state how long the bar rests or a menu stays open.
 */
#include <gtest/gtest.h>

#include "demo/chat/chat.h"
#include "demo/meeting/devices.h"
#include "demo/meeting/toolbar_visibility.h"
#include "support/client/meeting_client.h"

namespace {

using demo::MeetingDirectory;
using demo::World;
using test::Text;

// The camera's arrow, opened by a key, has its first camera highlighted, which Enter chooses.
TEST(ToolbarJourney, TheCamerasMenuOpenedByAKeyIsOnItsFirstCamera) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  demo::DeviceList& cameras = World::Get<demo::Devices>().cameras;
  // Starts from the second camera, so that finding the first one selected at the end can only come
  // from the key presses.
  cameras.Select(cameras.all()[1].id);
  const auto arrow = user.WaitUntilShown("videoMoreBtn");
  constexpr int kLongestWay = 40;
  // The limit turns an arrow that Tab never reaches into a failed assertion below instead of an
  // endless loop.
  for (int step = 0; step < kLongestWay && !arrow->HasFocus(); ++step) user.Press(VK_TAB);
  ASSERT_TRUE(arrow->HasFocus());
  user.Press(VK_SPACE);
  user.WaitUntilShown(Text(framework::Variant(cameras.all()[0].name).AsWStr()));
  user.Press(VK_RETURN);
  // Compares addresses: the selection points into the device list itself, so equal names would not
  // be enough.
  EXPECT_EQ(cameras.selected(), &cameras.all()[0]);
  EXPECT_FALSE(user.IsShown(Text(framework::Variant(cameras.all()[0].name).AsWStr())));
}

TEST(ToolbarJourney, TheUserSwitchesDevicesAndLeaves) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  user.Click("micButton");
  // The label names what the next click would do, so "Mute" means that the microphone is now on.
  user.WaitForText("micButton", L"Mute");
  user.Click("cameraButton");
  user.WaitForText("cameraButton", L"Stop video");
  EXPECT_TRUE(client.meeting.roster.me().mic_on && client.meeting.roster.me().camera_on);

  const demo::Devices& devices = World::Get<demo::Devices>();
  user.Click("audioMoreBtn");
  user.Click(Text(framework::Variant(devices.microphones.all()[1].name).AsWStr()));
  EXPECT_EQ(devices.microphones.selected(), &devices.microphones.all()[1]);
  user.Click("videoMoreBtn");
  user.Click(Text(framework::Variant(devices.cameras.all()[1].name).AsWStr()));
  EXPECT_EQ(devices.cameras.selected(), &devices.cameras.all()[1]);

  // A second click on an arrow closes its menu, and opens no other.
  user.Click("audioMoreBtn");
  // The point comes from the arrow's own screen rectangle, so the click lands on the arrow while
  // its menu is still open.
  user.ClickAt(hv::CenterOf(user.Find("audioMoreBtn")->GetScreenRect()));
  user.WaitUntilGone("audioConnectMenu");

  user.Click("leaveButton");
  user.Click("LeaveFrame");
  user.WaitUntilGone("InMeetingWnd");
}

TEST(ToolbarJourney, TheCloseButtonAsksAlsoInTheWaitingRoom) {
  test::MeetingClient client(MeetingDirectory::kWaitingRoomCode);
  client.user.Click("InMeetingWnd/closebutton");
  client.user.Click("PositiveButton");
  client.user.WaitUntilGone("InMeetingWnd");
  // Leaving from the waiting room must end the attempt to join too, not just close the window.
  EXPECT_EQ(client.meeting.phase(), demo::Meeting::Phase::kIdle);
}

TEST(ToolbarJourney, AnAttendeeIsToldWhyNot) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  // The user is the host of the ordinary meeting; giving that role to another member makes them an
  // attendee.
  client.meeting.roster.SetRole("member-0", demo::Role::kHost);
  client.meeting.security.Set({.attendees_may_unmute = false});
  user.Hover("safetyButton");
  user.WaitUntilShown(Text(L"Only the host and co-hosts can change security settings"));

  user.Click("micButton");
  user.WaitUntilShown(Text(L"The host has muted everyone. Raise your hand to ask to speak."));
  user.Click("moreButton");
  user.Click("Raise hand");
  EXPECT_TRUE(client.meeting.roster.me().hand_raised);
  // Raising the hand is only a request: the microphone stays off, and the earlier click on it
  // changed nothing.
  EXPECT_FALSE(client.meeting.roster.me().mic_on);
}

TEST(ToolbarJourney, MoreAndChatLeadOn) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  demo::Chat& chat = World::Get<demo::Chat>();
  // Folded away, the floating messages leave it to the Chat button's bubble to tell of one.
  user.Click("BulletMsgWnd/HideBullteMsgPanel");
  chat.Receive("Priya Raman", "Hello");
  user.Click("Content");
  user.WaitUntilShown("InMeetingWnd/ChatPanel");
  // Opening the panel from the bubble counts as reading the message.
  EXPECT_EQ(*chat.unread, 0);

  user.Click("moreButton");
  user.Click("Open second window");
  user.WaitUntilShown("InMeetingSecondaryWnd");
}

TEST(ToolbarJourney, MoreOpensTheRaisedHands) {
  test::MeetingClient client;
  // Raised before the menu is opened, because the entry takes its count at that moment.
  client.meeting.roster.SetHandRaised("member-2", true);
  client.user.Click("moreButton");
  client.user.Click("Raised hands (1)");
  client.user.WaitUntilShown("handsupControlWnd");
}

// An open menu stays until the user closes it or chooses; its count of hands is the next menu's.
TEST(ToolbarJourney, AnOpenMenuStaysWhileHandsGoUpAndDown) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  demo::Roster& roster = client.meeting.roster;
  user.Click("moreButton");
  user.WaitUntilShown(Text(L"Raised hands (0)"));
  roster.SetHandRaised("member-2", true);
  // Gives the change time to reach the menu; without it, the unchanged count below would prove
  // nothing.
  user.Advance(100);
  roster.SetHandRaised("member-3", true);
  user.Advance(100);
  EXPECT_TRUE(user.IsShown(Text(L"Raised hands (0)")));
  user.Click(Text(L"Interpretation\u2026"));
  user.WaitUntilShown("SimultaneousWnd");
  user.Press(VK_ESCAPE);
  user.WaitUntilGone("SimultaneousWnd");

  user.Click("moreButton");
  user.WaitUntilShown(Text(L"Raised hands (2)"));
  // The open menu still says 2 while only one hand is up, and the entry must remain there and
  // work.
  roster.SetHandRaised("member-2", false);
  user.Advance(100);
  user.Click(Text(L"Raised hands (2)"));
  user.WaitUntilShown("handsupControlWnd");
}

TEST(ToolbarJourney, TheTopBarPausesCollapsesAndStops) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  client.meeting.share.Set({.member_id = client.meeting.roster.me().id});
  user.Click("sharePauseButtonTop");
  user.WaitForText("sharePauseButtonTop", L"Resume");

  user.Click("shareMoreBtnTop");
  user.MoveAway();
  // Twice the rest time, so the bar would surely have folded if the open menu did not hold it. The
  // same wait after the menu has closed does fold it.
  user.Advance(2 * demo::ToolbarVisibility::kRestMs);
  EXPECT_FALSE(user.IsShown("toolbarSmallTop")) << "An open menu keeps the bar up.";
  // Choosing the entry closes the menu and also turns the sound on, which the small bar's audio
  // icon confirms below.
  user.Click(Text(L"Share computer sound"));

  user.MoveAway();
  user.Advance(2 * demo::ToolbarVisibility::kRestMs);
  user.WaitForText("tipsSmallTop", L"Sharing is paused");
  EXPECT_TRUE(user.IsShown("tipsAudioIconSmall"));

  // The pointer on the small bar brings back the full one, where the network icon and the stop
  // button are.
  user.MoveTo(hv::CenterOf(user.Find("toolbarSmallTop")->GetScreenRect()));
  user.Hover("networkQualityIcon");
  user.Hover(Text(L"Test my network"));
  user.Click("stopScreenShareButton");
  user.WaitUntilShown("micButton");
  // The network panel was open when sharing stopped, and must go together with the bar it hangs
  // from.
  user.WaitUntilGone(Text(L"Test my network"));
}

}  // namespace
