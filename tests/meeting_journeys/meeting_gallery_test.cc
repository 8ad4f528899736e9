/*
 * Brings a demo client into one meeting state after another and shoots a picture of each. Waiting
 * comes before shooting, so that no picture shows a window still empty.
 */
#include <gtest/gtest.h>

#include "basalt/timer.h"
#include "support/client/meeting_client.h"
#include "support/gui/screen.h"

namespace {

using demo::MeetingDirectory;

// A tile is of one colour until its first frame has come.
void WaitForVideo(test::Driver& user, const test::Target& tile) {
  // Compares the centre with a point a third across and a quarter down: in a 640 by 360 tile,
  // (320, 180) with (213, 90). A failed capture counts as not ready.
  const hv::Ref<IHVControl> frame = user.Find(tile);
  user.WaitUntil([&] {
    const xvisor::TexturePtr pixels = test::CaptureScreen(frame->GetScreenRect());
    return pixels && pixels->PixelAt(pixels->width() / 2, pixels->height() / 2) !=
                         pixels->PixelAt(pixels->width() / 3, pixels->height() / 4);
  });
}

TEST(MeetingGallery, Window) {
  test::MeetingClient client;
  client.meeting.layout.Set(&demo::Layout::kind, demo::Layout::Kind::kPresenter);
  client.meeting.roster.SetSpeakingLevel("member-1", 70);
  WaitForVideo(client.user, "InMeetingWnd/videoView");
  client.user.Shoot("meeting_window");
  client.meeting.RequestLeave();
  client.user.WaitUntilShown("positiveButton");
  // Keeps hover effects out of the picture.
  client.user.MoveAway();
  client.user.Shoot("meeting_leave");
}

TEST(MeetingGallery, WaitingRoom) {
  test::MeetingClient client(MeetingDirectory::kWaitingRoomCode);
  client.user.Shoot("meeting_waiting_room");
}

TEST(MeetingGallery, SecondaryWindow) {
  test::MeetingClient client;
  client.meeting.window.Set(&demo::WindowState::has_secondary, true);
  WaitForVideo(client.user, "InMeetingSecondaryWnd/videoView");
  client.user.Shoot("meeting_secondary_window");
}

TEST(MeetingGallery, Joining) {
  test::Client client;
  client.Start();
  {
    // Holds time still so that the joining tips stay up for the picture. The clock goes at the
    // block's end, and joining runs on to the password prompt.
    const basalt::ManualClock clock;
    client.HandOff(L"orvane://page/inmeeting?meeting_code=100200301");
    client.user.Advance(0);
    client.user.WaitUntilShown("waitingTips");
    client.user.Shoot("meeting_joining");
  }
  client.user.WaitUntilShown("PasswordEdit");
  client.user.Shoot("meeting_password_prompt");
}

}  // namespace
