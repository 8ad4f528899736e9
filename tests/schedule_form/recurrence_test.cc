/*
 * Checks meetings that repeat, first in the form and then in the demo's model. In the form tests
 * the model's lists, limits and texts are published by the test, and the user's choices are read
 * back as actions. The layout test builds a separate form for each of its cases, since where a
 * change comes from is fixed when the form is made. The last test has no form: it sends the
 * actions through a probe, schedules a series, and follows it into the home list and back into a
 * modification.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "basalt/strings.h"
#include "basalt/timer.h"
#include "demo/core/world.h"
#include "demo/home/calendar.h"
#include "hv/button.h"
#include "hv/date_picker.h"
#include "hv/geometry.h"
#include "schedule_form/schedule_form_fixture.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"
#include "support/gui/calendar.h"
#include "util/date_time.h"
#include "util/text.h"

namespace {

using namespace contract::schedule_form;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;
using Variant = framework::Variant;

// Makes the record used both for the rates and for the rules of ending. The selection is an index
// from 0 and is not checked against the titles, so a test can pass one beyond the list on purpose.
Variant Rules(std::initializer_list<const char*> titles, int selected) {
  Variant rules = Variant::Array();
  for (const char* title : titles) rules.Append(Variant::Object({{kRuleTitle, title}}));
  return Variant::Object({{kRuleList, rules}, {kSelectedRuleType, selected}});
}

// ---- The section in the form --------------------------------------------------------------------

class ScheduleRecurrenceTest : public test::ScheduleFormTest {
 protected:
  // Emptying the record here drops whatever the form sent while opening. Tests that compare the
  // whole record with ElementsAre depend on it.
  explicit ScheduleRecurrenceTest(int modify_from = 1) : ScheduleFormTest(modify_from) {
    model()->actions.Take();
  }

  bool Shown(const char* name) { return user_.IsShown(name); }
  // The model's flag must come first, since it shows the switch and a hidden button cannot be
  // clicked. The click only toggles: a second one switches the series off again.
  void SwitchOn() {
    model()->Publish(Property::kRecurrenceFrame, true);
    user_.Click("PeriodMeetingButton");
  }
};

TEST_F(ScheduleRecurrenceTest, TheSwitchShowsTheRuleAndTellsTheModel) {
  EXPECT_FALSE(Shown("PeriodMeetingFrame"));
  SwitchOn();
  EXPECT_TRUE(Shown("PeriodMeetingFrame"));
  EXPECT_TRUE(Shown("CheckCalendarPeroidTipsPanel"));
  user_.Click("PeriodMeetingButton");
  EXPECT_FALSE(Shown("PeriodMeetingFrame"));
  EXPECT_FALSE(Shown("CheckCalendarPeroidTipsPanel"));
  // Each click sends two actions in this order. kUntilRulesShown goes out on switching off as
  // well, so the full record is four long.
  EXPECT_THAT(
      model()->actions.Take(),
      ElementsAre(Sent(Action::kRecurrenceSwitched, true), Sent(Action::kUntilRulesShown),
                  Sent(Action::kRecurrenceSwitched, false), Sent(Action::kUntilRulesShown)));

  model()->Publish(Property::kRecurrenceFrame, false);
  EXPECT_FALSE(Shown("PeriodMeetingButton"));
}

// Each list drops down at least as wide as its button, and its rows fill it.
TEST_F(ScheduleRecurrenceTest, EachListIsAtLeastAsWideAsItsButton) {
  SwitchOn();
  // The rates are asked for at the moment their list opens. Publishing from inside this handler
  // puts them in place before the list is measured; the rules of ending are simply published in
  // advance.
  model()->WhenAction(framework::Id(Action::kRepeatRatesOpening), [this](Variant&) {
    model()->Publish(Property::kRecurrenceRateList, Rules({"Every day", "Every week"}, 1));
  });
  model()->Publish(Property::kRecurrenceRuleList, Rules({"After a number", "On a date"}, 0));
  const struct {
    const char* button;
    const char* list;
    const wchar_t* row;
  } kLists[] = {
      {"PeriodEndTimeSelectBtn", "PeroidRepeatRateListView", L"Every day"},
      {"PeriodUntilRuleBtn", "PeriodUntilRuleListView", L"On a date"},
  };
  for (const auto& drop : kLists) {
    SCOPED_TRACE(drop.button);
    user_.Click(drop.button);
    user_.WaitUntilShown(drop.list);
    const RECT button = user_.Find(drop.button)->GetScreenRect();
    const RECT list = user_.Find(drop.list)->GetScreenRect();
    // The list may reach past its button on either side, but must not fall short of it on the left
    // or the right.
    EXPECT_LE(list.left, button.left);
    EXPECT_GE(list.right, button.right);
    // The text is only a label inside its row, so the row is measured through the label's parent.
    const RECT row = user_.Find(test::Text(drop.row))->GetParent()->GetScreenRect();
    EXPECT_GE(hv::Width(row), hv::Width(list));
    // The list has to be closed and gone before the next round clicks another button.
    user_.Press(VK_ESCAPE);
    user_.WaitUntilGone(drop.list);
  }
}

TEST_F(ScheduleRecurrenceTest, RatesAndEndRulesComeFromTheModelAndAreSentByIndex) {
  SwitchOn();
  model()->WhenAction(framework::Id(Action::kRepeatRatesOpening), [this](Variant&) {
    model()->Publish(Property::kRecurrenceRateList, Rules({"Every day", "Every week"}, 1));
  });
  model()->Publish(Property::kRecurrenceRuleList, Rules({"After a number", "On a date"}, 0));
  model()->actions.Take();

  user_.Click("PeriodEndTimeSelectBtn");
  // Opening the list already shows the model's selection, index 1, in the edit; nothing has been
  // chosen by the user yet.
  EXPECT_EQ(user_.TextOf("RepeatEdit"), L"Every week");
  user_.Click(test::Text(L"Every day"));
  EXPECT_EQ(user_.TextOf("RepeatEdit"), L"Every day");
  user_.Click("PeriodUntilRuleBtn");
  user_.Click(test::Text(L"On a date"));
  EXPECT_EQ(user_.TextOf("UntilRule"), L"On a date");
  EXPECT_FALSE(user_.IsShown("PeriodUntilRuleListView"));
  // What is sent is the row's index, not its title: 0 for "Every day" and 1 for "On a date".
  // Opening the second list announces itself with kUntilRulesShown, just as the first does with
  // kRepeatRatesOpening.
  EXPECT_THAT(model()->actions.Take(),
              ElementsAre(Sent(Action::kRepeatRatesOpening), Sent(Action::kRepeatRateChosen, 0u),
                          Sent(Action::kUntilRulesShown), Sent(Action::kUntilRuleChosen, 1u)));

  // A rule beyond its list selects nothing and shows nothing.
  model()->WhenAction(framework::Id(Action::kRepeatRatesOpening), [this](Variant&) {
    model()->Publish(Property::kRecurrenceRateList, Rules({"Every day"}, 5));
  });
  user_.Click("PeriodEndTimeSelectBtn");
  EXPECT_EQ(user_.TextOf("RepeatEdit"), L"");
  // The record was emptied by the check above, so 0 means that an index out of range is not
  // reported back as a choice either. The edit loses its earlier "Every day" at the same time.
  EXPECT_EQ(model()->actions.Count(Action::kRepeatRateChosen), 0);

  // The model's descriptions, and which end the rule has.
  model()->Publish(
      Property::kRecurrenceEndPickers,
      Variant::Object(
          {{kShowDatePicker, true}, {kShowTimesPicker, false}, {kSelectedRuleDesc, "On a date"}}));
  model()->Publish(Property::kRecurrenceRules,
                   Variant::Object({{kRecurringRuleDesc, "Every day, 10:00–11:00"},
                                    {kUntilRuleDesc, "7 meetings"}}));
  EXPECT_TRUE(Shown("PeriodEndDate"));
  EXPECT_FALSE(Shown("PeroidCountFrame"));
  EXPECT_EQ(user_.TextOf("PeriodStatic"), L"Every day, 10:00–11:00");
  // The end's tooltip repeats it, and shows only while it is cut.
  EXPECT_EQ(form_->FindElement(L"PeriodTipsStatic")->GetToolTip(), L"");
  // Two hundred dots make the text longer than its place in the form, which forces it to be cut.
  const std::string long_end = "200 meetings, the last " + std::string(200, '.');
  model()->Publish(Property::kRecurrenceRules,
                   Variant::Object({{kRecurringRuleDesc, "Every day, 10:00–11:00"},
                                    {kUntilRuleDesc, long_end}}));
  EXPECT_EQ(form_->FindElement(L"PeriodTipsStatic")->GetToolTip(), basalt::ToWide(long_end));
}

// The rule and the series' extent are joined only while there is an extent to tell: a count that
// shows its error leaves the rule on its own, with no separator after it.
TEST_F(ScheduleRecurrenceTest, TheRuleEndsWithoutASeparatorWhileTheExtentIsEmpty) {
  SwitchOn();
  // The empty text comes second, so the separators shown in the first round really have to be
  // hidden again and not just stay as they were.
  for (const char* until : {"7 meetings, the last on Feb 14, 2027", ""}) {
    model()->Publish(Property::kRecurrenceRules,
                     Variant::Object({{kRecurringRuleDesc, "Every week on Sunday, 09:00–10:00"},
                                      {kUntilRuleDesc, until}}));
    for (const char* separator : {"PeriodAndStatic", "SubjectInfoAnd"}) {
      // The first character of the text is 0 only when the text is empty, so the right side reads
      // as "there is an extent to tell".
      EXPECT_EQ(!form_->FindElement(basalt::ToWide(separator))->IsHidden(), *until != 0)
          << separator << " with \"" << until << "\"";
    }
  }
}

// No row of the rates is ever cut at the list's edge: the list is as tall as whole rows, and the
// keyboard's and the wheel's steps keep whole rows in it.
TEST_F(ScheduleRecurrenceTest, TheRatesListShowsWholeRowsByKeyboardAndWheel) {
  const auto row_of = [this](const wchar_t* title) {
    return user_.Find(test::Text(title))->GetParent()->GetScreenRect();
  };
  // Measured anew on each call, because scrolling moves the rows while the list stays where it is.
  const auto inside_list = [&](const wchar_t* title) {
    const RECT list = user_.Find("PeroidRepeatRateListView")->GetScreenRect();
    const RECT row = row_of(title);
    return row.top >= list.top && row.bottom <= list.bottom;
  };
  const std::vector<const wchar_t*> kRates = {
      L"Every day",   L"Every working day", L"Every week",      L"Every two weeks",
      L"Every month", L"Every quarter",     L"Every half year", L"Every year"};
  SwitchOn();
  // Five rates fit into the list without scrolling. All eight do not, and only then are the wheel
  // and the scrolling by keyboard put to the test.
  for (const size_t count : {size_t{5}, kRates.size()}) {
    Variant list = Variant::Array();
    for (size_t i = 0; i < count; ++i) {
      list.Append(Variant::Object({{kRuleTitle, util::Utf16ToUtf8(kRates[i])}}));
    }
    const Variant rates = Variant::Object({{kRuleList, list}, {kSelectedRuleType, 0}});
    // The rates are captured by value: the handler stays set after this round's variable is gone,
    // so a reference would be left dangling.
    model()->WhenAction(framework::Id(Action::kRepeatRatesOpening), [this, rates](Variant&) {
      model()->Publish(Property::kRecurrenceRateList, rates);
    });
    user_.Click("PeriodEndTimeSelectBtn");
    user_.WaitUntilShown("PeroidRepeatRateListView");
    SCOPED_TRACE(count);
    for (size_t i = 0; i < std::min<size_t>(count, 5); ++i) EXPECT_TRUE(inside_list(kRates[i]));
    if (count > 5) {
      user_.Wheel("PeroidRepeatRateListView", -1);
      const RECT list = user_.Find("PeroidRepeatRateListView")->GetScreenRect();
      const RECT row = row_of(kRates[3]);
      // The fourth row's distance from the top of the list must be a multiple of a row's height,
      // in either direction. With rows 30 high, 60 or -30 would pass, while 45 would mean that a
      // row is cut at the edge.
      EXPECT_EQ((row.top - list.top) % hv::Height(row), 0) << "the wheel moves whole rows";
      // Turns the wheel back again, so that the keyboard starts with the first rows in view.
      user_.Wheel("PeroidRepeatRateListView", 1);
    }
    // Row 0 is selected already, so the first Down leads to row 1. Each later press must bring the
    // next row fully into view, which for eight rates makes the list scroll.
    for (size_t i = 1; i < count; ++i) {
      user_.Press(VK_DOWN);
      EXPECT_TRUE(inside_list(kRates[i])) << i;
    }
    user_.Press(VK_ESCAPE);
    user_.WaitUntilGone("PeroidRepeatRateListView");
  }
}

TEST_F(ScheduleRecurrenceTest, TheCountStepsIsTypedAndFollowsTheModel) {
  SwitchOn();
  model()->Publish(Property::kRecurrenceEndPickers, Variant::Object({{kShowTimesPicker, true}}));
  model()->actions.Take();
  user_.Click("UpCreaseButton");
  user_.Click("DownDecreaseButton");
  user_.Fill("RepeatCountEdit", L"12");
  // kCountAction tells the three ways apart: 1 steps up, 2 steps down, and 0 comes with the typed
  // number. Typing sends a value after each key, so "12" arrives first as 1 and then as 12.
  EXPECT_THAT(
      model()->actions.Take(),
      ElementsAre(
          Sent(Action::kRepeatCount, Variant::Object({{kCountAction, 1}})),
          Sent(Action::kRepeatCount, Variant::Object({{kCountAction, 2}})),
          Sent(Action::kRepeatCount, Variant::Object({{kCountAction, 0}, {kCountValue, 1}})),
          Sent(Action::kRepeatCount, Variant::Object({{kCountAction, 0}, {kCountValue, 12}}))));

  // The buttons and the error change only with both of their keys.
  model()->Publish(Property::kRecurrenceCount,
                   Variant::Object({{kRecurrenceValue, uint64_t{50}}, {kAddButtonEnabled, false}}));
  // The number is taken from this record, but the up button stays enabled although
  // kAddButtonEnabled is false, because kSubButtonEnabled is not there with it.
  EXPECT_EQ(user_.TextOf("RepeatCountEdit"), L"50");
  EXPECT_TRUE(form_->FindElement(L"UpCreaseButton")->IsEnabled());
  model()->Publish(Property::kRecurrenceCount,
                   Variant::Object({{kRecurrenceValue, uint64_t{50}},
                                    {kAddButtonEnabled, false},
                                    {kSubButtonEnabled, true},
                                    {kShowsError, true},
                                    {kErrorTips, "Choose from 2 to 50 meetings"}}));
  EXPECT_FALSE(form_->FindElement(L"UpCreaseButton")->IsEnabled());
  EXPECT_EQ(user_.TextOf("PeroidCountError"), L"Choose from 2 to 50 meetings");
}

TEST_F(ScheduleRecurrenceTest, TheLastDayIsMidnightInTheFormsZone) {
  const auto picker = form_->FindElement<IHVDatePicker>(L"PeriodEndDate");
  // The offset is given in minutes and as text: "480" is eight hours. The form reads the seconds
  // below in this zone, otherwise the last day would come out as April 30.
  model()->Publish(
      Property::kTimeZoneShown,
      Variant::Object(
          {{kTimeZoneShow, true},
           {kTimeList, Variant::Array({Variant::Object({{kZoneId, "China Standard Time"},
                                                        {kZoneOffset, "480"},
                                                        {kZoneDesc, "(UTC+08:00) Beijing"}})})},
           {kTimeSelectIndex, 0u}}));
  // 2024-05-01 00:00 in the zone; the limits of 0 leave the allowed days as they are.
  const uint64_t may_day = 1714492800;  // 2024-04-30 16:00 UTC.
  model()->Publish(
      Property::kRecurrenceEndLimits,
      Variant::Object({{kRecurrenceValue, may_day}, {kRuleLimitMinDate, uint64_t{0}}}));
  // The date is taken over before the series is even switched on, while the picker has not been
  // asked to show.
  EXPECT_EQ(picker->GetDate(), (hv::Date{2024, 5, 1}));
  SwitchOn();
  model()->Publish(Property::kRecurrenceEndPickers, Variant::Object({{kShowDatePicker, true}}));
  // The limits lie one day to each side, so April 30 to May 2 can be chosen.
  model()->Publish(Property::kRecurrenceEndLimits,
                   Variant::Object({{kRecurrenceValue, may_day},
                                    {kRuleLimitMinDate, may_day - 86400},
                                    {kRuleLimitMaxDate, may_day + 86400}}));
  model()->actions.Take();
  user_.Click("PeriodEndDate");
  test::PickCalendarDay(user_, {2024, 5, 1}, {2024, 5, 2});
  // May 2 goes out as the start of that day in the form's zone: 1714492800 + 86400 = 1714579200.
  // The record was emptied after switching on, so the choice has to be the one action sent.
  EXPECT_THAT(model()->actions.Take(),
              ElementsAre(Sent(Action::kUntilDateChosen, uint64_t{may_day + 86400})));
  // The model's own day, written back, is not sent again.
  model()->Publish(Property::kRecurrenceEndLimits,
                   Variant::Object({{kRecurrenceValue, may_day},
                                    {kRuleLimitMinDate, may_day - 86400},
                                    {kRuleLimitMaxDate, may_day + 86400}}));
  EXPECT_EQ(picker->GetDate(), (hv::Date{2024, 5, 1}));
  // Sending the model's own value back would look like a choice by the user and could set the two
  // answering each other.
  EXPECT_THAT(model()->actions.Take(), IsEmpty());

  // A day after the longest series cannot be chosen: the calendar leaves it as it was.
  user_.Click("PeriodEndDate");
  test::PickCalendarDay(user_, {2024, 5, 1}, {2024, 5, 3});
  // The refused day leaves the calendar open, so it is closed by hand and waited for before the
  // date is read.
  user_.Press(VK_ESCAPE);
  user_.WaitUntil([&] { return !picker->IsDroppedDown(); });
  EXPECT_EQ(picker->GetDate(), (hv::Date{2024, 5, 1}));
  EXPECT_THAT(model()->actions.Take(), IsEmpty());
}

// The subject as a series shows it: the model's flag, the switch and where the change came from.
TEST(ScheduleRecurrenceLayout, FollowsTheSeriesTheSwitchAndTheOrigin) {
  // With no series, the check frame is shown from either origin and only the subject edit depends
  // on it: origin 2 hides the edit. A series that the user has not switched on hides both. Once it
  // is switched on, origin 1 shows both and origin 2 hides both.
  const struct {
    bool series;
    bool switched_on;
    int modify_from;
    bool subject_edit;  // Shown.
    bool check_frame;
  } kCases[] = {
      {false, false, 1, true, true},  {false, false, 2, false, true},
      {true, false, 1, false, false}, {true, false, 0, false, false},
      {true, true, 1, true, true},    {true, true, 2, false, false},
  };
  for (const auto& [series, switched_on, modify_from, subject_edit, check_frame] : kCases) {
    // TEST_F would give one form for the whole test, but each row needs a new one with its own
    // origin. The fixture is therefore made by hand: TestBody has to be defined because it is pure
    // virtual, and the using lines open up its protected members. SetUp is not run for such an
    // object, so the form must be ready once it is constructed.
    struct Form : test::ScheduleFormTest {
      explicit Form(int from) : ScheduleFormTest(from) {}
      void TestBody() override {}
      using ScheduleFormTest::form_;
      using ScheduleFormTest::model;
      using ScheduleFormTest::user_;
    } form(modify_from);
    form.model()->Publish(Property::kRecurrenceFrame, true);
    // The click comes before the series flag, since that flag can hide the very button to be
    // clicked, as the rows without the switch show.
    if (switched_on) form.user_.Click("PeriodMeetingButton");
    form.model()->Publish(Property::kRecurrence, series);
    EXPECT_EQ(form.user_.IsShown("SubjectEditFrame"), subject_edit)
        << series << switched_on << modify_from;
    EXPECT_EQ(form.user_.IsShown("PeriodMeetingButton"), check_frame)
        << series << switched_on << modify_from;
  }
}

// The origin is a constructor argument, and TEST_F constructs its fixture without any, so the
// value 3 needs a class of its own.
class ScheduleRecurrenceFromCardTest : public ScheduleRecurrenceTest {
 protected:
  ScheduleRecurrenceFromCardTest() : ScheduleRecurrenceTest(/*modify_from=*/3) {}
};

