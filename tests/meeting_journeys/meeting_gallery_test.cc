#include <gtest/gtest.h>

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

}  // namespace
