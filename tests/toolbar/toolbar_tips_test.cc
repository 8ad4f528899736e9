/*
 * Tests the bubbles and prompts that the toolbar shows on command, and above all what it reports
 * when they go. A prompt is sent through the toolbar's model, time is moved on by hand, and the
 * closing comes back as an action with the tip's type. Replaced, expired and unseen tips are
 * reported, while those that are dropped or still open at the meeting's end are not.
 */
#include "basalt/timer.h"
#include "support/shell/recording_shell.h"
#include "toolbar/toolbar_test.h"

namespace {

namespace toolbar = contract::toolbar;
using contract::toolbar::TipsType;
using test::Sent;
using test::Text;
using testing::ElementsAre;
using testing::IsEmpty;

class ToolbarTipsTest : public ToolbarTest {
 protected:
  static Sent Closed(TipsType type) {
    return Sent(Action::kTipsClosed, Variant::Object({{toolbar::kTipsType, type}}));
  }

  // The text is filled in under both kTipsText and kMessage, so one helper serves chat messages
  // and the other types.
  void Prompt(TipsType type, const char* text) {
    toolbar()->SendCommand(Property::kPrompt, Variant::Object({{toolbar::kTipsType, type},
                                                               {toolbar::kTipsText, text},
                                                               {toolbar::kSender, "Ada"},
                                                               {toolbar::kMessage, text}}));
  }

