/*
 * Takes pictures of the toolbar, its menus and the recording marks; what it asserts is little more
 * than that the scene can be reached. Each test turns the cameras off, puts the meeting into the
 * wanted state directly, and uses the driver only for hovering, menus and the pictures. The order
 * of steps matters, since later pictures build on the state set for earlier ones.
 */
#include <gtest/gtest.h>

#include "demo/chat/chat.h"
#include "hv/window.h"
#include "support/client/meeting_client.h"
#include "support/gui/screenshots.h"

namespace {

// Video costs seconds here, and none of these scenes is about it.
void TurnCamerasOff(demo::Meeting& meeting) {
  for (const demo::Member& member : std::vector(meeting.roster.members())) {
    meeting.roster.SetCamera(member.id, false);
  }
}

TEST(ToolbarGallery, BottomBarInTheSmallestWindow) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  TurnCamerasOff(client.meeting);
  // Asks for far less than the window can shrink to, so that it ends up at its smallest size.
  user.Find<IHVWin>("InMeetingWnd")->SetSize({1, 1});
  demo::World::Get<demo::Chat>().Receive(
      "Priya Raman",
      test::InRunLanguage<char>("The agenda is in the team folder.", "议程在团队文件夹里。"));
  user.Hover("chatButton");
  user.Shoot("toolbar");
  user.Advance(6000);

  user.Click("audioMoreBtn");
  user.Shoot("toolbar_audio_menu");
  user.Press(VK_ESCAPE);

  // Set before the menu is opened, so that the picture is of a locked meeting.
  client.meeting.security.Set(&demo::Security::locked, true);
  user.Click("micButton");
  user.Click("moreButton");
  user.Shoot("toolbar_more_menu");
}

TEST(ToolbarGallery, Recording) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  TurnCamerasOff(client.meeting);
  user.Find<IHVWin>("InMeetingWnd")->SetSize({1, 1});
  client.meeting.recording.Set({.state = demo::Recording::State::kRunning});
  user.Hover("recordButton");
  user.Shoot("record");

  // Recording is still running from above, so this picture has both the share and the recording in
  // it.
  client.meeting.share.Set({.member_id = client.meeting.roster.me().id});
  user.Hover("networkQualityIcon");
  user.WaitUntilShown("recordText");
  user.Shoot("record_while_sharing");
}

TEST(ToolbarGallery, BarsWhileSharing) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  TurnCamerasOff(client.meeting);
  client.meeting.share.Set({.member_id = client.meeting.roster.me().id, .with_sound = true});
  user.Hover("networkQualityIcon");
  user.Shoot("toolbar_top");

  user.Click("moreButtonTop");
  user.Advance(1000);
  user.Press(VK_DOWN);
  user.Press(VK_DOWN);
  user.Press(VK_DOWN);
  user.Press(VK_RIGHT);
  user.Shoot("toolbar_top_more_menu");
  // An open menu keeps the top bar up, so the menu has to go before the wait below can end in the
  // small bar.
  user.Press(VK_TAB);

  user.MoveAway();
  user.Advance(4000);
  user.WaitUntilShown("toolbarSmallTop");
  user.Shoot("toolbar_small");
}

}  // namespace
