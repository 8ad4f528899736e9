/*
 * Drives the meeting history window with simulated mouse and keyboard input, while a recording
 * model stands behind it. A test publishes a list on the model, lets the window settle, acts as
 * the user and then compares what the view sent back. The model keeps two records, actions and
 * do_actions, and Take empties the one it reads, so a check sees only what was sent since the last
 * Take. The view changes no list by itself here: ticks, edit mode and further pages begin with an
 * action and take effect when the test publishes the model's answer.
 */
#include "ui/history/meeting_history_view.h"

#include <gmock/gmock.h>

#include "basalt/strings.h"
#include "contract/meeting_history.h"
#include "contract/pages.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"
#include "uikit/control/ov_list_view.h"

namespace {

using namespace contract::meeting_history;
namespace search = contract::meeting_history_search;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;

// A day's header row. Days and meetings share one numbering from the top of the list, so a day
// followed by a meeting takes 0 and 1, and the actions a test expects carry these same numbers.
Variant Day(int index, const char* date) {
  return Variant::Object({{kItemType, ItemType::kDay},
                          {kItemIndex, index},
                          {kMeetingDate, date},
                          {kMeetingYear, "2026"},
                          {kItemSelected, Selection::kClear}});
}

// The ids in the menu are what a row's buttons send back: kDetail arrives as 0 and kDelete as 1.
// The type can be overridden to try a value that the view has no special row for.
Variant Meeting(int index, const char* subject, int type = 1) {
  auto menu = Variant::Array({Variant::Object({{kId, MenuId::kDetail}, {kTitle, "Details"}}),
                              Variant::Object({{kId, MenuId::kDelete}, {kTitle, "Delete"}})});
  return Variant::Object({{kItemType, type},
                          {kItemIndex, index},
                          {kMeetingSubject, subject},
                          {kJoinTime, "09:00 - 09:30"},
                          {kMeetingCode, "123 456 789"},
                          {kItemSelected, Selection::kClear},
                          {kItemMenu, menu}});
}

// A guide row has its text in two pieces. The first ends in a blank on purpose, to see it dropped
// on screen, and the 4 is there to be found again in the action that a click sends.
Variant Guide(int index) {
  return Variant::Object(
      {{kItemType, ItemType::kGuide},
       {kItemIndex, index},
       {kGuidFrom, 4},
       {kGuidContent, Variant::Array({Variant::Object({{kText, "Older meetings "}}),
                                      Variant::Object({{kText, "are kept for a year"}})})}});
}

class MeetingHistoryViewTest : public testing::Test {
 protected:
  // The routes have to be registered before the page is called by name, and the wait ensures that
  // the window is there before a test looks for its controls. The members below are already built
  // when this body runs, so the page meets the recording runtime from the start.
  MeetingHistoryViewTest() {
    RegisterMainRoutes();
    CallPage(contract::page::kMeetingHistory, contract::command::kShow);
    user_.WaitUntilShown("MeetingHistoryWnd");
  }
  // The body of a destructor runs before the members go, so the page closes while its runtime and
  // model still exist.
  ~MeetingHistoryViewTest() override {
    CallPage(contract::page::kMeetingHistory, contract::command::kClose);
  }

  // Publishes the complete state of the list at once. Because edit and has_more default to false,
  // a call that leaves them out also ends edit mode and says that no page follows.
  void SetList(Variant rows, bool edit = false, bool has_more = false) {
    // Read first, as rows is moved from a few lines down and could not be asked afterwards.
    const bool empty = rows.empty();
    model_->Publish(
        Property::kMeetingList,
        Variant::Object({{kMeetingList, std::move(rows)},
                         {kNoItem, empty},
                         {kIsEdit, edit},
                         {kHasMore, has_more},
                         {kNoItemText, "Nothing yet"},
                         {kGuidContent, Variant::Array({Variant::Object({{kText, "Join"}}),
                                                        Variant::Object({{kText, "now"}})})}}));
    user_.RunUntilIdle();
  }