TEST_F(ScheduleRecurrenceFromCardTest, ASeriesFromACardIsSwitchedOn) {
  model()->Publish(Property::kRecurrence, true);
  EXPECT_TRUE(form_->FindElement<IHVCheckButton>(L"PeriodMeetingButton")->IsChecked());
  // Nobody clicks here: the series flag alone checks the button. It leads to two reports, counted
  // after those sent on opening were dropped, and the last one must say that it is on.
  EXPECT_EQ(model()->actions.Count(Action::kRecurrenceSwitched), 2);
  EXPECT_EQ(model()->actions.Last(Action::kRecurrenceSwitched), Variant(true));
}

// ---- The demo's model: a series on home --------------------------------------------------------

TEST(ScheduleRecurrenceModel, ASeriesEndsByCountThenByDateAndHomeListsIt) {
  test::DemoWorld world;
  const basalt::ManualClock clock;
  test::Driver user;
  const auto probe = test::ModelProbe::Attach(
      kModelId,
      {Property::kRecurrenceRules, Property::kRecurrenceEndPickers, Property::kRecurrenceCount,
       Property::kRecurrenceEndLimits, Property::kTimeLimits});
  // Reads the latest text on each call, so the same check can be repeated after an action.
  const auto until = [&] {
    return probe->properties.Last(Property::kRecurrenceRules).GetStr(kUntilRuleDesc);
  };
  probe->SendAction(Action::kRecurrenceSwitched, true);
  probe->SendAction(Action::kRepeatRateChosen, 0u);  // Every day.
  // Only the first ten characters, "7 meetings", are compared; what follows is not fixed by this
  // test. Seven is the model's count before anyone changes it, and one step down gives six.
  EXPECT_EQ(until().substr(0, 10), "7 meetings");
  probe->SendAction(Action::kRepeatCount, Variant::Object({{kCountAction, 2}}));
  EXPECT_EQ(until().substr(0, 10), "6 meetings");
  probe->SendAction(Action::kRepeatCount, Variant::Object({{kCountAction, 0}, {kCountValue, 99}}));
  // 99 is refused with an error instead of being brought down to the largest count, unlike a date
  // that is too late, which is moved to the last allowed day further down.
  EXPECT_TRUE(probe->properties.Last(Property::kRecurrenceCount).GetBool(kShowsError));
  EXPECT_EQ(until(), "");  // No count to tell while the count shows its error.
  EXPECT_TRUE(probe->properties.Last(Property::kRecurrenceEndPickers).GetBool(kShowTimesPicker));

  // By date: the last day three days on gives four meetings.
  probe->SendAction(Action::kUntilRuleChosen, 1u);
  EXPECT_TRUE(probe->properties.Last(Property::kRecurrenceEndPickers).GetBool(kShowDatePicker));
  const Variant record = probe->properties.Last(Property::kTimeLimits);
  const int64_t begin = record.GetInt64(kBeginTime);
  // The earliest allowed last day serves as the day of the first meeting. Three days after it
  // covers days 0, 1, 2 and 3, hence four meetings at one a day.
  const int64_t first_day =
      probe->properties.Last(Property::kRecurrenceEndLimits).GetInt64(kRuleLimitMinDate);
  // The latest allowed day is kept, and a day after it comes back as that day.
  const auto last_day = [&] {
    return probe->properties.Last(Property::kRecurrenceEndLimits).GetInt64(kRecurrenceValue);
  };
  const int64_t latest =
      probe->properties.Last(Property::kRecurrenceEndLimits).GetInt64(kRuleLimitMaxDate);
  // Tries the limit itself, one day after it and forty days after it. All three have to end on the
  // latest day, the first unchanged and the others moved back.
  for (const int64_t chosen : {latest, latest + 86400, latest + 40 * 86400}) {
    probe->SendAction(Action::kUntilDateChosen, static_cast<uint64_t>(chosen));
    EXPECT_EQ(last_day(), latest) << (chosen - latest) / 86400 << " days after the latest";
  }
  probe->SendAction(Action::kUntilDateChosen, static_cast<uint64_t>(first_day + 3 * 86400));
  EXPECT_EQ(until().substr(0, 10), "4 meetings");

  // The series starts at the time the model itself has published, so the dates listed at home can
  // be found again by this beginning.
  probe->SendAction(Action::kSchedule, Variant::Object({{kSubject, "Stand-up"},
                                                        {kBeginTime, static_cast<uint64_t>(begin)},
                                                        {kEndTime, record[kEndTime]}}));
  // Under the manual clock nothing that waits for time can happen by itself; this second gives it
  // the chance before the home list is read.
  user.Advance(1000);
  // Home lists the four, a day apart, which share their code.
  const std::vector<demo::Appointment> dates =
      demo::World::Get<demo::Calendar>().Upcoming(begin - 60);
  // The list is asked for from a minute before the beginning, so the first date is surely within
  // it. Other appointments may be listed too, which is why the series is found by its beginning
  // and then by its code.
  const auto first = std::ranges::find(dates, begin, &demo::Appointment::begin);
  ASSERT_NE(first, dates.end());
  std::vector<int64_t> days;
  for (const demo::Appointment& date : dates) {
    // The differences are in hours, in spite of the vector's name: 0, 24, 48 and 72 for meetings a
    // day apart.
    if (date.code == first->code) days.push_back((date.begin - begin) / 3600);
  }
  EXPECT_THAT(days, ElementsAre(0, 24, 48, 72));
  EXPECT_TRUE(first->recurring);

  // Its second date, modified: the form counts the series' four, not the three from that date.
  const auto second = std::ranges::find_if(
      std::next(first), dates.end(), [&](const auto& date) { return date.code == first->code; });
  ASSERT_NE(second, dates.end());
  // The dates share a code, but the form is opened by the id of this one date. It has to find the
  // whole series from there.
  probe->SendAction(Action::kOpenMeeting,
                    Variant::Object({{kMeetingId, static_cast<int64_t>(second->id)}}));
  EXPECT_EQ(until().substr(0, 10), "4 meetings");
}

}  // namespace
