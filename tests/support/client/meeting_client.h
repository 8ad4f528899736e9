#pragma once

#include <string_view>

#include "demo/core/world.h"
#include "demo/meeting/meeting.h"
#include "support/client/client.h"

namespace test {

// The whole client, signed in and in one of the demo's meetings. Nobody else in it does anything
// unless the test has them do it.
//
//   test::MeetingClient client(demo::MeetingDirectory::kSharedScreenCode);
//   client.meeting.roster.SetHandRaised("member-2", true);
//   client.user.Click("micButton");
class MeetingClient : public Client {
 public:
  // In the ordinary meeting the user is the host. Camera and microphone start off.
  explicit MeetingClient(std::string_view code = demo::MeetingDirectory::kOrdinaryCode);

  // As the join page does, with the right password.
  void Join(std::string_view code);

  demo::Meeting& meeting = demo::World::Get<demo::Meeting>();
};

}  // namespace test