  test::RecordingAppRuntime runtime_;
  test::RecordingPages pages_{contract::page::kMeetingDetail};
  // Must stay below runtime_, whose Model call supplies it: members are built in the order of
  // their declaration.
  const test::RecordingRuntime::ModelPtr model_ = runtime_.Model(kModelId);
  test::Driver user_;
};

TEST_F(MeetingHistoryViewTest, RowButtonsAndActivationSendTheRowsIndex) {
  // Type 5 is neither a day nor a guide, so the row falls back to the look of a meeting.
  SetList(Variant::Array({Day(0, "Mon"), Meeting(1, "Stand-up", /*type=*/5)}));
  user_.Hover(test::Text(L"Stand-up"));
  ASSERT_TRUE(user_.IsShown("DetailBtn")) << "A row of an unknown type is a meeting";
  user_.Click("DetailBtn");
  user_.Hover(test::Text(L"Stand-up"));
  // The path names the list because the bar at the foot has a DeleteBtn as well.
  user_.Click("MeetingHistoryListView/DeleteBtn");
  user_.DoubleClick(test::Text(L"Stand-up"));
  // Both buttons send the same action, told apart by kId alone. The double click came before this
  // Take, so the check also shows that it adds nothing to do_actions.
  EXPECT_THAT(model_->do_actions.Take(),
              ElementsAre(Sent(Action::kRowMenu, Variant::Object({{kItemIndex, 1}, {kId, 0}})),
                          Sent(Action::kRowMenu, Variant::Object({{kItemIndex, 1}, {kId, 1}}))));
  // Opening a row goes to the other record, and the double click opens it once, not once for each
  // press.
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kOpenRow, Variant::Object({{kItemIndex, 1}}))));
}

// A meeting's row says when the user was there; in edit mode both kinds of row move over for the
// ticks, and move back when it ends. A click leaves no row chosen behind it.
TEST_F(MeetingHistoryViewTest, RowsShowTheirTimeAndMakeRoomForTheTicksOnlyInEditMode) {
  // The left margins of the day's header and of the meeting's content, in that order.
  const auto indents = [this] {
    return std::pair{user_.Find("HeaderArea")->GetMargin().left,
                     user_.Find("CenterArea")->GetMargin().left};
  };
  SetList(Variant::Array({Day(0, "Mon"), Meeting(1, "Stand-up")}));
  EXPECT_EQ(user_.TextOf("BeginTime"), L"09:00 - 09:30");
  EXPECT_EQ(user_.Find(test::Text(L"Stand-up"))->GetToolTip(), L"Stand-up") << "the whole subject";
  EXPECT_EQ(indents(), std::pair(24, 24));
  user_.Click(test::Text(L"Stand-up"));
  // The click did land on the row, but the list keeps no selection from the mouse; only the
  // keyboard leaves one.
  EXPECT_EQ(user_.Find<IOVListView>("MeetingHistoryListView")->GetSelectedIndex(), uikit::kNoItem);

  SetList(Variant::Array({Day(0, "Mon"), Meeting(1, "Stand-up")}), /*edit=*/true);
  // The two kinds of row move by different amounts: the header from 24 to 44, by 20, and the
  // meeting from 24 to 60, by 36.
  EXPECT_EQ(indents(), std::pair(44, 60));
  // Leaving out the edit argument ends edit mode, so the margins have to return to where they
  // began.
  SetList(Variant::Array({Day(0, "Mon"), Meeting(1, "Stand-up")}));
  EXPECT_EQ(indents(), std::pair(24, 24));
}

TEST_F(MeetingHistoryViewTest, InEditModeAClickTicksTheRowAndHidesItsButtons) {
  SetList(Variant::Array({Day(0, "Mon"), Meeting(1, "Stand-up")}), /*edit=*/true);
  EXPECT_TRUE(user_.IsShown("DeleteAllBtn"));
  EXPECT_FALSE(user_.IsShown("ManagerBtn"));
  // Outside edit mode this hover would bring up the row's buttons, so the check after it is about
  // the mode and not about the pointer.
  user_.Hover(test::Text(L"Stand-up"));
  EXPECT_FALSE(user_.IsShown("MeetingHistoryListView/DetailBtn"));
  // A click on the day sends the day's own index, 0, and nothing for the meeting under it. Which
  // ticks follow from that is not worked out by the view.
  user_.Click(test::Text(L"Mon"));
  user_.Click(test::Text(L"Stand-up"));
  EXPECT_THAT(model_->do_actions.Take(),
              ElementsAre(Sent(Action::kToggleRow, Variant::Object({{kItemIndex, 0}})),
                          Sent(Action::kToggleRow, Variant::Object({{kItemIndex, 1}}))));
}

