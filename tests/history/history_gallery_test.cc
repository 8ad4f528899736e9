/*
 * Walks through the meeting history window as a user would, on the demo's own data: paging,
 * searching, deleting a day and clearing everything. Input goes through the driver, and results
 * are read from the window and from the history model behind it. Time stands still unless a test
 * advances the clock, so a loading state can be looked at before the pretend server answers.
 */
#include <gtest/gtest.h>

#include "basalt/strings.h"
#include "basalt/timer.h"
#include "contract/pages.h"
#include "demo/account/account.h"
#include "demo/core/model.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "demo/history/past_meetings.h"
#include "hv/button.h"
#include "pages/controller_manager.h"
#include "support/demo/demo_world.h"
#include "support/gui/driver.h"
#include "support/pages/recording_pages.h"
#include "ui/controller/route_tables.h"
#include "uikit/control/ov_list_view.h"

namespace {

using demo::PastMeetings;
using demo::World;

// A text of the demo in the language of the run.
std::wstring DemoText(std::string_view id, std::initializer_list<std::string_view> arguments = {}) {
  return basalt::ToWide(demo::Text(id, arguments));
}

// The name is set into a translated sentence, so the tests find the right row in whichever
// language the run uses.
std::wstring Initiator(std::string_view name) {
  return DemoText("IDS_DEMO_HISTORY_INITIATOR", {name});
}

// The history window on the demo's own history, as a user finds it.
class HistoryGallery : public testing::Test {
 protected:
  // Routes are registered and the account signed in before the page is called, and each test
  // starts once the window is really shown.
  HistoryGallery() {
    RegisterMainRoutes();
    World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal);
    CallPage(contract::page::kMeetingHistory, contract::command::kShow);
    user_.WaitUntilShown("MeetingHistoryWnd");
  }
  // Runs before the members are destroyed, so the window closes while the demo world and the clock
  // still exist.
  ~HistoryGallery() override {
    CallPage(contract::page::kMeetingHistory, contract::command::kClose);
  }

  void AwaitServer() {
    // Moves the clock by the server's delay, then lets the window handle the answer.
    clock_.Advance(demo::kServerDelayMs);
    user_.RunUntilIdle();
  }

  // Comes before the world, so it exists when the world is built and outlives it.
  basalt::ManualClock clock_;
  test::DemoWorld world_;
  test::RecordingPages pages_{contract::page::kJoin};
  // Refers to an object of the world and therefore has to follow world_.
  PastMeetings& history_ = World::Get<PastMeetings>();
  test::Driver user_;
};

TEST_F(HistoryGallery, ScrollingToTheEndLoadsTheNextPage) {
  user_.Shoot("history");
  const auto list = user_.Find<IOVListView>("MeetingHistoryListView");
  ASSERT_TRUE(list);
  // Integer division makes this 40 + 13 = 53. Item 55 is missing now and can be scrolled to once
  // the second page has come.
  const int last_of_first_page = 40 + 40 / 3;
  EXPECT_FALSE(list->GetVisibleItem(last_of_first_page + 2));
  // More turns than one page needs, so the list surely reaches its end.
  for (int i = 0; i < 30; ++i) user_.Wheel("MeetingHistoryListView", -5);
  EXPECT_TRUE(user_.IsShown("LoadingMoreFrame"));
  user_.Shoot("history_loading_more");
  AwaitServer();
  EXPECT_FALSE(user_.IsShown("LoadingMoreFrame"));
  EXPECT_EQ(list->ScrollToItem(last_of_first_page + 2), S_OK) << "The second page is listed";
}

TEST_F(HistoryGallery, SearchesAndClears) {
  user_.Click("SearchEdit");
  user_.Type(L"kenji");
  AwaitServer();
  // Read after the wait, because the word typed reaches the history with a delay.
  EXPECT_EQ(history_.search_key(), "kenji");
  user_.Shoot("history_search");
  EXPECT_TRUE(user_.IsShown(test::Text(Initiator("Kenji Sato"))));
  EXPECT_FALSE(user_.IsShown(test::Text(Initiator("Mira Olsen"))));

  user_.Type(L"zzz");
  AwaitServer();
  EXPECT_TRUE(user_.IsShown("No_Data_Search"));
  EXPECT_FALSE(user_.IsShown("MeetingHistoryListView"));
  user_.Shoot("history_not_found");

  user_.Click("ClearBtn");
  // Emptying the box is a search too, so the full list returns only with the server's answer.
  AwaitServer();
  EXPECT_EQ(user_.TextOf("SearchEdit"), L"");
  EXPECT_FALSE(user_.IsShown("ClearBtn"));
  EXPECT_TRUE(user_.IsShown(test::Text(Initiator("Mira Olsen"))));
}

TEST_F(HistoryGallery, DeletesTheDayThatWasTicked) {
  const size_t before = history_.size();
  // Kept to compare with later: it names the day at the top of the list.
  const std::wstring first_day = user_.TextOf("MeetingHistoryListView/Date");
  ASSERT_FALSE(first_day.empty());
  user_.Click("ManagerBtn");
  EXPECT_TRUE(user_.IsShown("HistoryCheckBoxBtn"));
  EXPECT_FALSE(user_.Find<IHVButton>("DeleteBtn")->IsEnabled()) << "Nothing is ticked yet";

  // Ticking the date takes in the whole day, here three meetings, which is the number the button
  // then shows.
  user_.Click("MeetingHistoryListView/Date");
  user_.Shoot("history_edit");
  EXPECT_TRUE(user_.Find<IHVButton>("DeleteBtn")->IsEnabled());
  EXPECT_EQ(user_.TextOf("DeleteBtn"), DemoText("IDS_DEMO_HISTORY_DELETE_COUNT", {"3"}));

  user_.Click("DeleteBtn");
  EXPECT_EQ(history_.size(), before - 3);
  // With its meetings gone the day's heading goes too, and another day is on top.
  EXPECT_NE(user_.TextOf("MeetingHistoryListView/Date"), first_day);
  EXPECT_TRUE(user_.IsShown("ManagerBtn")) << "Deleting ends edit mode";
}

TEST_F(HistoryGallery, ClearingTheHistoryShowsTheGuide) {
  user_.Click("ManagerBtn");
  user_.Click("DeleteAllBtn");
  user_.Shoot("history_clear_confirm");
  // Enter keeps the history: the answer that destroys it is pressed only on purpose.
  const size_t before = history_.size();
  user_.Press(VK_RETURN);
  EXPECT_EQ(history_.size(), before);
  // Enter has closed the question, so it must be asked again before the other answer can be
  // pressed.
  user_.Click("DeleteAllBtn");
  user_.Click("PositiveButton");
  EXPECT_EQ(history_.size(), 0u);
  EXPECT_TRUE(user_.IsShown("No_Data"));
  // With nothing left to manage, the buttons give way to the guide.
  EXPECT_FALSE(user_.IsShown("OperationFrame"));
  EXPECT_EQ(user_.TextOf("GuidLeftText"), DemoText("IDS_DEMO_HISTORY_GUIDE_LINK"));
  user_.Shoot("history_empty");
}

}  // namespace
