/*
 * Follows an alert from its Variant description to a dialog and back to an answer. The keys of the
 * description decide the kind, the model builds and shows the alert, and the driver user_ clicks
 * or presses keys. Modal alerts run inside user_.Start and answer through the callback given to
 * BuildAlert. ShowModeless gives no callback, so those answers are read from
 * model_->alert_answers. Later tests update an alert that is already shown.
 */
#include <gmock/gmock.h>

#include "support/gui/screenshots.h"
#include "uikit/dialog/alert_builder.h"
#include "uikit/dialog/title_content_buttons_dialog.h"
#include "views/plain_view.h"

namespace {

using namespace contract::alert;
using framework::Variant;
using Handle = framework::StatefulViewModel::Handle;

// Each key doubles as its own text, so a control's text tells which key filled it: the button
// filled by kPositive reads "positive".
Variant With(std::initializer_list<const char*> texts) {
  auto description = Variant::Object();
  for (const char* key : texts) description.Set(key, key);
  return description;
}

Variant CalendarAlert() {
  const auto choice = [](CalendarType type, const char* name) {
    return Variant::Object({{kChoiceType, type}, {kChoiceName, name}});
  };
  return Variant::Object(
      {{kCustomView, kSelectCalendarTypeView},
       {kCalendarTexts,
        Variant::Object({{kTitle, test::InRunLanguage("Add to your calendar", "添加到日历")},
                         {kPositiveText, test::InRunLanguage("Add", "添加")},
                         {kNegativeText, test::InRunLanguage("Cancel", "取消")}})},
       {kCalendarChoices,
        Variant::Array(
            {choice(CalendarType::kOutlook, "Outlook"),
             choice(CalendarType::kOther, test::InRunLanguage("Another calendar", "其他日历"))})}});
}

class AlertTest : public PlainViewTest {
 protected:
  void SetUp() override { Open(); }

