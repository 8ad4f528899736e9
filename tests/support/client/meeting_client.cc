/*
 * Signs in, starts the client and joins a demo meeting, in that order, and returns once the
 * meeting window shows.
 */
#include "support/client/meeting_client.h"

#include <gtest/gtest.h>

#include "demo/account/account.h"
#include "pages/controller_manager.h"

namespace test {

MeetingClient::MeetingClient(std::string_view code) {
  demo::World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal);
  Start();
  Join(code);
}

void MeetingClient::Join(std::string_view code) {
  user.Start([this, code = std::string(code)] {
    // A failed ASSERT leaves only this lambda: the page is not opened, but the wait below still
    // runs.
    ASSERT_EQ(meeting.Join({.code = code, .password = demo::MeetingDirectory::kPassword}),
              demo::JoinResult::kJoined);
    CallPage(
        contract::page::kInMeeting, contract::command::kShow,
        meeting.info().ToMeetingItem().Set(contract::param::kFromWhere, contract::page::kJoin));
  });
  user.WaitUntilShown("InMeetingWnd");
}

}  // namespace test
