#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "support/client/meeting_client.h"

// The ordinary meeting with every camera off but those named, which keeps a test quick.
class QuietMeeting : public test::MeetingClient {
 public:
  explicit QuietMeeting(std::initializer_list<std::string_view> cameras = {},
                        std::string_view code = demo::MeetingDirectory::kOrdinaryCode)
      : MeetingClient(code) {
    std::vector<demo::Member> members = roster.members();
    for (demo::Member& member : members) {
      member.camera_on = std::ranges::count(cameras, member.id) > 0;
    }
    roster.Reset(std::move(members));
    user.RunUntilIdle();
  }

  demo::Roster& roster = meeting.roster;
};
