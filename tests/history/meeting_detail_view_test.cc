/*
 * Tests the detail window against a recorded model: the test publishes properties and commands as
 * the model would, then checks what the window shows and which actions its clicks send back. The
 * helpers at the top build the rows, one for each kind of cell, and also serve as the expected
 * parameters, because the view returns the row or entry that was clicked. The fixture opens the
 * window for meeting 7, so a first kShown is recorded before a test begins; tests either expect it
 * or discard it with Take.
 */
#include "ui/history/meeting_detail_view.h"

#include <gmock/gmock.h>

#include "basalt/timer.h"
#include "contract/meeting_detail.h"
#include "contract/pages.h"
#include "hv/animation.h"
#include "hv/dpi.h"
#include "pages/controller_manager.h"
#include "support/gui/clipboard.h"
#include "support/gui/driver.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"

namespace {

using namespace contract::meeting_detail;
namespace sub = contract::meeting_detail_sub;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;

// kId chooses how the value is drawn: 0 gives one that can be clicked, kGreenValue one that can't.
Variant KeyValue(const char* key, const char* value, bool green = false) {
  return Variant::Object({{kCellType, CellType::kKeyValue},
                          {kTitle, key},
                          {kContent, value},
                          {kId, green ? kGreenValue : 0}});
}

Variant Split() { return Variant::Object({{kCellType, CellType::kSplit}}); }

// Keys in `buttons` are set last, so they add to the row or replace what it has under the same
// key.
Variant SubRow(const char* name, Variant buttons = Variant::Object()) {
  Variant row = Variant::Object({{kCellType, CellType::kSubRow}, {kTitle, name}, {kDesc, "Host"}});
  for (const auto& [key, value] : buttons.Members()) row.Set(key.AsStr(), value);
  return row;
}

// A click sends back the whole entry and not just its text, so tests call this again with the same
// text to get the expected parameter.
Variant Entry(const char* text) {
  return Variant::Object({{kText, text}, {kColor, "#006FFF"}, {kEnabled, true}});
}

// With `has_more` false, "More" is a button like "Open"; with true it opens a menu of the three
// further entries.
Variant ActionsRow(bool has_more) {
  return Variant::Object(
      {{kCellType, CellType::kActions},
       {kTitle, "Documents"},
       {kDesc, "Agenda"},
       {kActionItems, Variant::Array({Entry("Open"), Entry("More")})},
       {kHasMoreActions, has_more},
       {kMoreActionItems, Variant::Array({Entry("Copy"), Entry("Mail"), Entry("Print")})}});
}

Variant ButtonRow() {
  return Variant::Object({{kCellType, CellType::kButton},
                          {kTitle, "Chat record"},
                          {kDesc, "Messages"},
                          {kContent, "View"},
                          {kColor, "#006FFF"},
                          {kEnable, true}});
}

// Makes the parameter that the view sends for a click. The row is taken by value, so the one that
// the caller published stays as it was.
Variant WithOperateId(Variant row, Variant id) {
  row.Set(kOperateId, std::move(id));
  return row;
}

class MeetingDetailViewTest : public testing::Test {
 protected:
  MeetingDetailViewTest() {
    RegisterMainRoutes();
    Open(Variant::Object({{kMeetingId, "7"}}));
  }
  ~MeetingDetailViewTest() override {
    CallPage(contract::page::kMeetingDetail, contract::command::kClose);
  }

  void Open(Variant params) {
    CallPage(contract::page::kMeetingDetail, contract::command::kShow, std::move(params));
    user_.WaitUntilShown("MeetingDetailWnd");
  }

  // Runs what is pending after the publication, so that the new rows are laid out before a test
  // measures or clicks them.
  void SetRows(Variant rows) {
    model_->Publish(Property::kRows, std::move(rows));
    user_.RunUntilIdle();
  }

  // A row outside the visible part has no item. The failure is then recorded and an empty
  // rectangle returned, so the test goes on without using a null pointer.
  RECT RowRect(int index) {
    IHVFrame* const row = user_.Find<IOVListView>("ListView")->GetVisibleItem(index);
    if (!row) ADD_FAILURE() << "Row " << index << " is not shown";
    return row ? row->GetRect() : RECT{};
  }