  basalt::ManualClock clock_;
};

TEST_F(ToolbarTipsTest, AChatMessageReplacesTheLastAndOpensTheChat) {
  Prompt(TipsType::kChatMessage, "One");
  Prompt(TipsType::kChatMessage, "Two \xF0\x9F\x98\x80");
  // The one closing belongs to the first message; the second is still open.
  EXPECT_THAT(TakeActions(), ElementsAre(Closed(TipsType::kChatMessage)));
  // The emoji is replaced by a word in the shown text.
  EXPECT_THAT(user_.TextOf("Content"), testing::EndsWith(L"Two [Emoji]"));

  user_.Click("Content");
  EXPECT_FALSE(user_.IsShown("Content"));
  EXPECT_EQ(toolbar()->actions.Count(Action::kChat), 1);
}

TEST_F(ToolbarTipsTest, OnlyMemberTipsStayAndTheyGoWhenSharingEnds) {
  Prompt(TipsType::kMembers, "First");
  Prompt(TipsType::kMembers, "Second");
  Prompt(TipsType::kInvite, "Invite them");
  // After 5000 + 2000 = 7000 the invitation has expired, while both member tips remain, side by
  // side and without replacing each other.
  user_.Advance(5000);
  user_.Advance(2000);
  user_.WaitUntilGone(Text(L"Invite them"));
  EXPECT_THAT(TakeActions(), ElementsAre(Closed(TipsType::kInvite)));

  Publish(Property::kSharing, false);
  EXPECT_THAT(TakeActions(), ElementsAre(Closed(TipsType::kMembers), Closed(TipsType::kMembers)));
}

TEST_F(ToolbarTipsTest, ABubbleFollowsItsButton) {
  Prompt(TipsType::kMembers, "Waiting");
  // Looks up both frames at each call, so the distance is taken from where they stand after a
  // move.
  const auto offset = [this] {
    return hv::CenterOf(user_.Find(Text(L"Waiting"))->GetScreenRect()).x -
           hv::CenterOf(user_.Find("memberButton")->GetScreenRect()).x;
  };
  EXPECT_NEAR(offset(), 0, 1);
  window_->SetPosition(window_->GetPosition() + POINT{40, 10});
  user_.RunUntilIdle();
  EXPECT_NEAR(offset(), 0, 1);
  // Hiding the optional buttons lays the bar out anew, and the bubble must still be centred on the
  // member button.
  Publish(Property::kShownButtons, Variant::Object());
  EXPECT_NEAR(offset(), 0, 1);
}

TEST_F(ToolbarTipsTest, AMinimisedWindowReportsItsTipsInsteadOfShowingThem) {
  window_->Show(SW_MINIMIZE);
  user_.WaitUntil([this] { return IsIconic(window_->GetHwnd()); });
  Prompt(TipsType::kInvite, "Unseen");
  Prompt(TipsType::kShareMenu, "Unseen");
  // The closings are not reported within the command itself but only once the pending work has
  // run.
  EXPECT_THAT(TakeActions(), IsEmpty());
  user_.RunUntilIdle();
  EXPECT_THAT(TakeActions(), ElementsAre(Closed(TipsType::kInvite), Closed(TipsType::kShareMenu)));
}

TEST_F(ToolbarTipsTest, BubblesThatAreDroppedOrOutliveTheMeetingReportNothing) {
  Prompt(TipsType::kMembers, "Dropped");
  // Drops the open bubble although it came from another property.
  toolbar()->SendCommand(Property::kAudioMenuTips, Variant::Object({{toolbar::kShow, false}}));
  user_.WaitUntilGone(Text(L"Dropped"));

  Prompt(TipsType::kMembers, "Left open");
  // Held across Close(), so that the record can still be read after the window has gone. Its count
  // covers both the dropped bubble and the open one.
  const auto closing = toolbar();
  Close();
  EXPECT_EQ(closing->actions.Count(Action::kTipsClosed), 0);
}

TEST_F(ToolbarTipsTest, TheMoreButtonsTipComesBackWholeWhenItIsDismissed) {
  const Variant tips =
      Variant::Object({{toolbar::kContent, "Look here"}, {toolbar::kTipsType, 42}});
  toolbar()->SendCommand(Property::kMoreButtonTips, tips);
  user_.WaitUntilShown(Text(L"Look here"));
  toolbar()->SendCommand(Property::kDismissPrompt,
                         Variant::Object({{toolbar::kTipsType, TipsType::kInterpretationOver}}));
  user_.Advance(2000);
  // The whole published object comes back, content included, unlike the bare type that Closed()
  // builds.
  EXPECT_THAT(TakeActions(), ElementsAre(Sent(Action::kTipsClosed, tips)));
}

// As for a badge, the window brings the full bar back for it while the user shares.
TEST_F(ToolbarTipsTest, TheMoreButtonsTipBringsTheFullShareBarBack) {
  StartSharing();
  // Hiding the toolbars leaves the small bar, which has to be there before its disappearance can
  // mean anything.
  model()->Publish(contract::meeting_window::Property::kToolbarsHidden, true);
  user_.WaitUntilShown("toolbarSmallTop");
  toolbar()->SendCommand(Property::kMoreButtonTips,
                         Variant::Object({{toolbar::kContent, "Look here"}}));
  user_.WaitUntilGone("toolbarSmallTop");
}

TEST_F(ToolbarTipsTest, TheGuideOpensItsCommandOnlyWhenConfirmed) {
  test::RecordingShell shell;
  // "Later" comes first, so the check at the start of the second pass proves that declining opened
  // nothing.
  for (const wchar_t* answer : {L"Later", L"Open"}) {
    EXPECT_THAT(shell.opened, IsEmpty());
    // Run through Start() so that the test can go on to click an answer while the guide is up.
    user_.Start([this] {
      toolbar()->SendCommand(Property::kGuide,
                             Variant::Object({{toolbar::kGuideTitle, "Allow the microphone"},
                                              {toolbar::kGuideCancelText, "Later"},
                                              {toolbar::kGuideConfirmText, "Open"},
                                              {toolbar::kGuideCommand, "ms-settings:privacy"}}));
    });
    user_.Click(Text(answer));
    user_.WaitUntilGone(Text(answer));
  }
  ASSERT_EQ(shell.opened.size(), 1u);
  EXPECT_EQ(shell.opened[0].target, L"ms-settings:privacy");
}

}  // namespace
