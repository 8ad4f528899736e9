/*
 * Tests the join window alone, against a model that records. A test plays the model by entering
 * states, publishing properties and sending commands, plays the user through the driver, and then
 * compares the actions that the view sent. Taking the actions empties the record, so what a
 * comparison covers depends on where the last Take stands.
 */
#include "ui/premeeting/join/join_meeting_view.h"

#include <gmock/gmock.h>

#include "contract/join_meeting.h"
#include "contract/password_dialog.h"
#include "support/gui/driver.h"
#include "support/runtime/recording_runtime.h"

namespace {

using namespace contract::join_meeting;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;

class JoinMeetingViewTest : public testing::Test {
 protected:
  void SetUp() override {
    // Set before the view is made, so that its question finds an answer whenever it comes; the
    // name turns up later in the join of an accepted code.
    model_->WhenAction(Action::kQueryNickname,
                       [](Variant& answer) { answer.Set(kCustomNickname, "Ada"); });
    view_ = MakeView<JoinMeetingView>(model_);
    view_->Init({}, nullptr);
    view_->Show({});
    // Drops what opening the window sent, so the tests that compare the whole record see their own
    // steps only.
    model_->actions.Take();
  }

  // Plays the model's answer to a code. The flag decides what the view does next: join at once, or
  // wait for a password.
  void AcceptCode(bool needs_password) {
    const auto item = Variant::Object({{kSubject, "Review"}, {kNeedsPassword, needs_password}});
    model_->EnterState(State::kCodeAccepted, Variant::Object({{kMeetingItem, item}}));
  }

  // Rows count from 0, so three rows run from "Meeting 0" with 100 200 300 to "Meeting 2" with 100
  // 200 302.
  void PublishHistory(int count) {
    auto rows = Variant::Array();
    for (int i = 0; i < count; ++i) {
      rows.Append(Variant::Object({{kSubject, "Meeting " + std::to_string(i)},
                                   {kMeetingCode, "100 200 30" + std::to_string(i)}}));
    }
    model_->Publish(Property::kHistory, rows);
  }

  bool CanJoin() { return user_.Find("JoinBtn")->IsEnabled(); }