  // Comes before model_, which is taken from it. Members are built before the constructor's body
  // opens the window, so the first kShown is recorded too.
  test::RecordingAppRuntime runtime_;
  test::RecordingPages pages_{contract::page::kChatRecord, contract::page::kVoteList,
                              contract::page::kInMeeting};
  const test::RecordingRuntime::ModelPtr model_ = runtime_.Model(kModelId);
  test::Driver user_;
};

TEST_F(MeetingDetailViewTest, EachShowIsToldToTheModelAndClosesTheRecordsPages) {
  // The window is still open for meeting 7 here; showing it again must count as a new show, with
  // its own action and its own closing of both pages.
  Open(Variant::Object({{kMeetingId, "8"}}));
  EXPECT_THAT(model_->do_actions.Take(),
              ElementsAre(Sent(Action::kShown, Variant::Object({{kMeetingId, "7"}})),
                          Sent(Action::kShown, Variant::Object({{kMeetingId, "8"}}))));
  using Command = test::RecordingPages::Command;
  EXPECT_THAT(pages_.Take(), ElementsAre(Command{contract::page::kChatRecord, "close"},
                                         Command{contract::page::kVoteList, "close"},
                                         Command{contract::page::kChatRecord, "close"},
                                         Command{contract::page::kVoteList, "close"}));
}

TEST_F(MeetingDetailViewTest, OnlySubRowsHaveAGapBelowThem) {
  SetRows(Variant::Array({KeyValue("State", "Running", /*green=*/true), Split(), SubRow("Ana"),
                          KeyValue("Code", "100 200 300")}));
  EXPECT_EQ(user_.TextOf("DetailItemGreenValue"), L"Running");
  EXPECT_EQ(RowRect(1).top, RowRect(0).bottom);
  EXPECT_EQ(RowRect(2).top, RowRect(1).bottom);
  // Row 2 is the sub row. The 18 is scaled to the screen's resolution, as the rows' rectangles
  // are.
  EXPECT_EQ(RowRect(3).top - RowRect(2).bottom, hv::dpi::Scaled(18));
}

TEST_F(MeetingDetailViewTest, APlainValueAndAOneButtonRowSendTheRow) {
  const Variant green = KeyValue("State", "Running", /*green=*/true);
  const Variant plain = KeyValue("Code", "100 200 300");
  SetRows(Variant::Array({green, plain, ButtonRow()}));
  EXPECT_FALSE(user_.IsShown("DetailItemValue/Running")) << "A green value is no button";
  user_.Click(test::Text(L"100 200 300"));
  user_.Click(test::Text(L"View"));
  // The value and the button send their row with an operate id of 1, in the order of the clicks.
  EXPECT_THAT(model_->do_actions.Take(),
              ElementsAre(Sent(Action::kShown, Variant::Object({{kMeetingId, "7"}})),
                          Sent(Action::kOpenRow, WithOperateId(plain, 1)),
                          Sent(Action::kOpenRow, WithOperateId(ButtonRow(), 1))));
}

// "None" is only read: no stop of Tab, and no click, unlike a value that a click copies.
TEST_F(MeetingDetailViewTest, ANoneValueIsPlainTextThatTabAndClicksPassOver) {
  Variant none = KeyValue("Votes", "None");
  none.Set(kId, kPlainValue);
  SetRows(Variant::Array({KeyValue("Code", "100 200 300"), none, ButtonRow()}));
  user_.Click(test::Text(L"None"));
  // Besides copying, this click leaves the focus on the code's value, from where Tab goes on
  // below.
  user_.Click(test::Text(L"100 200 300"));
  // Drops what was sent so far, so that the last check covers the Tab and the second click on
  // "None".
  model_->do_actions.Take();
  user_.Press(VK_TAB);
  // The button is two rows below the code; reaching it with one Tab shows that "None" in between
  // was passed over.
  EXPECT_TRUE(user_.Find(test::Text(L"View"))->ShowsKeyboardFocus());
  user_.Click(test::Text(L"None"));
  EXPECT_THAT(model_->do_actions.Take(), IsEmpty());
}

struct ActionCase {
  bool has_more;
  const wchar_t* first_click;
  const wchar_t* menu_choice;  // Null: no menu opens.
  const char* sent;            // The text of the entry that the model gets.
};

class MeetingDetailActionTest : public MeetingDetailViewTest,
                                public testing::WithParamInterface<ActionCase> {};

TEST_P(MeetingDetailActionTest, AnActionRowSendsTheChosenEntry) {
  const ActionCase& c = GetParam();
  SetRows(Variant::Array({ActionsRow(c.has_more)}));
  // Discards the kShown from the fixture, so that the chosen entry is the one action left.
  model_->do_actions.Take();
  user_.Click(test::Text(c.first_click));
  if (c.menu_choice) user_.Click(test::Text(c.menu_choice));
  EXPECT_THAT(model_->do_actions.Take(), ElementsAre(Sent(Action::kRowAction, Entry(c.sent))));
}

// In the third case the click on "More" opens the menu and sends nothing; the click on "Print"
// sends that entry. In the second there is no menu and "More" itself is sent.
INSTANTIATE_TEST_SUITE_P(Cases, MeetingDetailActionTest,
                         testing::Values(ActionCase{false, L"Open", nullptr, "Open"},
                                         ActionCase{false, L"More", nullptr, "More"},
                                         ActionCase{true, L"More", L"Print", "Print"},
                                         ActionCase{true, L"More", L"Copy", "Copy"}));

TEST_F(MeetingDetailViewTest, ASubRowsButtonsGoToItsOwnModel) {
  // The row describes three buttons: "Copy" with action 3, one without text, which stays hidden,
  // and "Mail" with action 7. It has no kShowIcon, so there is no icon either.
  const Variant row =
      SubRow("abcdefghijklmnopqrstuvwxyz1234", Variant::Object({{sub::kContent, "Copy"},
                                                                {sub::kEnable, true},
                                                                {sub::kActionType, 3},
                                                                {sub::kContent1, ""},
                                                                {sub::kContent2, "Mail"},
                                                                {sub::kEnable2, true},
                                                                {sub::kActionType2, 7}}));
  SetRows(Variant::Array({row}));
  // The name has 30 characters, of which the first 23, up to "w", are shown before the dots.
  EXPECT_EQ(user_.TextOf("SubListItemName"), L"abcdefghijklmnopqrstuvw...");
  EXPECT_FALSE(user_.IsShown("SubListItemOperation1"));
  EXPECT_FALSE(user_.IsShown("TranscodeIcon"));
  user_.Click("SubListItemOperation2");
  const auto sub_model = runtime_.Model(sub::kModelId);
  // The row is sent with its full name, not the shortened one, and with the action type of the
  // clicked button, 7, as its operate id.
  EXPECT_THAT(sub_model->do_actions.Take(),
              ElementsAre(Sent(sub::Action::kOperation, WithOperateId(row, 7))));

  const Variant renamed =
      SubRow("Ana", Variant::Object({{sub::kContent, "Copy"}, {sub::kEnable, true}}));
  // Replaces the row in the open window. The click must send the new one: neither the old name nor
  // its action type 3 may linger.
  SetRows(Variant::Array({renamed}));
  user_.Click("SubListItemOperation");
  EXPECT_THAT(sub_model->do_actions.Take(),
              ElementsAre(Sent(sub::Action::kOperation, WithOperateId(renamed, {}))))
      << "A row without the button's action type sends a null id";
  EXPECT_EQ(model_->do_actions.Count(Action::kOpenRow), 0);
}

TEST_F(MeetingDetailViewTest, ASubRowsIconShowsItsTipAndLeavesTheKeysWithTheWindow) {
  SetRows(Variant::Array({SubRow(
      "Ana", Variant::Object({{sub::kShowIcon, true}, {sub::kWarningTip, "Not transcoded"}}))}));
  const HWND detail = user_.Find("MeetingDetailWnd")->GetHwnd();
  // Makes sure that the window has the focus to begin with; otherwise the same checks with the
  // bubble open and after it is gone would prove nothing.
  ASSERT_EQ(GetForegroundWindow(), detail);
  user_.Hover("TranscodeIcon");
  user_.WaitForText("TipsBubble/Content", L"Not transcoded");
  EXPECT_EQ(GetForegroundWindow(), detail);
  user_.MoveAway();
  user_.WaitUntilGone("TipsBubble");
  EXPECT_EQ(GetForegroundWindow(), detail);
}

TEST_F(MeetingDetailViewTest, AnIconAtTheTopOfTheScreenHasItsTipBelowIt) {
  const basalt::ManualClock clock;
  SetRows(Variant::Array({SubRow(
      "Ana", Variant::Object({{sub::kShowIcon, true}, {sub::kWarningTip, "Not transcoded"}}))}));
  const auto window = user_.Find("MeetingDetailWnd");
  const RECT at = window->GetScreenRect();
  // Moves the window so that the icon's top is 10 pixels below the screen's. With the window at
  // 200 and the icon at 350, the new top is 200 - 350 + 10 = -140, and the icon, 150 further down,
  // lands at 10.
  window->SetPosition({at.left, at.top - user_.Find("TranscodeIcon")->GetScreenRect().top + 10});
  user_.Hover("TranscodeIcon");
  user_.WaitUntilShown("TipsBubbleUp");
  // Read again, as the move has changed the icon's place on the screen.
  const RECT icon = user_.Find("TranscodeIcon")->GetScreenRect();
  EXPECT_GE(user_.Find("TipsBubbleArrow")->GetScreenRect().top, icon.bottom);
  // Goes 20 ms past the end of the animation, to see that the bubble stays once it has finished.
  user_.Advance(hv::kAnimationDurationMs + 20);
  EXPECT_TRUE(user_.IsShown("TipsBubbleUp"));
}

TEST(MeetingDetailSubName, IsCutWhereItReachesItsWidth) {
  // Capital letters take more room: 23 of "a" fit but just 12 of "A". One letter more and the name
  // is cut back to what fits, with the three dots added on top of that.
  const struct {
    std::wstring name;
    std::wstring shown;
  } cases[] = {
      {std::wstring(23, L'a'), std::wstring(23, L'a')},
      {std::wstring(24, L'a'), std::wstring(23, L'a') + L"..."},
      {std::wstring(12, L'A'), std::wstring(12, L'A')},
      {std::wstring(13, L'A'), std::wstring(12, L'A') + L"..."},
      {L"", L""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(meeting_detail::ShortenedSubName(c.name), c.shown) << c.name;
  }
}

// When both buttons are shown, `text` is null and isn't read.
struct StateCase {
  MeetingState state;
  bool normal_shown;
  bool high_shown;
  const wchar_t* text;  // Of the button that is shown alone.
};

class MeetingDetailStateTest : public MeetingDetailViewTest,
                               public testing::WithParamInterface<StateCase> {};

TEST_P(MeetingDetailStateTest, TheStateChoosesTheJoinOrEndButton) {
  const StateCase& c = GetParam();
  // kEnable is true in each case, yet the normal button is expected to be disabled: its state
  // decides, not this flag.
  model_->Publish(
      Property::kMeetingState,
      Variant::Object({{kMeetingStateKey, c.state}, {kAllText, "Join meeting"}, {kEnable, true}}));
  user_.RunUntilIdle();
  EXPECT_EQ(user_.IsShown("JoinEndNormalBtn"), c.normal_shown);
  EXPECT_EQ(user_.IsShown("JoinEndHighBtn"), c.high_shown);
  if (c.normal_shown != c.high_shown) {
    const char* shown = c.high_shown ? "JoinEndHighBtn" : "JoinEndNormalBtn";
    EXPECT_EQ(user_.TextOf(shown), c.text);
    EXPECT_EQ(user_.Find(shown)->IsEnabled(), c.high_shown);
  }
}

// An unknown state hides neither button, which is why the last case has both.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeetingDetailStateTest,
    testing::Values(StateCase{MeetingState::kRunning, false, true, L"Join meeting"},
                    StateCase{MeetingState::kEnded, true, false, L"Join meeting"},
                    StateCase{MeetingState::kCancelled, true, false, L"Join meeting"},
                    StateCase{MeetingState::kUnknown, true, true, nullptr}));

TEST_F(MeetingDetailViewTest, TheModelCopiesEntersAndNamesTheWindow) {
  // The title and the subject are published as lasting properties, whereas copying and entering
  // are sent as commands.
  model_->Publish(Property::kViewTitle, Variant::Object({{kViewTitle, "Details"}}));
  model_->Publish(Property::kSubject, "Weekly sync");
  model_->SendCommand(Property::kCopyText, "100 200 300");
  model_->SendCommand(Property::kEnterMeeting, Variant::Object({{kMeetingId, "1"}}));
  user_.RunUntilIdle();
  EXPECT_EQ(user_.TextOf("MeetingDetailWnd/title"), L"Details");
  EXPECT_EQ(user_.TextOf("Subject"), L"Weekly sync");
  EXPECT_EQ(test::ClipboardText(), L"100 200 300");
  // The view hands the parameters on to the meeting's page unchanged.
  EXPECT_EQ(pages_.LastParams(contract::page::kInMeeting), Variant::Object({{kMeetingId, "1"}}));

  model_->do_actions.Take();
  // There is no kEnable this time, and the button must take the click all the same.
  model_->Publish(
      Property::kMeetingState,
      Variant::Object({{kMeetingStateKey, MeetingState::kRunning}, {kAllText, "Join"}}));
  user_.RunUntilIdle();
  user_.Click("JoinEndHighBtn");
  EXPECT_THAT(model_->do_actions.Take(), ElementsAre(Sent(Action::kJoinOrEnd)));
}

}  // namespace