TEST_F(MeetingHistoryViewTest, GuideRowsDropOneTrailingBlankAndReportWhereTheyCameFrom) {
  SetList(Variant::Array({Day(0, "Mon"), Meeting(1, "Stand-up"), Guide(2)}));
  // The text was published as "Older meetings " with one blank at its end.
  EXPECT_EQ(user_.TextOf("GuidItemLeftText"), L"Older meetings");
  user_.Click("GuidItemLeftText");
  user_.Click("GuidItemRightText");
  // Two clicks but one action, so one of the two texts is no link. The 4 is the row's own
  // kGuidFrom, handed back unchanged.
  EXPECT_THAT(model_->do_actions.Take(),
              ElementsAre(Sent(Action::kGuide, Variant::Object({{kGuidFrom, 4}}))));
}

TEST_F(MeetingHistoryViewTest, AnEmptyHistoryShowsTheGuideAndAnEmptySearchItsOwnPanel) {
  // SetList derives kNoItem from the empty array, and that flag brings up the panel in place of
  // the rows.
  SetList(Variant::Array());
  EXPECT_EQ(user_.TextOf("No_Data"), L"Nothing yet");
  EXPECT_FALSE(user_.IsShown("OperationFrame"));
  user_.Click("GuidLeftText");
  // The guide of the empty panel has no row to take an origin from and reports 0, where the guide
  // row of the test above reported its 4.
  EXPECT_THAT(model_->do_actions.Take(),
              ElementsAre(Sent(Action::kGuide, Variant::Object({{kGuidFrom, 0}}))));

  user_.Click("SearchEdit");
  user_.Type(L"a");
  // The state kSearchResult is what picks the search's own panel: kNoItem is true here just as it
  // was for the empty history.
  model_->Publish(Property::kMeetingList, Variant::Object({{kNoItem, true},
                                                           {kState, ListState::kSearchResult},
                                                           {kNoItemText, "No match"}}));
  user_.RunUntilIdle();
  EXPECT_EQ(user_.TextOf("No_Data_Search"), L"No match");
  EXPECT_FALSE(user_.IsShown("No_Data"));
  // The search box reports to a model of its own, so none of its focus or text events turn up in
  // model_.
  const auto search_model = runtime_.Model(search::kModelId);
  // The box had the keyboard when the window opened, and gets it back from the guide's link.
  EXPECT_THAT(search_model->do_actions.Take(),
              ElementsAre(Sent(search::Action::kFocus, 0), Sent(search::Action::kFocus, 0),
                          Sent(search::Action::kSearch, "a")));
  user_.Click("ClearBtn");
  // The order counts: a focus event with 2, then the clearing, then a focus event with 1. Emptying
  // the box is told by kCleared alone; no kSearch with an empty text goes with it.
  EXPECT_THAT(search_model->do_actions.Take(),
              ElementsAre(Sent(search::Action::kFocus, 2), Sent(search::Action::kCleared),
                          Sent(search::Action::kFocus, 1)));
}

// A further page keeps the place that the user scrolled to; what a search found starts at its top.
TEST_F(MeetingHistoryViewTest, AnotherListShowsItsFirstRowsAndAFurtherPageKeepsThePlace) {
  // Builds count rows in all: the day at 0, then meetings numbered from 1. A count of 30 gives
  // "Old 1" to "Old 29", so a longer list with the same name begins with the very same rows.
  const auto rows = [](const wchar_t* name, int count) {
    Variant list = Variant::Array({Day(0, "Mon")});
    for (int i = 1; i < count; ++i) {
      list.Append(Meeting(i, basalt::ToUtf8(name + std::to_wstring(i)).c_str()));
    }
    return list;
  };
  SetList(rows(L"Old ", 30), /*edit=*/false, /*has_more=*/true);
  user_.Wheel("MeetingHistoryListView", -15);
  // ObstacleTo gives an empty string when the row can be reached with the mouse. Anything else
  // means that "Old 1" has been scrolled away, which the later checks need as their starting
  // point.
  ASSERT_NE(user_.ObstacleTo(test::Text(L"Old 1")), "") << "The list did not scroll";
  // The first 30 rows are the old ones and ten follow, as when a further page arrives, so the
  // place must be kept.
  SetList(rows(L"Old ", 40));
  EXPECT_NE(user_.ObstacleTo(test::Text(L"Old 1")), "") << "The next page moved the list";
  SetList(rows(L"Old ", 40), /*edit=*/true);
  SetList(rows(L"Old ", 35));  // Deleted, and out of edit mode.
  EXPECT_NE(user_.ObstacleTo(test::Text(L"Old 1")), "") << "The delete moved the list";
  // Fewer rows than before, as after the delete above, but with other subjects. This counts as
  // another list and is shown from its top.
  SetList(rows(L"Found ", 30));
  EXPECT_EQ(user_.ObstacleTo(test::Text(L"Found 1")), "");
}

