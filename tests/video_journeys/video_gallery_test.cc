/*
 * Puts the meeting client into a series of set scenes and takes a picture of each. Every test
 * starts its own client, changes the demo meeting behind it or works its controls, and passes a
 * name to Shoot. Nothing is asserted about the pictures here; a test can fail only in the steps
 * that lead up to them.
 */
#include <gtest/gtest.h>

#include "demo/toolbar/reactions.h"
#include "support/client/meeting_client.h"
#include "support/client/stage_pixels.h"

namespace {

using demo::Layout;
using demo::MeetingDirectory;

// The wait comes first, so that no picture is taken before the tiles have their video.
void Shoot(test::MeetingClient& client, std::string_view name) {
  test::WaitForVideo(client.user);
  client.user.Shoot(name);
}

TEST(VideoGallery, Grid) {
  test::MeetingClient client;
  demo::Roster& roster = client.meeting.roster;
  roster.SetCamera(roster.me().id, true);
  roster.SetRole("member-0", demo::Role::kCoHost);
  roster.SetSpeakingLevel("member-1", 70);
  roster.SetNetworkQuality("member-2", demo::NetworkQuality::kBad);
  // The lock button shows on a tile only while the pointer is over it, so the hover has to come
  // before the click.
  client.user.Hover(test::Text(L"Mei Lin"));
  client.user.Click("multiScreenLockBtn");
  Shoot(client, "video_grid");
}

TEST(VideoGallery, RaisedHandsReactionsAndTheWatermark) {
  test::MeetingClient client;
  demo::Roster& roster = client.meeting.roster;
  roster.SetCamera(roster.me().id, true);
  roster.SetHandRaised("member-1", true);
  demo::World::Get<demo::Reactions>().Send(*demo::Reactions::Emoji(0));
  Shoot(client, "video_grid_signs");

  // Setting a whole Layout puts the fields not named here back to their defaults, while Set with a
  // member pointer changes that one field.
  client.meeting.layout.Set({.kind = Layout::Kind::kPresenter});
  client.meeting.security.Set(&demo::Security::watermark, true);
  Shoot(client, "video_presenter_watermark");
}

TEST(VideoGallery, CameraMenu) {
  test::MeetingClient client;
  client.user.Click("videoMoreBtn");
  client.user.WaitUntilShown("videoConnectMenu");
  Shoot(client, "video_camera_menu");
}

TEST(VideoGallery, FullPage) {
  test::MeetingClient client(MeetingDirectory::kLargeCode);
  client.meeting.layout.Set(&Layout::tiles_per_page, 25);
  client.meeting.roster.SetSpeakingLevel("member-1", 70);
  // With the pointer away, no tile shows its hover controls.
  client.user.MoveAway();
  Shoot(client, "video_grid_25");
}

TEST(VideoGallery, Presenter) {
  test::MeetingClient client;
  client.meeting.layout.Set({.kind = Layout::Kind::kPresenter});
  client.meeting.roster.SetSpeakingLevel("member-1", 70);
  Shoot(client, "video_presenter");

  client.meeting.layout.Set({.kind = Layout::Kind::kPresenter,
                             .strip = Layout::Strip::kRight,
                             .locked_member_id = "member-2"});
  Shoot(client, "video_presenter_locked");

  // The tab that unfolds the strip exists only once the strip is folded.
  client.user.Click("videoPageFoldButtonRight");
  client.user.Hover("videoPageExpandButtonRight");
  Shoot(client, "video_presenter_folded");
}

TEST(VideoGallery, SharedScreen) {
  test::MeetingClient client(MeetingDirectory::kSharedScreenCode);
  client.meeting.security.Set(&demo::Security::watermark, true);
  Shoot(client, "video_shared_screen");

  client.meeting.share.Set(&demo::ScreenShare::paused, true);
  Shoot(client, "video_shared_screen_paused");
}

}  // namespace
