/*
 * Casts votes in a meeting's vote window and checks that the vote outlives both the window and a
 * network outage. OpenVotes goes through the toolbar's menu as a user would, and the poll in the
 * demo world holds the choice between windows.
 */
#include <gmock/gmock.h>

#include "demo/meeting/network.h"
#include "demo/votes/meeting_poll.h"
#include "support/client/meeting_client.h"
#include "support/gui/screenshots.h"

namespace {

using test::InRunLanguage;
using test::Text;

void OpenVotes(test::MeetingClient& client) {
  // Walks a copy, since SetCamera changes the roster.
  for (const demo::Member& member : std::vector(client.meeting.roster.members())) {
    client.meeting.roster.SetCamera(member.id, false);
  }
  client.user.Click("moreButton");
  client.user.Click(Text(InRunLanguage(L"Votes", L"投票")));
  client.user.WaitUntilShown("VotesPage");
}

TEST(VotesGallery, AVoteIsCast) {
  test::MeetingClient client;
  OpenVotes(client);
  client.user.Click("vote_1");
  client.user.Shoot("votes");
}

TEST(VotesJourney, TheUserVotesAndTheWindowComesBackAfterAnOutage) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  OpenVotes(client);
  EXPECT_EQ(user.TextOf("titleText"), L"Votes");
  user.Click("vote_2");
  user.WaitForText("count_2", L"1 vote · yours");
  EXPECT_EQ(demo::World::Get<demo::MeetingPoll>().my_choice(), 2);

  // The network goes down before the window is reopened, so its load fails and the reload button
  // appears.
  demo::World::Get<demo::Network>().up.Set(false);
  user.Click("voteWnd/closebutton");
  user.WaitUntilGone("voteWnd");
  user.Click("moreButton");
  user.Click(Text(L"Votes"));
  user.WaitUntilShown("voteWnd/reloadButton");
  demo::World::Get<demo::Network>().up.Set(true);
  user.Click("voteWnd/reloadButton");
  // Still one vote: reloading shows the earlier choice and does not count it again.
  user.WaitForText("count_2", L"1 vote · yours");

  // This is the page's own button, not the window's.
  user.Click("VotesPage/close");
  user.WaitUntilGone("voteWnd");
}

}  // namespace
