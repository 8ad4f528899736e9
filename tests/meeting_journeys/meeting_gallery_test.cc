#include <gtest/gtest.h>

#include "basalt/timer.h"
#include "support/client/meeting_client.h"

namespace {

using demo::MeetingDirectory;

TEST(MeetingGallery, Window) {
  test::MeetingClient client;
  client.meeting.roster.SetSpeakingLevel("member-1", 70);
  client.user.Shoot("meeting_window");
  client.meeting.RequestLeave();
  client.user.WaitUntilShown("positiveButton");
  client.user.Shoot("meeting_leave");
}

TEST(MeetingGallery, WaitingRoom) {
  test::MeetingClient client(MeetingDirectory::kWaitingRoomCode);
  client.user.Shoot("meeting_waiting_room");
}

TEST(MeetingGallery, SecondaryWindow) {
  test::MeetingClient client;
  client.meeting.window.Set(&demo::WindowState::has_secondary, true);
  client.user.WaitUntilShown("InMeetingSecondaryWnd");
  client.user.Shoot("meeting_secondary_window");
}

TEST(MeetingGallery, Joining) {
  test::Client client;
  client.Start();
  {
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
