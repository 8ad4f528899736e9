/*
 * Checks the options of the schedule form from both sides. The tests publish properties as the
 * model would and look at the elements, or act as the user and look at the actions that reach the
 * model. Those actions collect in a record: Count and Last only look at it, while Take also
 * empties it, so a test calls Take first when older actions could be mistaken for new ones. The
 * first tests need no form and check the functions that weigh and cut subjects and locations.
 */
#include <gmock/gmock.h>

#include "basalt/timer.h"
#include "contract/capacity_card.h"
#include "contract/documents.h"
#include "contract/pages.h"
#include "contract/schedule.h"
#include "hv/button.h"
#include "hv/edit.h"
#include "hv/text.h"
#include "schedule_form/form_driving.h"
#include "schedule_form/schedule_form_fixture.h"
#include "ui/schedule/form/options/schedule_options_section.h"
#include "uikit/view/refusal_note.h"
#include "util/text.h"

namespace {

using namespace contract::schedule_form;
using test::Sent;
using testing::Contains;

// Digits and spaces belong to everything else: "Q3 计划" weighs 1 for Q and 2 each for the digit,
// the space and the two characters, which makes 9. The emoji is two UTF-16 units of 2 each, hence
// 4.
TEST(ScheduleOptions, SubjectsWeighLettersOnceAndEverythingElseTwice) {
  const struct {
    const wchar_t* subject;
    size_t weight;
  } kCases[] = {
      {L"", 0}, {L"abc", 3}, {L"a1", 3}, {L"A b", 4}, {L"会议", 4}, {L"😀", 4}, {L"Q3 计划", 9},
  };
  for (const auto& [subject, weight] : kCases) EXPECT_EQ(GetSubjectLength(subject), weight);
}

// A unit is still taken while the weight before it is under 36, so the result can end above the
// limit. After 35 letters a Chinese character brings it to 37 and the cut falls behind it. An
// emoji begun at 35 is finished as well, although its second half starts at 37, since half a pair
// is no character.
TEST(ScheduleOptions, ALocationIsCutAtItsWeightButNeverInsideACharacter) {
  const std::wstring letters35(35, L'a');
  const struct {
    std::wstring location;
    std::wstring stored;
  } kCases[] = {
      {std::wstring(40, L'a'), std::wstring(36, L'a')},
      {std::wstring(36, L'a'), std::wstring(36, L'a')},
      {letters35 + L"会议", letters35 + L"会"},  // The last unit may bring it to 37.
      {letters35 + L"😀b", letters35 + L"😀"},   // Both halves, or none.
      {std::wstring(34, L'a') + L"😀", std::wstring(34, L'a') + L"😀"},
      {L"三楼会议室", L"三楼会议室"},
  };
  for (const auto& [location, stored] : kCases) EXPECT_EQ(CutLocation(location, 36), stored);
}

// This limit counts UTF-16 units, not weights: three Chinese characters fit into 3. A limit of 0
// means none. Where the cut would split a pair, the whole emoji is dropped, so "ab😀cd" cut at 3
// leaves "ab"; CutLocation finishes the pair instead.
TEST(ScheduleOptions, ADefaultSubjectKeepsItsCharactersWhole) {
  EXPECT_EQ(CutDefaultSubject(L"Weekly sync", 0), L"Weekly sync");
  EXPECT_EQ(CutDefaultSubject(L"Weekly sync", 6), L"Weekly");
  EXPECT_EQ(CutDefaultSubject(L"周会周会", 3), L"周会周");
  EXPECT_EQ(CutDefaultSubject(L"ab😀cd", 3), L"ab");
}

class ScheduleOptionsTest : public test::ScheduleFormTest {
 protected:
  // What the request carries under `key` when the user schedules now.
  Variant Requested(const char* key, Action request = Action::kSchedule) {
    // Comparing with the count from before proves that the value read below comes from this click
    // and not from an earlier request. That lets one test ask several times. The button also has
    // to send exactly one request of the expected kind, which is kModify when the form shows an
    // existing meeting.
    const int before = model()->actions.Count(request);
    user_.Click("ScheduleButton");
    EXPECT_EQ(model()->actions.Count(request), before + 1) << "the button sends the request";
    return model()->actions.Last(request)[key];
  }
  hv::Ref<IHVFrame> Element(const wchar_t* name) { return form_->FindElement(name); }
  bool IsHidden(const wchar_t* name) { return Element(name)->IsHidden(); }
  // The form scrolls, and the simulated pointer can only reach what is in view, so rows further
  // down need this before a click or a hover.
  void ShowInView(const wchar_t* name) { test::ScrollFormTo(user_, Element(name)); }
  hv::Ref<IHVEdit> Edit(const wchar_t* name) { return form_->FindElement<IHVEdit>(name); }
};

// The model's limit is a weight: letters count once, the rest twice.
TEST_F(ScheduleOptionsTest, ASubjectOverTheLimitIsRefusedWhole) {
  // The subject filled in next weighs exactly 9, which shows that the limit itself still fits.
  model()->Publish(Property::kMaxSubjectLength, int64_t{9});
  user_.Fill("SubjectEdit", L"Q3 计划");
  EXPECT_TRUE(user_.IsShown("ClearSubject"));
  EXPECT_EQ(Requested(kSubject), "Q3 计划");

  user_.Click("SubjectEdit");
  // The click may put the caret anywhere in the text; End makes sure that the x is typed behind
  // the last character.
  user_.Press(VK_END);
  user_.Type(L"x");  // 10.
  // The edit keeps its former text. A change that goes over the limit is turned down as a whole
  // rather than cut to fit, unlike a location.
  EXPECT_EQ(user_.TextOf("SubjectEdit"), L"Q3 计划");
  EXPECT_EQ(Requested(kSubject), "Q3 计划");
}

// The request must not send a subject that the user has deleted.
TEST_F(ScheduleOptionsTest, DeletingTheWholeSubjectStoresNone) {
  model()->Publish(Property::kMaxSubjectLength, int64_t{60});
  user_.Fill("SubjectEdit", L"Design review");
  // Selecting everything first makes the subject go from full to empty in a single change, with no
  // shorter text stored on the way.
  user_.Press({VK_CONTROL, 'A'});
  user_.Press(VK_BACK);
  EXPECT_TRUE(IsHidden(L"ClearSubject"));
  EXPECT_EQ(Requested(kSubject), "");
}

TEST_F(ScheduleOptionsTest, TheClearButtonEmptiesTheSubjectAndSaysSo) {
  model()->Publish(Property::kMaxSubjectLength, int64_t{60});
  user_.Fill("SubjectEdit", L"Design review");
  // Drops what filling the edit has sent, so a kSubjectCleared found at the end must come from the
  // button. The schedule request is in that record too, which is why the last check looks for one
  // action among others.
  model()->actions.Take();
  user_.Click("ClearSubject");
  EXPECT_EQ(user_.TextOf("SubjectEdit"), L"");
  EXPECT_TRUE(IsHidden(L"ClearSubject"));
  EXPECT_EQ(Requested(kSubject), "");
  EXPECT_THAT(model()->actions.Take(), Contains(Sent(Action::kSubjectCleared)));
}

// Until the model gives a limit, nothing typed fits; the model's own subject is taken.
TEST_F(ScheduleOptionsTest, BeforeTheLimitOnlyTheDefaultSubjectIsTaken) {
  user_.Fill("SubjectEdit", L"a");
  EXPECT_EQ(user_.TextOf("SubjectEdit"), L"");
  model()->Publish(Property::kDefaultSubject, "Ada's meeting");
  EXPECT_EQ(user_.TextOf("SubjectEdit"), L"Ada's meeting");
  // The clear button stays hidden for a subject that the model has put in, even though the edit is
  // not empty and the request carries the text.
  EXPECT_TRUE(IsHidden(L"ClearSubject"));
  EXPECT_EQ(Requested(kSubject), "Ada's meeting");
}

// Refused, it would leave the edit empty, and the modification would clear the subject.
TEST_F(ScheduleOptionsTest, AModifiedMeetingKeepsItsSubjectBeforeTheLimitArrives) {
  // The meeting's id in the parameters turns the form into a modification, and its button then
  // sends kModify. No limit is published in this test, so by the rule for typed text nothing would
  // fit.
  ShowForm(Variant::Object({{kMeetingId, int64_t{77}}, {kSubject, "Quarterly planning"}}));
  EXPECT_EQ(user_.TextOf("SubjectEdit"), L"Quarterly planning");
  EXPECT_TRUE(IsHidden(L"ClearSubject"));
  EXPECT_EQ(Requested(kSubject, Action::kModify), "Quarterly planning");
  user_.Click("SubjectEdit");
  user_.Press(VK_END);
  user_.Type(L"!");  // The user's own change is held to the limit again.
  EXPECT_EQ(user_.TextOf("SubjectEdit"), L"Quarterly planning");
}

TEST_F(ScheduleOptionsTest, ALongLocationIsCutAsItIsTypedOrPasted) {
  // No property sets this limit; 36 is the form's own. Forty letters of weight 1 lose the last
  // four.
  user_.Fill("LocationEdit", std::wstring(40, L'r'));
  EXPECT_EQ(user_.TextOf("LocationEdit"), std::wstring(36, L'r'));
  EXPECT_EQ(Requested(kLocation), std::string(36, 'r'));

  // Setting the text goes round the keyboard, so the cut must work on any change of the text. The
  // 35 letters leave room for the emoji to begin, it is kept whole, and " and more" is dropped.
  Edit(L"LocationEdit")->SetText(std::wstring(35, L'r') + L"😀 and more");
  EXPECT_EQ(Requested(kLocation), std::string(35, 'r') + "😀");
}

TEST_F(ScheduleOptionsTest, ThePasswordLosesWhatThePatternMatches) {
  // The pattern names what is taken out, not what is allowed: with \s the three spaces of " 12 34
  // " go and "1234" is left.
  model()->Publish(Property::kPasswordPattern, Variant::Object({{kPattern, "\\s"}}));
  user_.Click("PasswordButton");
  EXPECT_EQ(Requested(kNeedPassword), true);
  user_.Fill("PasswordEdit", L" 12 34 ");
  EXPECT_EQ(Edit(L"PasswordEdit")->GetText(), L"1234");
  EXPECT_EQ(user_.TextOf("PasswordNoteStatic"),
            L"Characters that can't be used here were left out");
  EXPECT_EQ(Requested(kPassword), "1234");

  // Switched off, the edit keeps its text, which the request no longer sends.
  user_.Click("PasswordButton");
  EXPECT_TRUE(IsHidden(L"PasswordEdit"));
  // The password is sent as empty here although the edit still holds it, so switching back on
  // brings the user's text back.
  EXPECT_EQ(Requested(kNeedPassword), false);
  EXPECT_EQ(Requested(kPassword), "");
  EXPECT_EQ(Edit(L"PasswordEdit")->GetText(), L"1234");
}

// The note stays long enough to be read by a user who types on, and goes as they type on after it.
TEST_F(ScheduleOptionsTest, ThePasswordSaysBesideItWhatItRefusedForFourSecondsWhateverIsTyped) {
  // Under a manual clock time moves only when the test advances it, so the steps can stop one
  // millisecond short of the limit and then reach it exactly.
  const basalt::ManualClock clock;
  model()->Publish(Property::kPasswordPattern, Variant::Object({{kPattern, "[^0-9]"}}));
  user_.Click("PasswordButton");
  user_.Click("PasswordEdit");
  constexpr int kAtLeast = uikit::RefusalNote::kShownAtLeastMs;
  // Each row gives the wait, the keys, the edit's text afterwards and whether the note is shown.
  // The refusal of "a" starts the time; the 6 comes at 300 and the 8 at 300 + kAtLeast - 301, one
  // millisecond early, so the note stays. The backspace one millisecond later is the first key
  // after the time is up and takes it away. Time alone is not enough, as the row that types
  // nothing shows.
  const struct {
    int after_ms;  // Since the step before.
    const wchar_t* typed;
    const wchar_t* text;
    bool told;
  } kSteps[] = {{0, L"24", L"24", false},
                {0, L"a", L"24", true},
                {300, L"6", L"246", true},
                {kAtLeast - 301, L"8", L"2468", true},
                {1, L"\b", L"246", false},
                {0, L"x", L"246", true},
                {kAtLeast - 1, L"x", L"246", true},  // A second refusal starts the time again.
                {kAtLeast - 1, L"2", L"2462", true},
                {1, L"", L"2462", true},  // The field has the keyboard: the note waits for a key.
                {0, L"4", L"24624", false}};
  for (const auto& [after_ms, typed, text, told] : kSteps) {
    // The wait comes before the typing, so after_ms is the moment at which the key arrives.
    user_.Advance(after_ms);
    user_.Type(typed);
    EXPECT_EQ(Edit(L"PasswordEdit")->GetText(), text) << typed << " after " << after_ms;
    EXPECT_EQ(user_.IsShown("PasswordNoteStatic"), told) << typed << " after " << after_ms;
  }
  user_.Type(L"x");
  // The note's words depend on the pattern: one that refuses everything but digits gets this
  // sentence, while the pattern for spaces gets the general one.
  EXPECT_EQ(user_.TextOf("PasswordNoteStatic"), L"Only digits can be entered here");
  // Switching the password off takes the note away at once, before its time is up and without a
  // key.
  user_.Click("PasswordButton");
  EXPECT_FALSE(user_.IsShown("PasswordNoteStatic"));
}

TEST_F(ScheduleOptionsTest, APatternThatDoesNotCompileFiltersNothing) {
  // The bracket is never closed, so this is no valid expression. The password must then go through
  // untouched, with its space and letters, instead of being emptied or bringing the form down.
  model()->Publish(Property::kPasswordPattern, Variant::Object({{kPattern, "[0-"}}));
  user_.Click("PasswordButton");
  user_.Fill("PasswordEdit", L"12 ab");
  EXPECT_EQ(Requested(kPassword), "12 ab");
}

TEST_F(ScheduleOptionsTest, TheEyeShowsAndMasksThePassword) {
  user_.Click("PasswordButton");
  const auto edit = Edit(L"PasswordEdit");
  ASSERT_TRUE(edit->IsPassword());
  user_.Click("PasswordVisibleButton");
  EXPECT_FALSE(edit->IsPassword());
  // The button's style follows the edit: the opened eye goes with readable text, the blind one
  // with masked text. Both must change together on each click.
  EXPECT_EQ(Element(L"PasswordVisibleButton")->GetStyle(), L"eye-opened-button");
  user_.Click("PasswordVisibleButton");
  EXPECT_TRUE(edit->IsPassword());
  EXPECT_EQ(Element(L"PasswordVisibleButton")->GetStyle(), L"eye-blind-button");
}

TEST_F(ScheduleOptionsTest, TheInternalMeetingTipFollowsThePointer) {
  model()->Publish(Property::kUiData,
                   Variant::Object({{kInternalMeetingInfo, "Only members of your organisation"},
                                    {kInternalMeetingVisible, true}}));
  // The row has to be made visible by the model first and then scrolled to, or there is nothing
  // for the pointer to rest on.
  ShowInView(L"InternalMeetingTipBtn");
  user_.Hover("InternalMeetingTipBtn");
  user_.WaitForText("TipsBubbleUp/Content", L"Only members of your organisation");
  user_.MoveAway();
  user_.WaitUntilGone("TipsBubbleUp");
}

TEST_F(ScheduleOptionsTest, TheInternalMeetingTipShowsWhileTheKeyboardIsOnItsIcon) {
  model()->Publish(Property::kUiData,
                   Variant::Object({{kInternalMeetingInfo, "Only members of your organisation"},
                                    {kInternalMeetingVisible, true}}));
  ShowInView(L"InternalMeetingTipBtn");
  // The focus starts one stop before the icon so that Tab itself carries it there. The icon then
  // shows keyboard focus, which is what this test ties the tip to; the second Tab leaves the icon
  // and the tip has to go.
  form_->FindElement(L"InternalMeetingButton")->SetFocus();
  user_.Press(VK_TAB);
  EXPECT_TRUE(Element(L"InternalMeetingTipBtn")->ShowsKeyboardFocus());
  user_.WaitForText("TipsBubbleUp/Content", L"Only members of your organisation");
  user_.Press(VK_TAB);
  user_.WaitUntilGone("TipsBubbleUp");
}

TEST_F(ScheduleOptionsTest, TheSwitchesTellTheModelAtOnce) {
  // No property that shows this panel is published here, so it is uncovered by hand for the last
  // case.
  form_->FindElement(L"InternalMeetingPanel")->SetHidden(false);
  // The watermark and internal meeting switches send a bare boolean. The waiting room sends an
  // object, which holds the switch's id beside its state.
  const struct {
    const wchar_t* element;
    Sent sent;
  } kCases[] = {
      {L"watermarkBtn", Sent(Action::kWatermarkSwitch, true)},
      {L"allowAutoEnterWaitingRoomBtn",
       Sent(Action::kWaitingRoomSwitch, Variant::Object({{kSwitchId, 0}, {kChecked, true}}))},
      {L"InternalMeetingButton", Sent(Action::kInternalMeetingSwitch, true)},
  };
  for (const auto& [element, sent] : kCases) {
    SCOPED_TRACE(util::Utf16ToUtf8(element));
    ShowInView(element);
    // Emptied before each click, so an action left by the previous case cannot satisfy this one.
    model()->actions.Take();
    user_.Click(Element(element));
    EXPECT_THAT(model()->actions.Take(), Contains(sent));
  }
}

TEST_F(ScheduleOptionsTest, TheWatermarkTypeButtonSendsTheSwitchAndTheType) {
  // The type is set on the form directly, as the test is about what the button sends: the state of
  // the switch, this type, and the page the request comes from.
  form_->set_watermark_type(2);
  ShowInView(L"watermarkBtn");
  user_.Click("watermarkBtn");
  const auto types = form_->FindElement<IHVButton>(L"ScheduleWaterMarkBtn");
  // The button needs a text and has to be visible before it can be clicked; here the test supplies
  // both in place of the model.
  types->SetText(L"Style");
  types->SetHidden(false);
  user_.Click("ScheduleWaterMarkBtn");
  EXPECT_EQ(
      model()->actions.Last(Action::kWatermarkSettings),
      Variant::Object(
          {{kWatermark, true}, {kWatermarkType, 2}, {kFromWhere, contract::page::kSchedule}}));
}

// A password counts only when the switch is on and the edit holds one.
TEST_F(ScheduleOptionsTest, TheDocumentSettingSaysWhetherAPasswordIsSet) {
  user_.Click("PasswordButton");
  ShowInView(L"ScheduleDocumentBtn");
  user_.Click("ScheduleDocumentBtn");
  // The password is switched on but empty, so kHasPassword is false. The other two values are what
  // the form sends while nobody has touched them.
  EXPECT_EQ(
      model()->actions.Last(Action::kDocumentSetting),
      Variant::Object({{kClickByIcon, false}, {kUploadPermission, true}, {kHasPassword, false}}));

  Edit(L"PasswordEdit")->SetText(L"2468");
  user_.Click("ScheduleDocumentBtn");
  EXPECT_EQ(model()->actions.Last(Action::kDocumentSetting)[kHasPassword], true);
}

TEST_F(ScheduleOptionsTest, TheModelShowsAndHidesRowsWithBooleansOnly) {
  // The password and calendar properties are listed twice because each governs two elements, the
  // row and its title, which have to appear and vanish together.
  const struct {
    Property property;
    const wchar_t* element;
  } kCases[] = {
      {Property::kLocationShown, L"LocationFrame"},
      {Property::kWatermarkShown, L"watermarkBtn"},
      {Property::kLoginOnlyShown, L"loginUserOnlyBtn"},
      {Property::kPasswordShown, L"PasswordFrame"},
      {Property::kPasswordShown, L"PasswordTitleStatic"},
      {Property::kCalendarChoiceShown, L"calendarRadioGroup"},
      {Property::kCalendarChoiceShown, L"CalendarTitleStatic"},
  };
  for (const auto& [property, element] : kCases) {
    SCOPED_TRACE(util::Utf16ToUtf8(element));
    // Hiding comes first so that "yes" meets a hidden row. A form that took any non-empty value
    // for true would show it at that point.
    model()->Publish(property, false);
    EXPECT_TRUE(IsHidden(element));
    model()->Publish(property, "yes");  // Another kind changes nothing.
    EXPECT_TRUE(IsHidden(element));
    model()->Publish(property, true);
    EXPECT_FALSE(IsHidden(element));
  }
}

TEST_F(ScheduleOptionsTest, AThreeWayChoiceShowsTwoRadiosInsteadOfTheSwitch) {
  model()->Publish(Property::kMembership, true);
  for (const wchar_t* shown :
       {L"MeetingMemberStatic", L"allMemberRadioButton", L"EnterpriseRadioButton"})
    EXPECT_FALSE(IsHidden(shown)) << util::Utf16ToUtf8(shown);
  EXPECT_TRUE(IsHidden(L"OnlyLoginRadioButton"));
  EXPECT_TRUE(IsHidden(L"loginUserOnlyBtn"));
  EXPECT_TRUE(form_->options().three_way_membership());

  // False does not bring the plain switch back: it hides the radios and the switch alike. Showing
  // the switch is the business of kLoginOnlyShown.
  model()->Publish(Property::kMembership, false);
  for (const wchar_t* hidden : {L"MeetingMemberStatic", L"allMemberRadioButton",
                                L"EnterpriseRadioButton", L"loginUserOnlyBtn"})
    EXPECT_TRUE(IsHidden(hidden)) << util::Utf16ToUtf8(hidden);
  EXPECT_FALSE(form_->options().three_way_membership());
}

TEST_F(ScheduleOptionsTest, WithoutInterpretationOrDocumentsTheirSwitchesGoOff) {
  // Switched on beforehand, so the check below sees the model turn it off and not merely find it
  // off.
  form_->SetCheckButtonChecked(L"SimultaneousBtn", true);
  model()->Publish(Property::kDocumentOptions,
                   Variant::Object({{kEnableInterpretation, false}, {kEnableDocuments, false}}));
  for (const wchar_t* name : {L"SimultaneousBtn", L"DocumentUpdateBtn"}) {
    EXPECT_FALSE(Element(name)->IsEnabled()) << util::Utf16ToUtf8(name);
    EXPECT_FALSE(form_->GetFlagByCheckButton(name)) << util::Utf16ToUtf8(name);
  }
  EXPECT_FALSE(Element(L"ScheduleDocumentBtn")->IsEnabled());
  EXPECT_FALSE(Element(L"AddSimultaneousBtn")->IsEnabled());

  // An empty object enables them again, so an absent key counts as allowed and only an explicit
  // false forbids.
  model()->Publish(Property::kDocumentOptions, Variant::Object());
  EXPECT_TRUE(Element(L"SimultaneousBtn")->IsEnabled());
  EXPECT_TRUE(Element(L"ScheduleDocumentBtn")->IsEnabled());
}

TEST_F(ScheduleOptionsTest, LiveStreamingShowsItsTextsAndIsEnabledByTheModel) {
  model()->Publish(Property::kLive, Variant::Object({{kShowMeetingLive, true},
                                                     {kCheckboxTitle, "Live stream"},
                                                     {kChecked, true},
                                                     {kTitle, "Viewers watch on the web"},
                                                     {kIdentityVerifyTitle, "Verify viewers"},
                                                     {kIdentityVerifyButton, "Set up"}}));
  EXPECT_EQ(user_.TextOf("MeetingLiveBtn"), L"Live stream");
  EXPECT_TRUE(form_->GetFlagByCheckButton(L"MeetingLiveBtn"));
  EXPECT_EQ(user_.TextOf("FaceRecpgnitiontBtn"), L"Set up");
  // The switch can be checked and still be disabled: kLive fills in the texts and the state, and
  // permission to use it comes separately with kLiveFaceRecognition.
  EXPECT_FALSE(Element(L"MeetingLiveBtn")->IsEnabled());

  model()->Publish(Property::kLiveFaceRecognition,
                   Variant::Object({{kEnableLive, true}, {kShowLiveFace, false}}));
  EXPECT_TRUE(Element(L"MeetingLiveBtn")->IsEnabled());
  EXPECT_TRUE(IsHidden(L"FaceRecpgnitiontBtn"));
  EXPECT_TRUE(IsHidden(L"FaceRecpgnitionStatic"));
}

// Their link takes the keyboard, before the check in reading order. Space follows it, as the form
// keeps Enter for its suggestion lists.
TEST_F(ScheduleOptionsTest, ThePayTipsLinkTakesTheKeyboardAndTheyCloseWithTheirCheck) {
  // The range marks the link by characters, with the end exclusive: "Upgrade" starts at 36, after
  // "Free meetings end after 40 minutes. ", and its seven letters end at 43, before the full stop.
  model()->Publish(Property::kPayTips,
                   Variant::Object({{kPayTipsVisibility, true},
                                    {kDesc, "Free meetings end after 40 minutes. Upgrade."},
                                    {kDescClickRangeStart, 36},
                                    {kDescClickRangeEnd, 43},
                                    {kNoMoreTips, "Don't show again"}}));
  ShowInView(L"PayTipsStatic");
  EXPECT_EQ(user_.TextOf("PayTipsStatic"), L"Free meetings end after 40 minutes. Upgrade.");
  // The click ticks the check and also gives it the focus, so Shift+Tab can step back to the link
  // in front of it. The tick is what makes kClosePayTips carry true further down.
  user_.Click("PayTipsCheckButton");
  user_.Press({VK_SHIFT, VK_TAB});
  EXPECT_TRUE(user_.Find("PayTipsStatic")->HasFocus());
  user_.Press(VK_SPACE);
  EXPECT_EQ(model()->actions.Count(Action::kPayTipsLink), 1);
  user_.Click("ClosePayTipsButton");
  EXPECT_EQ(model()->actions.Last(Action::kClosePayTips), true);

  model()->Publish(Property::kPayTips, Variant::Object({{kPayTipsVisibility, false}}));
  EXPECT_TRUE(IsHidden(L"PayTipsBar"));
}

TEST_F(ScheduleOptionsTest, ACapacityTextThatCannotBeClickedSaysWhy) {
  model()->Publish(Property::kCapacityCardText, "Up to 300 members");
  model()->Publish(Property::kCapacityCardState,
                   Variant::Object({{kVisible, true},
                                    {kClickable, false},
                                    {kHoverTips, "For company accounts"},
                                    {kCancellable, true}}));
  // Clicking and cancelling are independent. The text is disabled but stays visible with its
  // reason as a tooltip, the cancel button is still offered, and the change button is hidden.
  const auto text = form_->FindElement<IHVButton>(L"CapacityCardText");
  EXPECT_FALSE(text->IsHidden());
  EXPECT_FALSE(text->IsEnabled());
  EXPECT_EQ(text->GetToolTip(), L"For company accounts");
  EXPECT_FALSE(IsHidden(L"CapacityCardBtnCancel"));
  EXPECT_TRUE(IsHidden(L"CapacityCardBtnChange"));
}

TEST_F(ScheduleOptionsTest, TheCapacityPickerOpensBesideTheEndOfItsText) {
  model()->Publish(Property::kCapacityCardText, "Up to 300 members");
  model()->Publish(Property::kCapacityCardState, Variant::Object({{kVisible, true}}));
  ShowInView(L"CapacityCardText");
  model()->SendCommand(Property::kCapacityCardPopup,
                       Variant::Object({{contract::capacity_card::kCardListKey, Variant::Array()},
                                        {contract::capacity_card::kSelectedCardIdKey, ""}}));
  const auto picker = user_.WaitUntilShown("CapacitCardWnd");
  const RECT text = Element(L"CapacityCardText")->GetScreenRect();
  EXPECT_EQ(picker->GetScreenRect().left, text.right + 18);
  // The picker has a model of its own, so its request is looked up there. The card id given with
  // the command has to come out again in that request.
  EXPECT_EQ(runtime_.Model(contract::capacity_card::kModelId)
                ->actions.Last(contract::capacity_card::Action::kRequest)
                .GetStr(contract::capacity_card::Key::kSelectedCardId),
            "");
}

// The documents list lies over the schedule window, which covers itself until the list closes.
TEST_F(ScheduleOptionsTest, TheDocumentsListCoversTheScheduleWindow) {
  // The schedule page is registered first, so that there is a page to receive the command checked
  // below.
  pages_.Add(contract::page::kSchedule);
  model()->SendCommand(
      Property::kOpenDocuments,
      Variant::Object({{contract::documents::kListUrl, "https://example.com/docs"}}));
  EXPECT_THAT(pages_.Take(), Contains(test::RecordingPages::Command(contract::page::kSchedule,
                                                                    contract::schedule::kDoModal)));
  EXPECT_EQ(pages_.LastParams(contract::page::kSchedule), Variant(true));
}

}  // namespace