// The end of a list that has more asks for the next page with a spinner; the end of one that has
// no more, the last page included, asks for nothing and shows none.
TEST_F(MeetingHistoryViewTest, OnlyTheEndOfAListWithMorePagesAsksForTheNextOne) {
  const auto rows = [](int count) {
    Variant list = Variant::Array({Day(0, "Mon")});
    for (int i = 1; i < count; ++i) list.Append(Meeting(i, ("Old " + std::to_string(i)).c_str()));
    return list;
  };
  // Far enough to reach the end of the longest list used here. It has to be repeated after each
  // longer list, since a further page keeps the old place and so leaves the end out of sight.
  const auto to_the_end = [&] { user_.Wheel("MeetingHistoryListView", -40); };
  SetList(rows(30));
  to_the_end();
  EXPECT_EQ(model_->do_actions.Count(Action::kLoadMore), 0);
  EXPECT_FALSE(user_.IsShown("LoadingMoreFrame"));

  // The list now says that more pages exist, which is the one thing that makes its end ask.
  SetList(rows(40), /*edit=*/false, /*has_more=*/true);
  to_the_end();
  // However far the wheel turns at the end, one request goes out while the next page is awaited.
  EXPECT_EQ(model_->do_actions.Count(Action::kLoadMore), 1);
  EXPECT_TRUE(user_.IsShown("LoadingMoreFrame"));

  // The last page takes the spinner away as it arrives, before anyone scrolls.
  SetList(rows(50));  // The last page.
  EXPECT_FALSE(user_.IsShown("LoadingMoreFrame"));
  to_the_end();
  // Count leaves the record as it is, so this 1 is still the request made at the end of the 40
  // rows. A request from the last page would make it 2.
  EXPECT_EQ(model_->do_actions.Count(Action::kLoadMore), 1);
  EXPECT_FALSE(user_.IsShown("LoadingMoreFrame"));
}

TEST_F(MeetingHistoryViewTest, HidingTheSearchBoxMovesTheListUp) {
  SetList(Variant::Array({Day(0, "Mon"), Meeting(1, "Stand-up")}));
  const RECT before = user_.Find("MeetingHistoryListView")->GetScreenRect();
  model_->Publish(Property::kSearchVisible, Variant::Object({{kVisible, false}}));
  user_.RunUntilIdle();
  EXPECT_FALSE(user_.IsShown("SearchEdit"));
  const RECT after = user_.Find("MeetingHistoryListView")->GetScreenRect();
  // The foot stays where it was, so the list grows taller and does not merely move.
  EXPECT_EQ(after.bottom, before.bottom);
  // The space above the list shrinks from 80 to 32, so at 100 percent the top rises by 48, and at
  // 150 percent by 120 - 48 = 72. Each height is scaled before the subtraction, because rounding
  // can make that differ by a pixel from scaling 48.
  EXPECT_EQ(before.top - after.top, hv::dpi::Scaled(80) - hv::dpi::Scaled(32));
}

// The history with the keyboard alone: a key, whom it leaves with the keyboard, the row chosen and
// what was sent.
struct KeyStep {
  UINT key;
  // Whether Shift is held down with the key, as for going backwards with Tab.
  bool shift;
  const char* focused;
  // The index of the row, or uikit::kNoItem. It is checked after each key, also while the keyboard
  // is on a control outside the list.
  int chosen;
  // Everything sent by this one key; left empty, it demands that nothing was sent.
  std::vector<Sent> sent;
};

class MeetingHistoryKeysTest : public MeetingHistoryViewTest {
 protected:
  // Presses the keys one after another and checks the whole state after each. Anything that the
  // test caused before the walk and did not take counts against step 0.
  void Walk(const std::vector<KeyStep>& steps) {
    const auto list = user_.Find<IOVListView>("MeetingHistoryListView");
    for (size_t i = 0; i < steps.size(); ++i) {
      const KeyStep& step = steps[i];
      // The steps share the same checks, so a failure can be placed only by this number, which
      // counts from 0.
      SCOPED_TRACE("step " + std::to_string(i));
      if (step.shift) {
        user_.Press({VK_SHIFT, step.key});
      } else {
        user_.Press(step.key);
      }
      EXPECT_TRUE(user_.Find(step.focused)->HasFocus()) << step.focused;
      EXPECT_EQ(list->GetSelectedIndex(), step.chosen);
      // Joins the two records into one, with actions ahead of do_actions. A step that sent to both
      // would have to list them in that order, whichever came first in time.
      std::vector<Sent> sent = model_->actions.Take();
      for (Sent& done : model_->do_actions.Take()) sent.push_back(std::move(done));
      EXPECT_EQ(sent, step.sent);
    }
  }

