/*
 * Drives the window that lists a recurring meeting's dates, with a recording model behind it and
 * recording pages around it. The fixture shows the window; a test then publishes properties on the
 * model, acts through the driver as a user would, and compares the actions that reached the model.
 * Taking the actions empties the record, so a test often takes once just before the step that it
 * checks. Navigation runs the other way: the model sends a command, and the recording pages keep
 * the parameters that the view passed on.
 */
#include "ui/schedule/period/peroid_meeting_info_view.h"

#include <gmock/gmock.h>

#include "contract/pages.h"
#include "contract/period_meeting.h"
#include "hv/text.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"

namespace {

using namespace contract::period_meeting;
namespace page = contract::page;
using framework::Variant;
using test::Sent;
using test::Text;
using testing::ElementsAre;
using testing::IsEmpty;

// The top byte is the alpha. The colour test expects the text "#FF0000" to arrive as 0xFFFF0000,
// so fully opaque.
constexpr hv::Color kRed = 0xFFFF0000;
constexpr hv::Color kWhite = 0xFFFFFFFF;

Variant Header(const char* title) {
  return Variant::Object({{kType, kHeaderRow}, {kTitle, title}, {kSubtitle, "3 meetings"}});
}

// Equal arguments build equal rows, so a test can compare what the model received with a fresh
// Date(...). The id is text, while the series' kMeetingId is the number 41. Rows share the id "41"
// unless a test that must tell them apart passes another.
Variant Date(const char* day, const char* color = "", const char* id = "41") {
  return Variant::Object({{kType, 1},
                          {kDateText, day},
                          {kWeekDateText, "Monday"},
                          {kTimeText, "09:30–09:45"},
                          {kStateText, "Next"},
                          {kStateTextColor, color},
                          {kPeriodId, id}});
}

// An entry's title carries its action number, so that a test can click it by text: action 5
// becomes "Entry 5". Action 6 alone is marked destructive.
Variant MenuOf(std::initializer_list<int> actions) {
  auto menu = Variant::Array();
  for (const int action : actions) {
    menu.Append(Variant::Object({{kAction, action},
                                 {kTitle, "Entry " + std::to_string(action)},
                                 {kDestructive, action == 6}}));
  }
  return menu;
}

// Each test starts with the window open for series 41.
class PeroidMeetingInfoViewTest : public testing::Test {
 protected:
  PeroidMeetingInfoViewTest() {
    // The routes come first, because Show calls the page by its name.
    RegisterMainRoutes();
    Show(Variant::Object({{kMeetingInfo, Variant::Object({{kMeetingId, 41}})}}));
  }
  // The body of the destructor runs before the members go, so the window closes while the runtime,
  // the pages and the driver still exist.
  ~PeroidMeetingInfoViewTest() override {
    CallPage(page::kPeriodMeetingList, contract::command::kClose);
  }

  void Show(Variant params) {
    CallPage(page::kPeriodMeetingList, contract::command::kShow, std::move(params));
    user_.WaitUntilShown("PeriodMeetingInfoWnd");
    // A show brings a new model, so the pointer is read again each time, and not before the window
    // is there.
    model_ = runtime_.Model(kModelId);
  }

  void List(Variant rows) {
    model_->Publish(Property::kDates, std::move(rows));
    // The rows can be looked up once the pending work is done; without this a test could still see
    // the list before.
    user_.RunUntilIdle();
  }

  hv::Color StateColor() { return user_.Find<IHVStatic>("peroidlistview/state")->GetTextColor(); }

  // Opens the first date's menu, which the model fills with `menu`, and chooses `entry`.
  void Choose(Variant menu, std::wstring_view entry) {
    // The menu is published from within the answer to kPrepare, so the handler must be in place
    // before the click that asks for it.
    model_->WhenAction(Action::kPrepare,
                       [this, menu](Variant&) { model_->Publish(Property::kMoreMenu, menu); });
    // The button is hidden until the pointer is on the row. The list must therefore hold a date
    // "8/3".
    user_.Hover(Text(L"8/3"));
    user_.Click("moreBtn");
    user_.Click(Text(entry));
    // The open menu runs a modal loop. Once that has ended, the actions of the choice can be
    // checked.
    user_.WaitUntil([&] { return !user_.IsInModalLoop(); });
  }

