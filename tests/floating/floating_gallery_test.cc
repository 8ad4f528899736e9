/*
 * Takes a named picture of the floating window in each of its looks: speaking line, switch bar,
 * active speaker and video list.
 */
#include <gtest/gtest.h>

#include "demo/floating/floating_window.h"
#include "support/client/meeting_client.h"

namespace {

using Mode = demo::FloatingWindow::Mode;

TEST(FloatingGallery, TheFloatingWindowInItsModes) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  demo::Roster& roster = client.meeting.roster;
  roster.SetAudioConnected(roster.me().id, true);
  roster.SetSpeakingLevel("member-2", 40);
  roster.SetSpeakingLevel("member-0", 70);
  user.Click("InMeetingWnd/minimizebutton");
  user.WaitUntilShown("FloatSpeakingWnd");
  // The switch bar shows on hover, so the pointer leaves before this picture is taken.
  user.MoveAway();
  user.Shoot("floating_speakers");

  user.Hover("floatHeader");
  user.WaitUntilShown("SpeakingModeSwitchBar");
  user.Shoot("floating_switch_bar");

  demo::FloatingWindow& floating = demo::World::Get<demo::FloatingWindow>();
  floating.Choose(Mode::kActiveSpeaker);
  // The switch of mode is done once the speaker's name stands in the tile.
  user.WaitForText("ActivateVideoSmallView/nickName", L"Priya Raman");
  user.MoveAway();
  user.Shoot("floating_active_speaker");

  floating.Choose(Mode::kVideoList);
  user.WaitUntilShown("videoSmallView/nickName");
  user.Shoot("floating_video_list");
}

}  // namespace