  // The keyboard goes to the view inside the list, not to the list control itself, so focus has to
  // be looked for there.
  static constexpr char kList[] = "MeetingHistoryListView/proxy_content_view";
  static constexpr char kDetail[] = "MeetingHistoryListView/DetailBtn";
  // Needs the list in its path to be told from OperationFrame/DeleteBtn, the button in edit mode's
  // bar.
  static constexpr char kDelete[] = "MeetingHistoryListView/DeleteBtn";
};

Variant RowMenu(int index, MenuId id) { return Variant::Object({{kItemIndex, index}, {kId, id}}); }

// The argument of both kOpenRow and kToggleRow, which name a row by its index and nothing else.
Variant Row(int index) { return Variant::Object({{kItemIndex, index}}); }

TEST_F(MeetingHistoryKeysTest, TabReachesTheRowsAndTheirButtonsAndEnterOpensTheDetail) {
  SetList(Variant::Array({Day(0, "Mon"), Meeting(1, "Stand-up"), Meeting(2, "Review")}));
  EXPECT_TRUE(user_.Find("SearchEdit")->HasFocus()) << "The window opens in its search box";
  // Enter depends on where the keyboard is: on the rows it opens the chosen one, on a button it
  // presses that button, as Space does. The second Up stays at 1 because only the day at 0 lies
  // above, and Shift+Tab leaves the rows without dropping the choice.
  Walk({
      {VK_TAB, false, kList, 1, {}},  // The first meeting, past its day.
      {VK_DOWN, false, kList, 2, {}},
      {VK_RETURN, false, kList, 2, {Sent(Action::kOpenRow, Row(2))}},
      {VK_TAB, false, kDetail, 2, {}},  // Only the chosen row shows its buttons.
      {VK_SPACE, false, kDetail, 2, {Sent(Action::kRowMenu, RowMenu(2, MenuId::kDetail))}},
      {VK_TAB, false, kDelete, 2, {}},
      {VK_RETURN, false, kDelete, 2, {Sent(Action::kRowMenu, RowMenu(2, MenuId::kDelete))}},
      {VK_UP, false, kList, 1, {}},  // From a row's button back to the rows.
      {VK_UP, false, kList, 1, {}},  // A day is no stop.
      {VK_TAB, true, "SearchEdit", 1, {}},
  });
}

// A click, even on a day, leaves no row chosen behind, also the one the keyboard chose.
TEST_F(MeetingHistoryKeysTest, AClickLeavesNoRowChosen) {
  SetList(Variant::Array({Day(0, "Mon"), Meeting(1, "Stand-up"), Meeting(2, "Review")}));
  const auto list = user_.Find<IOVListView>("MeetingHistoryListView");
  // The first round clicks the row that the keyboard has just chosen, the second one the day above
  // it.
  for (const wchar_t* row : {L"Stand-up", L"Mon"}) {
    // Starting from the search box, Down has to choose row 1 anew in each round. The empty list of
    // sent actions covers the clicks of the round before as well.
    Walk({{VK_DOWN, false, kList, 1, {}}});
    user_.Click(test::Text(row));
    EXPECT_EQ(list->GetSelectedIndex(), uikit::kNoItem) << row;
    // Returns the keyboard to the search box, where the next round's Down starts.
    user_.Click("SearchEdit");
  }
}

// Down takes the keyboard from the search box into what it found, as Tab does.
TEST_F(MeetingHistoryKeysTest, DownLeavesTheSearchBoxForTheRows) {
  SetList(Variant::Array({Day(0, "Mon"), Meeting(1, "Stand-up"), Meeting(2, "Review")}));
  ASSERT_TRUE(user_.Find("SearchEdit")->HasFocus());
  // The first Down only enters the rows and chooses the first meeting; it takes a second one to
  // move on to row 2.
  Walk({
      {VK_DOWN, false, kList, 1, {}},
      {VK_DOWN, false, kList, 2, {}},
      {VK_RETURN, false, kList, 2, {Sent(Action::kOpenRow, Row(2))}},
  });
}