  // Declared first, so it is built before the other members and destroyed after them.
  test::RecordingAppRuntime runtime_;
  // Calls to these pages are kept for LastParams and Take.
  test::RecordingPages pages_{page::kSchedule, page::kInMeeting, page::kJoin};
  // The model of the latest Show; a test that needs an earlier one keeps its own pointer.
  test::RecordingRuntime::ModelPtr model_;
  test::Driver user_;
};

TEST_F(PeroidMeetingInfoViewTest, ShowsTheSeriesThatTheModelDescribes) {
  // The view unwraps the parameter: kOpen carries the object found under kMeetingInfo, not the
  // whole of the params.
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kOpen, Variant::Object({{kMeetingId, 41}}))));
  model_->Publish(Property::kTitle, "Recurring meeting");
  model_->Publish(Property::kButtonTexts, Variant::Object({{kJoinButtonText, "Join"},
                                                           {kModifyButtonText, "Modify"},
                                                           {kCancelButtonText, "Cancel"}}));
  // The info hides the cancel button and says nothing of the modify button, which therefore stays
  // visible.
  model_->Publish(Property::kSeriesInfo, Variant::Object({{kSubject, "Stand-up"},
                                                          {kRecurringRuleText, "Every day"},
                                                          {kUntilRuleText, "7 meetings"},
                                                          {kCancelButtonHidden, true}}));
  user_.RunUntilIdle();
  EXPECT_EQ(user_.TextOf("title"), L"Recurring meeting");
  EXPECT_EQ(user_.TextOf("MeetingTitle"), L"Stand-up");
  EXPECT_EQ(user_.TextOf("MeetingInfo"), L"Every day");
  EXPECT_EQ(user_.TextOf("MeetingInfoRepeat"), L"7 meetings");
  EXPECT_EQ(user_.TextOf("JoinButton"), L"Join");
  EXPECT_TRUE(user_.IsShown("ModifyButton"));
  EXPECT_FALSE(user_.IsShown("CancelButton"));
}

TEST_F(PeroidMeetingInfoViewTest, AShowWithoutParamsOpensNothingInParticular) {
  model_->actions.Take();
  Show({});
  // The model is still told to open, but with no argument in place of the series object.
  EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(Action::kOpen)));
}

// The window before goes with its view and its model.
TEST_F(PeroidMeetingInfoViewTest, ASecondShowClosesTheFirstWindow) {
  // Both references are held across the second Show, so that the old model and the old window can
  // still be asked about their end.
  const auto first = model_;
  const ATL::CComPtr<IHVFrame> first_window = user_.Find("PeriodMeetingInfoWnd").Get();
  Show(Variant::Object({{kMeetingInfo, Variant::Object({{kMeetingId, 42}})}}));
  EXPECT_NE(model_, first);
  EXPECT_TRUE(first->released());
  // The runtime counts the released model too: one for each Show.
  EXPECT_EQ(runtime_.Models(kModelId).size(), 2u);
  EXPECT_TRUE(first_window->IsDestroyed());
}

TEST_F(PeroidMeetingInfoViewTest, HeaderRowsShowTheirTextsAndAnswerNothing) {
  List(Variant::Array({Header("August 2027"), Date("8/3")}));
  EXPECT_EQ(user_.TextOf("LValue"), L"August 2027");
  EXPECT_EQ(user_.TextOf("RValue"), L"3 meetings");
  model_->actions.Take();
  user_.DoubleClick(Text(L"August 2027"));
  EXPECT_THAT(model_->actions.Take(), IsEmpty());
  // The same gesture on a date does send its action, which shows that the silence of the header is
  // not a missed click.
  user_.DoubleClick(Text(L"8/3"));
  EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(Action::kOpenDate, Date("8/3"))));
}