  // With kModal false, ShowAlert returns while the alert is still open, so the test goes on
  // directly and needs no user_.Start. The handle then serves UpdateAlert and DisposeAlert.
  Handle ShowModeless(Variant description) {
    const Handle alert = model_->BuildAlert(description.Set(kModal, false));
    model_->ShowAlert(alert);
    return alert;
  }
};

TEST(AlertKind, FollowsFromTheTexts) {
  // The set of keys picks the kind. A progress bar goes with kPositive alone, and adding kNegative
  // gives kNone, as does a kNegative without kPositive. The custom view wins over kNeutral, and a
  // Variant that is no object, such as 7, gives kNone too.
  const std::pair<Variant, AlertKind> kCases[] = {
      {With({kTitle, kPositive}), AlertKind::kNotify},
      {With({kTitle, kContent, kPositive}), AlertKind::kNotifyWithTitle},
      {With({kTitle, kPositive, kNegative}), AlertKind::kTitleContentButtons},
      {With({kNeutral}), AlertKind::kThreeStates},
      {With({kContent, kPositive}).Set(kProgressBar, true), AlertKind::kProgressBar},
      {With({kContent, kPositive, kNegative}).Set(kProgressBar, true), AlertKind::kNone},
      {With({kTitle, kNegative}), AlertKind::kNone},
      {With({kNeutral}).Set(kCustomView, kSelectCalendarTypeView), AlertKind::kSelectCalendarType},
      {Variant(7), AlertKind::kNone},
  };
  for (const auto& [description, kind] : kCases) {
    EXPECT_EQ(ChooseAlertKind(description), kind) << description;
  }
}

TEST_F(AlertTest, EveryButtonAnswersAndTheModelMayDisposeTheAlertInsideTheCallback) {
  const Variant three = With({kTitle, kPositive, kNegative, kNeutral});
  const Variant two = With({kTitle, kPositive, kNegative});
  const Variant progress = With({kContent, kPositive}).Set(kProgressBar, true);
  const Variant room = With({kTitle, kPositive, kNegative}).Set(kCustomView, kJoinMultiRoomView);
  // The progress alert is given only a kPositive text, yet both of its buttons, NegativeButton and
  // closebutton, answer kNegative.
  const std::tuple<Variant, const char*, Result> kCases[] = {
      {With({kTitle, kPositive}), "Button", Result::kPositive},
      {With({kTitle, kContent, kPositive}), "Button", Result::kPositive},
      {three, "negativeButton", Result::kNegative},
      {three, "neutralButton", Result::kNeutral},
      {three, "positiveButton", Result::kPositive},
      {two, "NegativeButton", Result::kNegative},
      {two, "PositiveButton", Result::kPositive},
      {progress, "NegativeButton", Result::kNegative},
      {progress, "closebutton", Result::kNegative},
      {room, "PositiveButton", Result::kPositive},
      {CalendarAlert(), "NegativeButton", Result::kNegative},
  };
  for (const auto& [description, button, expected] : kCases) {
    std::optional<Result> answer;
    const Handle alert =
        model_->BuildAlert(description, [&](Handle self, int result, const Variant&) {
          answer = static_cast<Result>(result);
          // The alert is disposed from within its own answer, so the dialog code that made the
          // call must cope with the alert being gone when the callback returns.
          model_->DisposeAlert(self);
        });
    // ShowAlert does not return while a modal alert is open, so it runs inside Start and the test
    // can go on to click. The view's window is disabled for that time and has to be enabled again
    // afterwards.
    user_.Start([&] { model_->ShowAlert(alert); });
    EXPECT_FALSE(IsWindowEnabled(view_->window()->GetHwnd())) << description;
    user_.Click(button);
    user_.WaitUntilGone(button);

    EXPECT_EQ(answer, expected) << description;
    EXPECT_FALSE(user_.IsInModalLoop());
    EXPECT_TRUE(IsWindowEnabled(view_->window()->GetHwnd()));
  }
}

// Enter gives the answer of the primary button and Escape that of the secondary one.
TEST_F(AlertTest, EnterAndEscapeAnswerAsTheButtonsDo) {
  const Variant two = With({kTitle, kPositive, kNegative});
  const Variant three = With({kTitle, kPositive, kNegative, kNeutral});
  const struct {
    Variant description;
    UINT key;
    Result expected;
  } kCases[] = {
      {With({kTitle, kPositive}), VK_RETURN, Result::kPositive},
      {two, VK_RETURN, Result::kPositive},
      {two, VK_ESCAPE, Result::kNegative},
      {three, VK_RETURN, Result::kPositive},
      {three, VK_ESCAPE, Result::kNegative},
      {With({kContent, kPositive}).Set(kProgressBar, true), VK_ESCAPE, Result::kNegative},
      {CalendarAlert(), VK_ESCAPE, Result::kNegative},
  };
  for (const auto& [description, key, expected] : kCases) {
    // A list, not a single value, so that a key which answers twice fails just as one which gives
    // no answer.
    std::vector<Result> answers;
    const Handle alert =
        model_->BuildAlert(description, [&](Handle self, int result, const Variant&) {
          answers.push_back(static_cast<Result>(result));
          model_->DisposeAlert(self);
        });
    user_.Start([&] { model_->ShowAlert(alert); });
    user_.Press(key);
    user_.WaitUntil([&] { return !user_.IsInModalLoop(); });
    EXPECT_THAT(answers, testing::ElementsAre(expected)) << description;
  }
}

TEST_F(AlertTest, TheSecondCheckBoxAloneIsReportedToo) {
  ShowModeless(With({kTitle, kPositive, kNegative, kSecondCheckBox}));
  user_.Click("siCheckButton");
  user_.Click("PositiveButton");
  ASSERT_EQ(model_->alert_answers.size(), 1u);
  // Only the second box has a text here. The answer still carries both states, with false for the
  // box that the description did not ask for.
  EXPECT_EQ(model_->alert_answers[0].extra,
            Variant::Object({{kCheckBoxState, false}, {kSecondCheckBoxState, true}}));
}

TEST_F(AlertTest, RepeatedUpdatesDoNotDeformTheDialog) {
  const Handle alert = ShowModeless(With({kTitle, kContent, kPositive, kNegative}));
  const auto dialog = user_.Find("TitleContentButtonsDialog");
  const int height = dialog->GetHeight();
  const int title_top = user_.Find("Title")->GetRectInWindow().top;

  // The same update three times has to leave what one leaves: 14 more in height, not 42, and a
  // title 36 - 8 = 28 lower, not 84. An update that added to the result of the one before would
  // drift.
  for (int i = 0; i < 3; ++i) model_->UpdateAlert(alert, With({kCheckBox}).Set(kContent, ""));
  EXPECT_EQ(dialog->GetHeight(), height + 14);
  EXPECT_EQ(user_.Find("Title")->GetRectInWindow().top, title_top + 36 - 8);

  // With gives kContent the same text as at the start, so the height and the title's top must
  // return exactly to the values measured before the first update.
  model_->UpdateAlert(alert, With({kContent}).Set(kCheckBox, ""));
  EXPECT_EQ(dialog->GetHeight(), height);
  EXPECT_EQ(user_.Find("Title")->GetRectInWindow().top, title_top);
}

TEST_F(AlertTest, AnUpdateChangesOnlyWhatItNames) {
  const Handle alert = ShowModeless(With({kTitle, kContent, kPositive}).Set(kProgressBar, true));
  // Of the two keys only the progress value takes effect. The button keeps the text it was built
  // with, "positive", which a progress alert shows on NegativeButton.
  model_->UpdateAlert(alert, Variant::Object({{kProgressValue, 40}, {kPositive, "ignored"}}));
  EXPECT_EQ(user_.TextOf("progressbarname"), L"40%");
  EXPECT_EQ(user_.TextOf("NegativeButton"), L"positive");
}

TEST(AlertUpdate, TakesOnlyAWholeColour) {
  struct Dialog : CustomDialog {
    hv::Ref<IHVFrame> BuildFrame(IHVFrame*, const Variant&) override { return nullptr; }
    void SetContentColor(hv::Color color) override { colors.push_back(color); }
    std::vector<hv::Color> colors;
  } dialog;
  // Six hex digits are taken, with or without "#", and get an opaque alpha: "112233" becomes
  // 0xFF112233. Five digits, two digits, letters outside hex and an empty text lead to no call at
  // all, so the dialog keeps the colour it has.
  for (const char* text : {"112233", "#445566", "12", "#12345", "zzzzzz", ""}) {
    UpdateAlertDialog(dialog, Variant::Object({{kContentColor, text}}));
  }
  EXPECT_THAT(dialog.colors, testing::ElementsAre(0xFF112233, 0xFF445566));
}

TEST_F(AlertTest, WithoutOutlookTheOtherCalendarIsChosen) {
  ShowModeless(CalendarAlert());
  EXPECT_FALSE(user_.Find("GRadioButtonOutlook")->IsEnabled());
  // No choice is clicked before this, so the kOther in the answer is the dialog's own selection,
  // made past the disabled first choice.
  user_.Click("PositiveButton");
  ASSERT_EQ(model_->alert_answers.size(), 1u);
  EXPECT_EQ(model_->alert_answers[0].extra[kCalendarType], CalendarType::kOther);
}

TEST_F(AlertTest, ShowModalAnswersTheChoice) {
  std::optional<Result> answer;
  user_.Start([&] {
    // ShowModal returns the answer itself once the dialog closes, so it has to run inside Start as
    // well.
    answer =
        TitleContentButtonsDialog::ShowModal(L"Stop?", L"", L"No", L"Yes", view_->root_frame());
  });
  user_.Click("PositiveButton");
  EXPECT_EQ(answer, Result::kPositive);
}

using AlertGallery = AlertTest;

TEST_F(AlertGallery, EveryKind) {
  const auto text = test::InRunLanguage<char>;
  const Variant notice =
      Variant::Object({{kTitle, text("The host has ended the meeting", "主持人已结束会议")},
                       {kPositive, text("OK", "知道了")}});
  const Variant question = Variant::Object(
      {{kTitle, text("Mute everyone?", "全体静音？")},
       {kContent, text("Members who are here now, and those who join later, will be muted.",
                       "当前及之后加入的成员都将被静音。")},
       {kNegative, text("Cancel", "取消")},
       {kPositive, text("Mute all", "全体静音")}});
  const std::pair<const char*, Variant> kScenes[] = {
      {"alert_notice", notice},
      {"alert_notice_with_title",
       Variant(notice).Set(kContent, text("Thank you for taking part.", "感谢您的参与。"))},
      {"alert_question", Variant(question).Set(kCheckBox, text("Let members unmute themselves",
                                                               "允许成员自我解除静音"))},
      {"alert_three_answers",
       Variant(question).Set(kNeutral, text("Only those here now", "仅当前成员"))},
      {"alert_progress", Variant::Object({{kTitle, text("Saving the recording", "正在保存录制")},
                                          {kContent, text("This takes a moment.", "请稍候。")},
                                          {kPositive, text("Stop", "停止")},
                                          {kProgressBar, true},
                                          {kProgressValue, 40}})},
      {"alert_other_meeting",
       Variant(question)
           .Set(kCustomView, kJoinMultiRoomView)
           .Set(kTitle, text("You are in a meeting", "您正在会议中"))
           .Set(kContent, text("Leave it and join this one?", "是否离开并加入新的会议？"))
           .Set(kPositive, text("Join", "加入"))
           .Set(kCustomViewData, Variant::Object({{kSubjectTitle, text("Subject", "会议主题")},
                                                  {kSubject, text("Design review", "设计评审")},
                                                  {kMeetingCodeTitle, text("Code", "会议号")},
                                                  {kMeetingCode, "100 200 300"}}))},
      {"alert_calendar", CalendarAlert()},
  };
  user_.MoveAway();
  for (const auto& [name, description] : kScenes) {
    const Handle alert = ShowModeless(description);
    user_.Shoot(name);
    // Each scene is closed before the next one opens, so that a picture holds a single alert.
    model_->DisposeAlert(alert);
  }
}

}  // namespace
