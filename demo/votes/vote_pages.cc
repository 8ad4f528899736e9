// The page of the meeting's votes. Its looks are in DemoPages.xml.

#include <string>

#include "demo/core/text.h"
#include "demo/core/world.h"
#include "demo/votes/meeting_poll.h"
#include "demo/web/script_functions.h"
#include "demo/web/web_page.h"
#include "demo/web/web_site.h"

namespace demo {
namespace {

std::wstring Numbered(const wchar_t* name, int choice) { return name + std::to_wstring(choice); }

void ShowCounts(WebPage& page, const MeetingPoll& poll) {
  for (int choice = 0; choice < MeetingPoll::kChoices; ++choice) {
    const int count = poll.counts()[choice];
    const bool mine = poll.my_choice() == choice;
    page.SetText(Numbered(L"count_", choice),
                 mine ? CountText(count, "IDS_DEMO_VOTES_ONE_MINE", "IDS_DEMO_VOTES_COUNT_MINE")
                      : CountText(count, "IDS_DEMO_VOTES_ONE", "IDS_DEMO_VOTES_COUNT"));
  }
  page.SetText(L"status", Text(poll.my_choice() ? "IDS_DEMO_VOTES_THANKS" : "IDS_DEMO_VOTES_ASK"));
}

void RunVotes(WebPage& page) {
  MeetingPoll& poll = World::Get<MeetingPoll>();
  page.CallClient(script::kSetTitle, Text("IDS_DEMO_VOTES_TITLE"));
  ShowCounts(page, poll);
  for (int choice = 0; choice < MeetingPoll::kChoices; ++choice) {
    page.OnClick(Numbered(L"vote_", choice), [&page, &poll, choice] {
      poll.Vote(choice);
      ShowCounts(page, poll);
    });
  }
  page.OnClick(L"close", [&page] { page.CallClient(script::kClose); });
}

const WebPageRegistration kPage(WebSite::kVotesUrl, L"DemoPages.xml|VotesPage", RunVotes);

}  // namespace
}  // namespace demo
