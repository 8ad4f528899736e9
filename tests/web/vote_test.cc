/*
 * Drives the vote list through page commands and checks what its engine is told to load, which
 * window owns the vote window and how a modal run ends. The fixture answers the window queries of
 * the meeting and schedule pages with two host windows, so the owner can be compared by handle.
 * Calls recorded by the engine are read with TakeCalls, which also empties the record, so a later
 * check sees only what came after it.
 */
#include "contract/vote_list.h"
#include "pages/controller_manager.h"
#include "support/gui/test_window.h"
#include "web_test.h"

namespace {

using namespace contract::browser;
namespace command = contract::command;
namespace scheme = contract::page;
using contract::vote_list::kVoteUrl;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kHost[] = R"(<window name="HostWnd" size="300 200"/>)";

class Votes : public test::WebTest {
 protected:
  Votes() {
    pages_.AnswerQuery(scheme::kInMeeting, contract::query::kWindow, meeting_.get());
    pages_.AnswerQuery(scheme::kSchedule, contract::query::kWindow, schedule_.get());
  }
  // Runs before the host windows and the base fixture are destroyed, so a vote window left open is
  // closed while its owner still exists.
  ~Votes() override { CallPage(scheme::kVoteList, command::kClose); }

  static Variant Params(std::string_view url, std::string_view from_where = "router") {
    return Variant::Object({{kVoteUrl, url}, {contract::param::kFromWhere, from_where}});
  }

  HWND OwnerOfVotes() { return GetWindow(user_.Find("voteWnd")->GetHwnd(), GW_OWNER); }

  test::TestWindow meeting_{kHost};
  test::TestWindow schedule_{kHost};
};

TEST_F(Votes, OneWindowLoadsEachShowAndLiesOverTheAskingPage) {
  CallPage(scheme::kVoteList, command::kShow, Params("https://votes/"));
  CallPage(scheme::kVoteList, command::kShow, Params("https://votes/"));
  EXPECT_THAT(TakeCalls(), testing::Contains("navigate https://votes/").Times(2));
  // The second show reused the window: two navigations, yet one model.
  EXPECT_EQ(runtime_.Models(kModelId).size(), 1u);
  EXPECT_EQ(OwnerOfVotes(), meeting_->GetHwnd());
  EXPECT_EQ(user_.TextOf("titleText"), L"");

  user_.Click("voteWnd/closebutton");
  user_.WaitUntilGone("voteWnd");
  CallPage(scheme::kVoteList, command::kShow, Params("", scheme::kSchedule));
  user_.WaitUntilShown("voteWnd");
  EXPECT_EQ(OwnerOfVotes(), schedule_->GetHwnd());
  // The closed window's model still counts, so the new window makes it two.
  EXPECT_EQ(runtime_.Models(kModelId).size(), 2u);
  // Drops what the last show recorded, so the check below covers the show without parameters
  // alone.
  TakeCalls();
  CallPage(scheme::kVoteList, command::kShow);
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(Votes, TheModalRunEndsWithThePage) {
  bool ended = false;
  // The modal command returns only when the window ends, so it runs through Start while the test
  // goes on driving the window.
  user_.Start([&] {
    CallPage(scheme::kVoteList, command::kDoModal, Params(""));
    ended = true;
  });
  user_.WaitUntilShown("voteWnd");
  EXPECT_FALSE(ended);
  EXPECT_FALSE(IsWindowEnabled(meeting_->GetHwnd()));
  EXPECT_THAT(TakeCalls(), IsEmpty());
  CallBack(Callback::kDocumentsClosed);
  user_.WaitUntil([&] { return ended; });
  EXPECT_FALSE(user_.IsShown("voteWnd"));
}

TEST_F(Votes, CloseDisposesTheWindowAndIsHarmlessWithout) {
  CallPage(scheme::kVoteList, command::kClose);
  CallPage(scheme::kVoteList, command::kShow, Params("https://votes/"));
  user_.WaitUntilShown("voteWnd");
  CallPage(scheme::kVoteList, command::kClose);
  user_.WaitUntilGone("voteWnd");
}

}  // namespace