TEST_F(MeetingHistoryKeysTest, ManageTakesTheKeyboardToTheRowsWhereSpaceAndEnterTickThem) {
  SetList(Variant::Array({Day(0, "Mon"), Meeting(1, "Stand-up"), Meeting(2, "Review")}));
  // Back from the search over the title bar's buttons, and round to the bar at the foot.
  Walk({
      {VK_TAB, true, "closebutton", uikit::kNoItem, {}},
      {VK_TAB, true, "maximizebutton", uikit::kNoItem, {}},
      {VK_TAB, true, "minimizebutton", uikit::kNoItem, {}},
      {VK_TAB, true, "ManagerBtn", uikit::kNoItem, {}},
      {VK_SPACE, false, kList, 1, {Sent(Action::kToggleEdit)}},
  });
  // Plays the model's part. Space on ManagerBtn sent kToggleEdit and moved the keyboard, but the
  // mode itself begins with this list.
  SetList(Variant::Array({Day(0, "Mon"), Meeting(1, "Stand-up"), Meeting(2, "Review")}),
          /*edit=*/true);
  EXPECT_FALSE(user_.IsShown(kDetail));
  // With edit mode on, Up from row 1 does reach the day at 0, where it would otherwise stay at 1.
  // Space and Enter both tick here, so Enter opens no detail.
  Walk({
      {VK_SPACE, false, kList, 1, {Sent(Action::kToggleRow, Row(1))}},
      {VK_UP, false, kList, 0, {}},  // A day ticks its meetings.
      {VK_RETURN, false, kList, 0, {Sent(Action::kToggleRow, Row(0))}},
      {VK_DOWN, false, kList, 1, {}},
      {VK_DOWN, false, kList, 2, {}},
      {VK_TAB, false, "DeleteAllBtn", 2, {}},
  });
  // Once a row is ticked, Delete takes Enter; the model ends edit mode without the first row.
  model_->Publish(
      Property::kMeetingList,
      Variant::Object({{kMeetingList, Variant::Array({Day(0, "Mon"), Meeting(1, "Stand-up"),
                                                      Meeting(2, "Review")})},
                       {kIsEdit, true},
                       {kDeleteEnable, true},
                       {kDeleteText, "Delete (1)"}}));
  user_.RunUntilIdle();
  // Tab passes from CancelBtn to Delete because the list just published enabled it, and the choice
  // in the list stays at 2 all the while.
  Walk({
      {VK_TAB, false, "CancelBtn", 2, {}},
      {VK_TAB, false, "OperationFrame/DeleteBtn", 2, {}},
      {VK_RETURN, false, "OperationFrame/DeleteBtn", 2, {Sent(Action::kDelete)}},
  });
  // "Stand-up" is gone and "Review" has moved from 2 to 1. The choice was at 2, which is now the
  // header of "Tue", and outside edit mode a day cannot be chosen.
  SetList(Variant::Array({Day(0, "Mon"), Meeting(1, "Review"), Day(2, "Tue")}));
  // The Delete button that had the keyboard belongs to edit mode, so when the mode ends the focus
  // passes to the button that opens it.
  EXPECT_TRUE(user_.Find("ManagerBtn")->HasFocus()) << "The keyboard stays on the bar";
  EXPECT_EQ(user_.Find<IOVListView>("MeetingHistoryListView")->GetSelectedIndex(), uikit::kNoItem)
      << "A choice that fell on a day's header is dropped";
}

TEST_F(MeetingHistoryKeysTest, EscapeLeavesEditModeBeforeItClosesTheWindow) {
  const Variant rows = Variant::Array({Day(0, "Mon"), Meeting(1, "Stand-up")});
  SetList(rows, /*edit=*/true);
  // The Escape step expects the mode still to be on as far as the list goes: the key sends the
  // request and keeps focus and choice in place.
  Walk({
      {VK_TAB, false, kList, 0, {}},  // In edit mode a day is a stop: it ticks its meetings.
      {VK_ESCAPE, false, kList, 0, {Sent(Action::kToggleEdit)}},
  });
  EXPECT_TRUE(user_.IsShown("MeetingHistoryWnd")) << "Escape only left edit mode";
  // The same rows without edit are the model's answer. Only now does Escape find no mode to leave
  // and close the window.
  SetList(rows);
  user_.Press(VK_ESCAPE);
  user_.RunUntilIdle();
  EXPECT_FALSE(user_.IsShown("MeetingHistoryWnd"));
}

}  // namespace