// As on home's list, the row under the pointer is lit and offers its menu.
TEST_F(PeroidMeetingInfoViewTest, TheRowUnderThePointerIsLitAndShowsTheMoreButton) {
  List(Variant::Array({Date("8/3"), Date("8/10")}));
  // The lookup gives the first row, 8/3, and the same frame is asked for its background before,
  // during and after the hover.
  const auto row = user_.Find<IHVFrame>("PeroidMeetingItemFrame");
  ASSERT_TRUE(row);
  EXPECT_FALSE(user_.IsShown("moreBtn"));
  EXPECT_EQ(row->GetBackground(), nullptr);
  user_.Hover(Text(L"8/3"));
  EXPECT_TRUE(user_.IsShown("moreBtn"));
  EXPECT_NE(row->GetBackground(), nullptr);
  // This element lies outside the list, so the pointer leaves the row without entering another.
  user_.Hover("MeetingInfo");
  EXPECT_FALSE(user_.IsShown("moreBtn"));
  EXPECT_EQ(row->GetBackground(), nullptr);
}

// With the keyboard alone: Tab chooses the first date, the arrows another, Enter opens it, and
// Tab reaches its menu.
TEST_F(PeroidMeetingInfoViewTest, TheKeyboardChoosesADateAndOpensItOrItsMenu) {
  List(Variant::Array({Header("August 2027"), Date("8/3"), Date("8/10", "", "42")}));
  model_->WhenAction(Action::kPrepare,
                     [this](Variant&) { model_->Publish(Property::kMoreMenu, MenuOf({5})); });
  const test::Target rows = "peroidlistview/proxy_content_view";
  // The limit of ten turns a list that never gets the focus into a failed assertion instead of an
  // endless loop.
  for (int tab = 0; tab < 10 && !user_.Find(rows)->HasFocus(); ++tab) user_.Press(VK_TAB);
  ASSERT_TRUE(user_.Find(rows)->HasFocus());
  EXPECT_TRUE(user_.IsShown("moreBtn"));
  // The header was skipped, so 8/3 is the chosen row and one step down reaches 8/10, whose id "42"
  // tells the two apart.
  user_.Press(VK_DOWN);
  model_->actions.Take();
  user_.Press(VK_RETURN);
  EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(Action::kOpenDate, Date("8/10", "", "42"))));

  user_.Press(VK_TAB);
  ASSERT_TRUE(user_.Find("moreBtn")->HasFocus());
  user_.Press(VK_SPACE);
  user_.WaitUntilShown(Text(L"Entry 5"));
  // Down moves to the menu's single entry, and Enter then chooses it.
  user_.Press(VK_DOWN);
  user_.Press(VK_RETURN);
  user_.WaitUntil([&] { return !user_.IsInModalLoop(); });
  EXPECT_EQ(model_->actions.Last(Action::kDateCommand)[kPeriodItem], Date("8/10", "", "42"));
  EXPECT_TRUE(user_.Find("moreBtn")->HasFocus()) << "The focus comes back from the menu";
}

// The state's colour: the entry's, white for one that is no colour, and the skin's for none, also
// on a row that showed another date before.
TEST_F(PeroidMeetingInfoViewTest, TheStateTakesTheEntrysColourOrTheSkins) {
  List(Variant::Array({Date("8/3")}));
  const hv::Color skin = StateColor();
  // If the skin's own colour were red, the first case below would prove nothing.
  ASSERT_NE(skin, kRed);
  // The order matters: an empty colour follows once after red and once after white, so a row that
  // kept its last colour would fail. "#12" is too short and "red" has no number sign; both give
  // white.
  const struct {
    const char* color;
    hv::Color expected;
  } kCases[] = {{"#FF0000", kRed}, {"", skin}, {"#12", kWhite}, {"red", kWhite}, {"", skin}};
  for (const auto& [color, expected] : kCases) {
    List(Variant::Array({Date("8/3", color)}));
    EXPECT_EQ(StateColor(), expected) << color;
  }
}