  test::RecordingAppRuntime runtime_;
  // Comes from runtime_, which must be declared first.
  const std::shared_ptr<test::RecordingViewModel> model_ = runtime_.Model(kModelId);
  ViewHolder<JoinMeetingView> view_;
  test::Driver user_;
};

TEST_F(JoinMeetingViewTest, TheNinthDigitLightsJoinAndEnterSendsTheForm) {
  // The letter is dropped, which leaves eight digits, and Enter at the end must send nothing
  // because Join is still off.
  user_.Type(L"12a345678\n");
  EXPECT_EQ(user_.TextOf("MeetingCodeEdit"), L"123  456  78");
  EXPECT_FALSE(CanJoin());
  EXPECT_EQ(model_->actions.Count(Action::kCheckCode), 0);

  // Only the 9 is taken as the ninth digit; the 0 would be a tenth and does not appear in the code
  // sent below.
  user_.Type(L"90");
  user_.Click("CameraCheckBtn");
  user_.Fill("Edit", L"Grace\n");
  // The code goes out without the blanks shown in the field, and the typed name replaces the one
  // the model offered.
  EXPECT_EQ(model_->actions.Last(Action::kCheckCode), Variant::Object({{kMeetingCode, "123456789"},
                                                                       {kNoAudio, false},
                                                                       {kCameraOn, true},
                                                                       {kNickname, "Grace"}}));

  // One in all: neither the early Enter nor a second sending is in the record.
  EXPECT_EQ(model_->actions.Count(Action::kCheckCode), 1);

  // On a check box, Enter joins as well, and only Space ticks it.
  user_.Find("CameraCheckBtn")->SetFocus();
  user_.Press(VK_RETURN);
  EXPECT_EQ(model_->actions.Count(Action::kCheckCode), 2);
  EXPECT_EQ(model_->actions.Last(Action::kCheckCode)[kCameraOn], true);
  user_.Press(VK_SPACE);
  EXPECT_EQ(model_->actions.Count(Action::kCheckCode), 2);
  EXPECT_FALSE(user_.Find<IHVCheckButton>("CameraCheckBtn")->IsChecked());

  user_.Click("ClearMeetingCodeBtn");
  EXPECT_FALSE(user_.IsShown("ClearMeetingCodeBtn"));
  EXPECT_FALSE(CanJoin());
}

TEST_F(JoinMeetingViewTest, ARejectedCodeKeepsJoinOffUntilItChanges) {
  // Nine digits would light Join by their number alone, so the rejection is what keeps it off.
  user_.Type(L"123456789");
  model_->EnterState(State::kJoining);
  EXPECT_TRUE(user_.IsShown("waitingFrame"));
  model_->EnterState(State::kJoinEnded);
  model_->EnterState(State::kCodeRejected);
  EXPECT_FALSE(CanJoin());

  // The code becomes 123456780: again nine digits, but no longer the rejected ones.
  user_.Press(VK_BACK);
  user_.Type(L"0");
  EXPECT_TRUE(CanJoin());
}

TEST_F(JoinMeetingViewTest, AnAcceptedCodeIsJoinedUnlessTheNetworkIsDown) {
  AcceptCode(/*needs_password=*/false);
  // Without a password the join follows the accepted state directly, with no further step by the
  // user.
  const Variant sent = model_->actions.Last(Action::kJoin);
  EXPECT_EQ(sent[kSubject], "Review");
  EXPECT_EQ(sent[kNickname], "Ada");

  // Replaces the answer for the second round only; the count below stays at the one join sent
  // while connected.
  model_->WhenAction(Action::kQueryConnection,
                     [](Variant& answer) { answer.Set(kIsConnected, false); });
  AcceptCode(/*needs_password=*/false);
  user_.WaitUntilShown("ToastContent");
  EXPECT_EQ(model_->actions.Count(Action::kJoin), 1);
}

TEST_F(JoinMeetingViewTest, AProtectedMeetingIsJoinedWithTheFilteredPassword) {
  namespace dialog = contract::password_dialog;
  // The pattern names the characters to remove, not those to keep.
  const auto describe = [](const char* pattern) {
    return Variant::Object(
        {{dialog::kVisible, true}, {dialog::kPositiveEnabled, true}, {dialog::kPattern, pattern}});
  };
  AcceptCode(/*needs_password=*/true);
  model_->SendCommand(Property::kPasswordDialog, describe("[^0-9]"));
  // While the dialog is open the join window takes no input, and nothing is joined yet.
  EXPECT_FALSE(IsWindowEnabled(view_->window()->GetHwnd()));
  EXPECT_EQ(model_->actions.Count(Action::kJoin), 0);

  // "[^0-9]" removes the x, so 24 remains.
  user_.Fill("PasswordInputDialog/PasswordEdit", L"2x4");
  // A pattern that cannot be read filters nothing: the y typed next is kept, and so is the 24 from
  // before, which makes "24y".
  model_->SendCommand(Property::kPasswordDialog, describe("[malformed"));
  user_.Type(L"y\n");
  EXPECT_EQ(model_->actions.Last(Action::kJoin)[kPassword], "24y");

  // Hiding the dialog must give the join window its input back.
  model_->SendCommand(Property::kPasswordDialog, Variant::Object({{dialog::kVisible, false}}));
  EXPECT_TRUE(IsWindowEnabled(view_->window()->GetHwnd()));
}

TEST_F(JoinMeetingViewTest, TheHistoryOpensUnderTheEditAndReportsHowItCloses) {
  PublishHistory(3);
  user_.Click("historyBtn");
  const RECT edit = user_.Find("MeetingCodeEdit")->GetScreenRect();
  // The 7 is taken off on both axes and the 2 is added to the left: for an edit whose left is 100
  // and bottom 200, the list's window stands at 95, 193.
  EXPECT_EQ(user_.Find("HistoryMeetingListWnd")->GetPosition(),
            (POINT{edit.left + 2 - 7, edit.bottom - 7}));
  // As tall as its rows.
  const auto last_row = user_.Find(test::Text(L"Meeting 2"))->GetParent();
  EXPECT_EQ(user_.Find("historyMeetingList")->GetHeight(), 3 * last_row->GetHeight());
  // An empty answer means that nothing stands between the pointer and the last row.
  EXPECT_EQ(user_.ObstacleTo(test::Text(L"Meeting 2")), "");
  user_.Click("historyBtn");
  user_.WaitUntilGone("HistoryMeetingListWnd");

  user_.Click("historyBtn");
  user_.Click(test::Text(L"Meeting 1"));
  user_.Click("WindowTitle");
  user_.WaitUntilGone("HistoryMeetingListWnd");

  const auto row = Variant::Object({{kMeetingCode, "100 200 301"}, {kIndex, 1}});
  // Closing by the button is reported as one more toggle, whereas the list closed after a choice
  // ends with a dismissal. The row is sent with its code as published and its index from 0.
  EXPECT_THAT(model_->actions.Take(),
              ElementsAre(Sent(Action::kToggleHistory), Sent(Action::kToggleHistory),
                          Sent(Action::kToggleHistory), Sent(Action::kChooseHistory, row),
                          Sent(Action::kDismissHistory)));
}

// An open list is not refreshed; it shows what came last when it opens again, whenever that came.
TEST_F(JoinMeetingViewTest, TheHistoryOpensWithTheLatestList) {
  PublishHistory(1);
  user_.Click("historyBtn");
  user_.WaitUntilShown(test::Text(L"Meeting 0"));
  // Arrives while the list is open, which keeps its single row.
  PublishHistory(2);
  EXPECT_FALSE(user_.IsShown(test::Text(L"Meeting 1")));
  user_.Click("historyBtn");
  user_.WaitUntilGone("HistoryMeetingListWnd");

  // Arrives while the list is closed, the other case the next opening has to cover.
  PublishHistory(3);
  user_.Click("historyBtn");
  user_.WaitUntilShown(test::Text(L"Meeting 2"));
}

TEST_F(JoinMeetingViewTest, ALongHistoryScrolls) {
  PublishHistory(10);
  user_.Click("historyBtn");
  // The tenth row exists but cannot be reached yet, or the scrolling below would prove nothing.
  EXPECT_NE(user_.ObstacleTo(test::Text(L"Meeting 9")), "");
  user_.Wheel("historyMeetingList", -10);
  user_.Click(test::Text(L"Meeting 9"));
  EXPECT_EQ(model_->actions.Last(Action::kChooseHistory)[kIndex], 9);
}

TEST_F(JoinMeetingViewTest, EscapeClosesTheHistoryAndThenTheWindow) {
  PublishHistory(3);
  user_.Click("historyBtn");
  user_.WaitUntilShown("HistoryMeetingListWnd");
  // Empties the record of the toggle that opened the list.
  model_->actions.Take();
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("HistoryMeetingListWnd");
  // The first Escape goes to the list alone; the window must survive it.
  EXPECT_TRUE(view_.HasFrame());
  EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(Action::kDismissHistory)));

  user_.Press(VK_ESCAPE);
  EXPECT_FALSE(view_.HasFrame());
  // The second Escape finds no list and leaves the page, with no further dismissal.
  EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(Action::kLeavePage)));
}

TEST_F(JoinMeetingViewTest, ClosingTheWindowLeavesThePage) {
  user_.Click("closebutton");
  EXPECT_FALSE(view_.HasFrame());
  // The close button ends in the same single action as Escape does.
  EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(Action::kLeavePage)));
}

}  // namespace
