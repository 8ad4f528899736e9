/*
 * Checks the compact card through the complete view that contains it, with the item's card mode
 * switched on. A test window supplies the frames, the view is attached to it, and each item
 * reaches the card as an update state of the recording model. The tests then read the frames,
 * click the buttons and compare the actions sent. Filling the card clears the recorded actions, so
 * counts start anew from the latest item. The same card is filled more than once in some tests,
 * which shows whether anything of the earlier item is left behind.
 */
#include "ui/schedule/cards/schedule_private_card.h"

#include <gmock/gmock.h>

#include "contract/schedule_complete.h"
#include "support/gui/clipboard.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/runtime/recording_runtime.h"
#include "ui/schedule/cards/schedule_complete_view.h"

namespace {

using namespace contract::schedule_complete;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;

// An item as the model sends it, in card mode. Only the tip's text varies, and an empty one means
// that there is no tip. Cancel has no hidden flag here and Delete has one that is set, so just the
// first of the two buttons is shown.
Variant CardItem(std::string_view tips) {
  return Variant::Object(
      {{kCardViewMode, true},
       {kSubject, "Design review"},
       {kFormattedCode, "731 540 826"},
       {kStartTime, "14:00"},
       {kEndTime, "15:00"},
       {kDuration, "1 h"},
       {kStateText, "Not started"},
       {kStateTextColor, "#12"},
       {kPrivateDescription, "Only invitees can join"},
       {kPrivateDescriptionTips, tips},
       {kModifyText, "Modify"},
       {kAddToCalendarText, "Add to calendar"},
       {kAddToCalendarHidden, false},
       {kCardCancelText, "Cancel"},
       {kCardDeleteText, "Delete"},
       {kCardDeleteHidden, true},
       {kMeetingId, int64_t{9}},
       {kPstnNumbers,
        Variant::Array({Variant::Object({{kPhoneNumberDisplay, "+1 202 555 0100"}})})}});
}

// The compact card as the meeting card shows it in card mode.
class SchedulePrivateCardTest : public testing::Test {
 protected:
  // The view builds no window of its own here: it is given the host window, whose skin already
  // contains the view's frames.
  SchedulePrivateCardTest() {
    view_ = MakeView<ScheduleCompleteView>(runtime_.GetViewModel(framework::Id(kModelId)));
    view_->Init({}, host_.get());
    view_->Show(true, Variant::Object());
  }

  // Sends the item as an update and drops the actions recorded up to then, so that a test sees
  // only what its own clicks and hovers cause.
  void Fill(const Variant& item) {
    model()->EnterState(State::kUpdate, Variant::Object({{kAction, 1}, {kMeetingItem, item}}));
    model()->actions.Take();
  }

  test::RecordingRuntime::ModelPtr model() { return runtime_.Model(kModelId); }