TEST_F(PeroidMeetingInfoViewTest, TheEndOfTheListWaitsForTheNextList) {
  auto rows = Variant::Array();
  // Twenty rows are meant to overflow the view, so that the wheel has an end to reach.
  for (int day = 1; day <= 20; ++day) rows.Append(Date(("8/" + std::to_string(day)).c_str()));
  List(rows);
  model_->actions.Take();
  user_.Wheel("peroidlistview", -20);
  EXPECT_TRUE(user_.IsShown("LoadingPanel"));
  // One request is expected, however far the wheel turned.
  EXPECT_EQ(model_->actions.Count(Action::kLoadMore), 1);
  // The next list repeats the twenty rows and adds one; its arrival hides the loading panel.
  rows.Append(Date("8/21"));
  List(rows);
  EXPECT_FALSE(user_.IsShown("LoadingPanel"));
}

TEST_F(PeroidMeetingInfoViewTest, TheMoreMenuIsTheModelsAnswerForThatDate) {
  List(Variant::Array({Date("8/3")}));
  model_->actions.Take();
  Choose(MenuOf({5, 6}), L"Entry 6");
  // Choosing to cancel leaves the row in place: the view sends the command, and the rows change
  // when the model publishes others.
  EXPECT_TRUE(user_.Find<IHVStatic>(Text(L"8/3")));
  const auto sent = model_->actions.Take();
  // The size is asserted first because the lines below index into the list. The order is part of
  // the check: kPrepare, then the command, and kMenuShown last.
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0], Sent(Action::kPrepare, Variant::Object({{kMenuPeriodId, "41"}})));
  EXPECT_EQ(sent[1].id, static_cast<int>(Action::kDateCommand));
  EXPECT_EQ(sent[1].argument[kAction], static_cast<int>(Command::kCancel));
  EXPECT_EQ(sent[1].argument[kPeriodItem], Date("8/3"));
  EXPECT_EQ(sent[2], Sent(Action::kMenuShown));
}

// Each entry's action reaches the model as the command of its kind; an unknown one sends nothing.
TEST_F(PeroidMeetingInfoViewTest, EachMenuEntrySendsItsCommand) {
  // The actions 3 and 16 both mean join, and 7 stands for an action without a command.
  const struct {
    int action;
    std::optional<Command> sent;
  } kCases[] = {{3, Command::kJoin},   {16, Command::kJoin},  {4, Command::kDetails},
                {5, Command::kModify}, {6, Command::kCancel}, {7, std::nullopt}};
  List(Variant::Array({Date("8/3")}));
  for (const auto& [action, sent] : kCases) {
    // Clears the command of the case before, which would otherwise spoil the count of zero for
    // action 7.
    model_->actions.Take();
    Choose(MenuOf({action}), L"Entry " + std::to_wstring(action));
    if (!sent) {
      EXPECT_EQ(model_->actions.Count(Action::kDateCommand), 0) << action;
      continue;
    }
    const Variant command = model_->actions.Last(Action::kDateCommand);
    EXPECT_EQ(command[kAction], static_cast<int>(*sent)) << action;
    EXPECT_EQ(command[kMeetingItem], Date("8/3"));
    // The row has no kMeetingId of its own; the details command takes the text "41" from its
    // kPeriodId.
    if (sent == Command::kDetails) EXPECT_EQ(command[kMeetingId], "41");
  }
}

TEST_F(PeroidMeetingInfoViewTest, AMenuThatNeverCameIsEmpty) {
  // No handler answers kPrepare here, yet the menu opens, closes on Escape and still reports
  // kMenuShown.
  List(Variant::Array({Date("8/3")}));
  user_.Hover(Text(L"8/3"));
  user_.Click("moreBtn");
  user_.WaitUntilShown("PeroidMeetingItemMoreMenu");
  user_.Press(VK_ESCAPE);
  user_.WaitUntil([&] { return !user_.IsInModalLoop(); });
  EXPECT_EQ(model_->actions.Count(Action::kMenuShown), 1);
}

// The schedule form learns whether the series or one date of it is modified.
TEST_F(PeroidMeetingInfoViewTest, TheScheduleFormIsToldWhatIsModified) {
  const Variant item = Variant::Object({{kMeetingId, 41}});
  // The command is the same for both cases, so the difference in kModifyFrom has to come from what
  // the user chose beforehand.
  const auto navigate = [&] {
    model_->SendCommand(Property::kNavigate,
                        Variant::Object({{kScheme, page::kSchedule}, {kMeetingItem, item}}));
    user_.RunUntilIdle();
    return pages_.LastParams(page::kSchedule);
  };
  List(Variant::Array({Date("8/3")}));
  Choose(MenuOf({5}), L"Entry 5");
  Variant params = navigate();
  EXPECT_EQ(params[kModifyFrom], static_cast<int>(ModifyFrom::kDate));
  EXPECT_EQ(params[kModifyScene], 1);
  EXPECT_EQ(params[kMeetingId], 41);
  EXPECT_EQ(params[contract::param::kFromWhere], page::kPeriodMeetingList);

  model_->actions.Take();
  user_.Click("ModifyButton");
  // The button announces its origin through kPrepare before it sends kModify.
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kPrepare, Variant::Object({{kModifyFrom, 3}})),
                          Sent(Action::kModify)));
  EXPECT_EQ(navigate()[kModifyFrom], static_cast<int>(ModifyFrom::kSeries));
}

TEST_F(PeroidMeetingInfoViewTest, OpensThePagesThatTheModelNames) {
  const Variant item = Variant::Object({{kMeetingId, 41}, {"meeting_code", "482615370"}});
  const auto navigate = [&](std::string_view scheme) {
    model_->SendCommand(Property::kNavigate,
                        Variant::Object({{kScheme, scheme}, {kMeetingItem, item}}));
    user_.RunUntilIdle();
  };
  navigate(page::kInMeeting);
  Variant joined = item;
  // The meeting page gets the item itself with the origin added, not an object that wraps it.
  EXPECT_EQ(pages_.LastParams(page::kInMeeting),
            joined.Set(contract::param::kFromWhere, page::kPeriodMeetingList));
  navigate(page::kMeetingInfo);
  // kMeetingInfo leads to the schedule page, with the item nested, its id repeated beside it and
  // home's list named as the origin.
  EXPECT_EQ(
      pages_.LastParams(page::kSchedule),
      Variant::Object(
          {{kMeetingId, 41}, {kMeetingItem, item}, {contract::param::kFromWhere, "home_list"}}));
  navigate(page::kJoin);
  EXPECT_EQ(pages_.LastParams(page::kJoin)[kMeetingId], 41);
  // Empties the record, so that a page opened for the unknown scheme would be the one thing in it.
  pages_.Take();
  navigate("orvane://page/elsewhere");
  EXPECT_THAT(pages_.Take(), IsEmpty());
}

TEST_F(PeroidMeetingInfoViewTest, JoinHidesTheWindowFirst) {
  // Starts as true, so the test also fails if the handler never runs. The handler reads the
  // window's state at the moment when kJoin arrives.
  bool shown_when_sent = true;
  model_->WhenAction(Action::kJoin,
                     [&](Variant&) { shown_when_sent = user_.IsShown("PeriodMeetingInfoWnd"); });
  user_.Click("JoinButton");
  EXPECT_FALSE(shown_when_sent);
  EXPECT_EQ(model_->actions.Count(Action::kJoin), 1);
}

}  // namespace