  test::RecordingAppRuntime runtime_;
  // Declared before the view that lives in it, so the window is destroyed after the view.
  test::TestWindow host_{R"(
      <window name="Host" size="480 520" layout="column">
        <use skin="ScheduleComplete.xml|scheduleCompleteView"/>
      </window>)"};
  ViewHolder<ScheduleCompleteView> view_;
  test::Driver user_;
};

TEST_F(SchedulePrivateCardTest, CardModeShowsOnlyTheCompactCardAndItsButtons) {
  Fill(CardItem("Invitees sign in to join"));
  EXPECT_FALSE(user_.IsShown("normalMeetingInfo"));
  EXPECT_TRUE(user_.IsShown("scheduleCardFrame"));
  EXPECT_EQ(user_.TextOf("scheduleCardFrame/Subject"), L"Design review");
  EXPECT_EQ(user_.Find("scheduleCardFrame/Subject")->GetToolTip(), L"Design review");
  EXPECT_EQ(user_.TextOf("scheduleCardFrame/privatemeetingDesc"), L"Only invitees can join");
  // Too short for a colour: white.
  EXPECT_EQ(user_.Find<IHVStatic>("scheduleCardFrame/MeetingStateStatic")->GetTextColor(),
            0xFFFFFFFFu);
  EXPECT_EQ(user_.TextOf("CircularAddtoCalendarStatic"), L"Add to calendar");
  EXPECT_TRUE(user_.IsShown("CircularCancelFrame"));
  EXPECT_FALSE(user_.IsShown("CircularDeleteFrame"));

  user_.Click("CircularCancelBtn");
  // Cancel sends the bare meeting id, while the calendar request sends an object that names the
  // card it came from.
  EXPECT_THAT(model()->actions.Take(), ElementsAre(Sent(Action::kCancel, int64_t{9})));
  user_.Click("CircularAddtoCalendarBtn");
  EXPECT_THAT(model()->actions.Take(),
              ElementsAre(Sent(Action::kAddToCalendar,
                               Variant::Object({{kOperateFrom, OperateFrom::kCompletionCard}}))));
}

// A meeting chosen in another zone, and a series, say so under their times; a one-off meeting in
// the computer's zone after them shows neither.
TEST_F(SchedulePrivateCardTest, NamesTheZoneAndTheSeriesOfAMeetingThatHasThem) {
  Variant series = CardItem("");
  // These three keys are absent from the plain item, so the second half of the test covers missing
  // values and not empty ones.
  series.Set(kTimeZoneText, "(UTC+11:00) Sydney, Melbourne")
      .Set(kShowPeriodInfo, true)
      .Set(kRecurringRuleText, "Every week on Thursday, 09:00–10:00; 7 meetings");
  Fill(series);
  EXPECT_EQ(user_.TextOf("scheduleCardFrame/TimeZoneStatic"), L"(UTC+11:00) Sydney, Melbourne");
  EXPECT_EQ(user_.TextOf("scheduleCardFrame/SeriesStatic"),
            L"Every week on Thursday, 09:00–10:00; 7 meetings");

  // The frames are the same as before: unless a missing key hides its line, the Sydney zone and
  // the weekly rule would stay under a meeting that has neither.
  Fill(CardItem(""));
  EXPECT_FALSE(user_.IsShown("scheduleCardFrame/TimeZoneStatic"));
  EXPECT_FALSE(user_.IsShown("scheduleCardFrame/SeriesStatic"));
}

TEST_F(SchedulePrivateCardTest, CopyPutsTheShownCodeOnTheClipboardAndTellsTheModel) {
  Fill(CardItem(""));
  user_.Click("copyMeetingcodeBtn");
  // The copied code keeps the spaces of the formatted one.
  EXPECT_EQ(test::ClipboardText(), L"731 540 826");
  EXPECT_THAT(model()->actions.Take(), ElementsAre(Sent(Action::kCodeCopied)));
}

TEST_F(SchedulePrivateCardTest, TheDescriptionTipShowsOncePerEntry) {
  Fill(CardItem("Invitees sign in to join"));
  // The check after the tip appears means something only if the card's window had the foreground
  // beforehand.
  ASSERT_EQ(GetForegroundWindow(), host_.get()->GetHwnd());
  user_.Hover("privatemeetingDescTooltips");
  user_.WaitForText("TipsBubbleUp/Content", L"Invitees sign in to join");
  // The tip leaves the keys with the card's window.
  EXPECT_EQ(GetForegroundWindow(), host_.get()->GetHwnd());
  user_.MoveAway();
  // The first tip must be gone before the next hover; otherwise the wait for the second could be
  // met by the first.
  user_.WaitUntilGone("TipsBubbleUp");
  user_.Hover("privatemeetingDescTooltips");
  user_.WaitUntilShown("TipsBubbleUp");
  EXPECT_EQ(model()->actions.Count(framework::Id(Action::kDescriptionHovered)), 2);

  // No text, no tip; the model still hears of the entry.
  user_.MoveAway();
  user_.WaitUntilGone("TipsBubbleUp");
  // Filling again also resets the record, so the count at the end is 1 for the last hover and not
  // 3.
  Fill(CardItem(""));
  user_.Hover("privatemeetingDescTooltips");
  // There is no tip to wait for, so pending work is run out to give a wrong one the chance to
  // appear before the check.
  user_.RunUntilIdle();
  EXPECT_FALSE(user_.IsShown("TipsBubbleUp"));
  EXPECT_EQ(model()->actions.Count(framework::Id(Action::kDescriptionHovered)), 1);
}

}  // namespace
