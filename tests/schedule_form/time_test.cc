#include <gmock/gmock.h>

#include "basalt/strings.h"
#include "hv/date_picker.h"
#include "hv/edit.h"
#include "schedule_form/new_york.h"
#include "schedule_form/schedule_form_fixture.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"
#include "support/gui/calendar.h"
#include "ui/schedule/form/time/time_fields.h"
#include "uikit/control/ov_list_view.h"
#include "util/date_time.h"

namespace {

using namespace contract::schedule_form;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;

// Seconds of a UTC wall time.
uint64_t Utc(int year, int month, int day, int hour, int minute = 0) {
  return static_cast<uint64_t>(util::FromUtcTime({.tm_min = minute,
                                                  .tm_hour = hour,
                                                  .tm_mday = day,
                                                  .tm_mon = month - 1,
                                                  .tm_year = year - 1900}));
}

// ---- The arithmetic of the rows ----------------------------------------------------------------

TEST(ScheduleTimeFields, TypedTextsBecomeTwoDigits) {
  const struct {
    const wchar_t* typed;
    bool is_hour;
    const wchar_t* shown;
  } kCases[] = {
      {L"7", true, L"07"},    {L"071", true, L"71"}, {L"015", true, L"15"},  {L"129", true, L"29"},
      {L"25", true, L"25"},   {L"", true, L"00"},    {L"60", false, L"60"},  {L"99", false, L"99"},
      {L"129", false, L"29"}, {L"5x", true, L"00"},  {L"abc", false, L"00"},
  };
  for (const auto& [typed, is_hour, shown] : kCases) {
    EXPECT_EQ(schedule_time::NormaliseTimeText(typed, is_hour), shown) << typed;
  }
}

TEST(ScheduleTimeFields, ArrowsStepRoundTheClock) {
  const struct {
    const wchar_t* text;
    bool is_hour;
    bool up;
    const wchar_t* stepped;
  } kCases[] = {
      {L"23", true, true, L"00"},   {L"00", true, false, L"23"}, {L"59", false, true, L"00"},
      {L"00", false, false, L"59"}, {L"09", true, true, L"10"},  {L"", true, true, L"00"},
      {L"", true, false, L"14"},    {L"", false, false, L"14"},  {L"x", false, true, L"00"},
  };
  for (const auto& [text, is_hour, up, stepped] : kCases) {
    EXPECT_EQ(schedule_time::StepTimeText(text, is_hour, up), stepped) << text << up;
  }
}

TEST(ScheduleTimeFields, OnlyDecimalNumbersAreRead) {
  const std::pair<const wchar_t*, int> kCases[] = {
      {L"", -1},   {L"12", 12}, {L" 7", 7}, {L"+3", 3},
      {L"-2", -2}, {L"1a", -1}, {L"x", -1}, {L"99999999999999999999", -1},
  };
  for (const auto& [text, value] : kCases) EXPECT_EQ(schedule_time::ReadTimeText(text), value);

  EXPECT_EQ(schedule_time::ParseZoneOffset("480"), 480 * 60);
  EXPECT_EQ(schedule_time::ParseZoneOffset("-300"), -300 * 60);
  EXPECT_EQ(schedule_time::ParseZoneOffset("UTC+8"), std::nullopt);
  EXPECT_EQ(schedule_time::ParseZoneOffset(""), std::nullopt);
}

// ---- The rows in the form ----------------------------------------------------------------------

class ScheduleTimeSectionTest : public test::ScheduleFormTest {
 protected:
  ScheduleTimeSectionTest() { model()->actions.Take(); }

  // The start at 10:00 New York time on 7 March, before the change, the end an hour later; both
  // may lie anywhere in March.
  static Variant Record(uint64_t begin, uint64_t end) {
    return Variant::Object({{kBeginTime, begin},
                            {kEndTime, end},
                            {kBeginMinTime, Utc(2026, 3, 1, 5)},
                            {kBeginMaxTime, Utc(2026, 3, 31, 23)},
                            {kEndMinTime, Utc(2026, 3, 1, 5)},
                            {kEndMaxTime, Utc(2026, 3, 31, 23)},
                            {kBeginWeekDay, "Saturday"},
                            {kEndWeekDay, "Saturday"}});
  }

  void PublishRecord(const Variant& record) { model()->Publish(Property::kTimeLimits, record); }

  std::wstring Text(const char* name) { return user_.TextOf(name); }
  hv::Ref<IHVDatePicker> Picker(const wchar_t* name) {
    return form_->FindElement<IHVDatePicker>(name);
  }
  bool ScheduleEnabled() { return form_->FindElement(L"ScheduleButton")->IsEnabled(); }
  // A day of the open calendar, by its column from Sunday and its week.
  // A day of March 2026, in the calendar that is open on it.
  void PickDay(int day) { test::PickCalendarDay(user_, {2026, 3, 1}, {2026, 3, day}); }

  const test::NewYorkPinned new_york_;
  const uint64_t begin_ = Utc(2026, 3, 7, 15);
  const uint64_t end_ = Utc(2026, 3, 7, 16);
};

TEST_F(ScheduleTimeSectionTest, ShowsTheModelsTimesInTheComputersZone) {
  PublishRecord(Record(begin_, end_));
  EXPECT_EQ(Picker(L"StartDate")->GetDate(), (hv::Date{2026, 3, 7}));
  EXPECT_EQ(Text("StartHourEdit") + L":" + Text("StartMinEdit"), L"10:00");
  EXPECT_EQ(Text("EndHourEdit") + L":" + Text("EndMinEdit"), L"11:00");
  EXPECT_EQ(Text("StaticBeginWeek"), L"Saturday");
  user_.Click("ScheduleButton");
  EXPECT_EQ(model()->actions.Last(Action::kSchedule).GetInt64(kBeginTime),
            static_cast<int64_t>(begin_));
  model()->actions.Take();
  // The start has only a first day; the end has both.
  EXPECT_EQ(Picker(L"EndDate")->GetDate(), (hv::Date{2026, 3, 7}));
  Picker(L"StartDate")->SelectDate({2026, 5, 1});
  EXPECT_EQ(Picker(L"StartDate")->GetDate(), (hv::Date{2026, 5, 1}));
  Picker(L"EndDate")->SelectDate({2026, 5, 1});
  EXPECT_EQ(Picker(L"EndDate")->GetDate(), (hv::Date{2026, 3, 31}));
  EXPECT_THAT(model()->actions.Take(), IsEmpty());
}

TEST_F(ScheduleTimeSectionTest, ADayPickedAcrossTheChangeOfDaylightSavingTimeKeepsTheWallTime) {
  PublishRecord(Record(begin_, end_));
  // The 8th is the day of the change.
  for (const int day : {8, 9}) {
    user_.Click("StartDate");
    PickDay(day);
  }
  EXPECT_THAT(
      model()->actions.Take(),
      ElementsAre(
          Sent(Action::kBeginTimeTyped, Variant::Object({{kEntrance, kEntranceCalendar},
                                                         {kTimeStamp, Utc(2026, 3, 8, 14)}})),
          Sent(Action::kBeginTimeTyped, Variant::Object({{kEntrance, kEntranceCalendar},
                                                         {kTimeStamp, Utc(2026, 3, 9, 14)}}))));
  // The model's answer in daylight saving time shows the same wall time.
  PublishRecord(Record(Utc(2026, 3, 9, 14), Utc(2026, 3, 9, 15)));
  EXPECT_EQ(Text("StartHourEdit") + L":" + Text("StartMinEdit"), L"10:00");
  EXPECT_EQ(Text("EndHourEdit") + L":" + Text("EndMinEdit"), L"11:00");
}

TEST_F(ScheduleTimeSectionTest, ArrowsStepTheHourAndTheMinuteAndMoveBetweenThem) {
  PublishRecord(Record(Utc(2026, 3, 7, 4, 59), end_));  // 23:59 on the 6th.
  user_.Click("StartHourEdit");
  user_.Press(VK_UP);
  EXPECT_EQ(Text("StartHourEdit"), L"00");
  user_.Press(VK_RIGHT);
  user_.Press(VK_UP);
  EXPECT_EQ(Text("StartMinEdit"), L"00");
  user_.Press(VK_DOWN);
  user_.Press(VK_LEFT);
  user_.Press(VK_DOWN);
  EXPECT_EQ(Text("StartHourEdit") + L":" + Text("StartMinEdit"), L"23:59");
  // Each step is checked and sent, back to the model's own time, which is not sent again.
  const auto typed = [](uint64_t time) {
    return Sent(Action::kBeginTimeTyped,
                Variant::Object({{kEntrance, kEntranceTimePicker}, {kTimeStamp, time}}));
  };
  EXPECT_THAT(model()->actions.Take(),
              ElementsAre(typed(Utc(2026, 3, 6, 5, 59)), typed(Utc(2026, 3, 6, 5, 0)),
                          typed(Utc(2026, 3, 6, 5, 59))));
}

TEST_F(ScheduleTimeSectionTest, TheModelsErrorShowsUntilTheTimeIsBackInsideTheLimits) {
  Variant record = Record(begin_, end_);
  record.Set(kBeginDateErrTips, "This time has passed");
  PublishRecord(record);
  EXPECT_TRUE(user_.IsShown("BeginTimeErrorStatic"));
  EXPECT_EQ(Text("BeginTimeErrorStatic"), L"This time has passed");
  EXPECT_FALSE(ScheduleEnabled());
  // The end of a request enables the button; the next check of the form's errors disables it.
  model()->EnterState(framework::Id(State::kUpdated));
  EXPECT_TRUE(ScheduleEnabled());
  form_->SendViewEventTo(form_.get(), ScheduleMeetingView::Event::kMembersChanged, Variant());
  EXPECT_FALSE(ScheduleEnabled());

  // Back to the time that the model holds: nothing is sent, the error goes and so does the block.
  user_.Click("StartMinEdit");
  user_.Press(VK_UP);
  user_.Press(VK_DOWN);
  EXPECT_EQ(model()->actions.Count(Action::kBeginTimeTyped), 1);
  EXPECT_FALSE(user_.IsShown("BeginTimeErrorStatic"));
  EXPECT_TRUE(ScheduleEnabled());

  // Outside the limits a time is sent with its error as it stands, for the model to judge.
  PublishRecord(record);
  user_.Fill("StartHourEdit", L"1");  // 01:00 on the 7th, still inside.
  record.Set(kBeginTime, Utc(2026, 3, 7, 6));
  record.Set(kBeginMinTime, Utc(2026, 3, 7, 12));
  PublishRecord(record);
  user_.Click("StartHourEdit");
  user_.Press(VK_UP);
  EXPECT_TRUE(user_.IsShown("BeginTimeErrorStatic"));
  EXPECT_EQ(model()->actions.Last(Action::kBeginTimeTyped)[kTimeStamp],
            Variant(Utc(2026, 3, 7, 7)));
}

// An hour out of the day stays as typed, with the error beside it, until it is mended.
TEST_F(ScheduleTimeSectionTest, AnHourOutOfTheDayStaysAsTypedWithItsError) {
  PublishRecord(Record(begin_, end_));
  user_.Fill("StartHourEdit", L"25");
  EXPECT_EQ(Text("StartHourEdit"), L"25");
  EXPECT_TRUE(user_.IsShown("BeginTimeErrorStatic"));
  EXPECT_FALSE(ScheduleEnabled());

  user_.Fill("StartHourEdit", L"11");
  EXPECT_FALSE(user_.IsShown("BeginTimeErrorStatic"));
  EXPECT_TRUE(ScheduleEnabled());
}

TEST_F(ScheduleTimeSectionTest, ATimeFromTheListIsSentAsListed) {
  PublishRecord(Record(begin_, end_));
  model()->WhenAction(framework::Id(Action::kBeginTimesOpening), [this](Variant&) {
    model()->Publish(
        Property::kBeginTimes,
        Variant::Object(
            {{kTimeList,
              Variant::Array({
                  Variant::Object({{kTimeRowText, "10:00"}, {kTimeRowTime, begin_}}),
                  Variant::Object({{kTimeRowText, "10:30"}, {kTimeRowTime, begin_ + 1800}}),
              })},
             {kTimeSelectIndex, 0u}}));
  });
  user_.Click("BeginTimeSelectBtn");
  user_.Click(test::Text(L"10:30"));
  EXPECT_FALSE(user_.IsShown("TimeListView"));
  EXPECT_THAT(
      model()->actions.Take(),
      ElementsAre(Sent(Action::kBeginTimesOpening),
                  Sent(Action::kBeginTimeListed,
                       Variant::Object({{kTimeRowText, ""}, {kTimeRowTime, begin_ + 1800}}))));

  // Typing afterwards is typing again.
  user_.Click("StartHourEdit");
  user_.Press(VK_UP);
  EXPECT_EQ(model()->actions.Last(Action::kBeginTimeTyped)[kEntrance],
            Variant(kEntranceTimePicker));

  // A press elsewhere closes the list; a list row beyond its list chooses nothing.
  user_.Click("BeginTimeSelectBtn");
  EXPECT_TRUE(user_.IsShown("TimeListView"));
  user_.Click("StaticBeginWeek");
  EXPECT_FALSE(user_.IsShown("TimeListView"));
}

// ---- The time zone ------------------------------------------------------------------------------

class ScheduleTimeZoneTest : public ScheduleTimeSectionTest {
 protected:
  static Variant Zone(const char* id, const char* offset, const char* desc) {
    return Variant::Object({{kZoneId, id}, {kZoneOffset, offset}, {kZoneDesc, desc}});
  }
  static Variant Zones(const char* new_york_offset, uint32_t selected) {
    return Variant::Object(
        {{kTimeZoneShow, true},
         {kTimeList,
          Variant::Array({Zone("China Standard Time", "480", "(UTC+08:00) Beijing"),
                          Zone("Tokyo Standard Time", "540", "(UTC+09:00) Tokyo"),
                          Zone("Broken", "UTC+1", "(UTC+01:00) Nowhere"),
                          Zone("Eastern Standard Time", new_york_offset, "(UTC-05:00) New York")})},
         {kTimeSelectIndex, selected}});
  }
};

TEST_F(ScheduleTimeZoneTest, AnotherZoneShowsTheSameInstantsInItsWallTime) {
  PublishRecord(Record(Utc(2026, 3, 7, 2), Utc(2026, 3, 7, 3)));
  EXPECT_FALSE(user_.IsShown("TimeZoneSelectFrame"));
  model()->Publish(Property::kTimeZoneShown, Zones("-300", 0));
  EXPECT_EQ(Text("TimeZoneSelectStatic"), L"(UTC+08:00) Beijing");
  EXPECT_EQ(model()->actions.Last(Action::kTimeZoneChosen)[kZoneId],
            Variant("China Standard Time"));
  // The first zone moves nothing: the rows show their wall time, read now in the zone's terms.
  PublishRecord(Record(Utc(2026, 3, 7, 2), Utc(2026, 3, 7, 3)));
  EXPECT_EQ(Text("StartHourEdit") + L":" + Text("StartMinEdit"), L"10:00");

  model()->actions.Take();
  user_.Click("TimeZoneSelectBtn");
  user_.Click(test::Text(L"(UTC+09:00) Tokyo"));
  EXPECT_EQ(Text("StartHourEdit") + L":" + Text("StartMinEdit"), L"11:00");
  EXPECT_EQ(Text("EndHourEdit") + L":" + Text("EndMinEdit"), L"12:00");
  EXPECT_THAT(model()->actions.Take(),
              ElementsAre(Sent(Action::kTimeZoneChosen,
                               Zone("Tokyo Standard Time", "540", "(UTC+09:00) Tokyo"))));

  // A zone whose offset is no number is no choice, and the list leaves it out.
  user_.Click("TimeZoneSelectBtn");
  user_.WaitUntilShown("TimeZoneListView");
  EXPECT_TRUE(user_.IsShown(test::Text(L"(UTC-05:00) New York")));
  EXPECT_FALSE(user_.IsShown(test::Text(L"(UTC+01:00) Nowhere")));
  EXPECT_THAT(model()->actions.Take(), IsEmpty());

  // Back to the first: the rows read their wall time at Tokyo's offset, which they showed last.
  user_.Click("TimeZoneSelectBtn");
  user_.Click(test::Text(L"(UTC+08:00) Beijing"));
  EXPECT_EQ(Text("StartHourEdit") + L":" + Text("StartMinEdit"), L"10:00");
  EXPECT_EQ(Text("EndHourEdit") + L":" + Text("EndMinEdit"), L"11:00");
}

// The model's choice of a zone without an offset leaves the form in the first zone that it can
// show, and tells the model so, rather than with no zone at all.
// (A zone after the one left out keeps its place: see the New York zone below.)
TEST_F(ScheduleTimeZoneTest, AChosenZoneWithoutAnOffsetGivesWayToTheFirstThatHasOne) {
  model()->Publish(Property::kTimeZoneShown, Zones("-300", 2));
  EXPECT_EQ(Text("TimeZoneSelectStatic"), L"(UTC+08:00) Beijing");
  EXPECT_EQ(model()->actions.Last(Action::kTimeZoneChosen)[kZoneId],
            Variant("China Standard Time"));
}

// The list takes the keyboard as it drops down: the arrow keys mark a zone and choose nothing yet,
// Enter chooses the marked one, and the keyboard goes back to the list's button.
TEST_F(ScheduleTimeZoneTest, TheKeyboardChoosesAZoneInTheList) {
  PublishRecord(Record(Utc(2026, 3, 7, 2), Utc(2026, 3, 7, 3)));
  model()->Publish(Property::kTimeZoneShown, Zones("-300", 0));
  model()->actions.Take();
  user_.Find<IHVFrame>("TimeZoneSelectBtn")->SetFocus();
  user_.Press(VK_SPACE);
  user_.WaitUntilShown("TimeZoneListView");
  user_.Press(VK_DOWN);
  EXPECT_TRUE(user_.IsShown("TimeZoneListView"));
  EXPECT_EQ(Text("TimeZoneSelectStatic"), L"(UTC+08:00) Beijing");
  EXPECT_EQ(model()->actions.Count(Action::kTimeZoneChosen), 0);
  user_.Press(VK_RETURN);
  EXPECT_FALSE(user_.IsShown("TimeZoneListView"));
  EXPECT_EQ(Text("TimeZoneSelectStatic"), L"(UTC+09:00) Tokyo");
  EXPECT_EQ(model()->actions.Last(Action::kTimeZoneChosen)[kZoneId],
            Variant("Tokyo Standard Time"));
  EXPECT_TRUE(user_.Find<IHVFrame>("TimeZoneSelectBtn")->HasFocus());
}

// Of a list longer than its view, the row at the top is never cut, however the list scrolled.
TEST_F(ScheduleTimeZoneTest, TheListScrollsByWholeRowsByKeyAndByWheel) {
  Variant zones = Variant::Array();
  for (int i = 0; i < 30; ++i) {
    const std::string name = "Zone " + std::to_string(i);
    zones.Append(Zone(name.c_str(), "60", ("(UTC+01:00) " + name).c_str()));
  }
  model()->Publish(
      Property::kTimeZoneShown,
      Variant::Object({{kTimeZoneShow, true}, {kTimeList, zones}, {kTimeSelectIndex, 0}}));
  user_.Find<IHVFrame>("TimeZoneSelectBtn")->SetFocus();
  user_.Press(VK_SPACE);
  const auto list = user_.Find<IOVListView>("TimeZoneListView");
  ASSERT_TRUE(list);
  const int pitch = hv::Height(hv::Ref<IHVFrame>(list->GetVisibleItem(0))->GetRect());
  ASSERT_GT(pitch, 0);
  const auto cut_at_the_top = [&] { return list->GetScrollPos().y % pitch; };
  for (int down = 1; down <= 12; ++down) {
    user_.Press(VK_DOWN);
    EXPECT_EQ(cut_at_the_top(), 0) << down << " down";
  }
  user_.Press(VK_END);
  EXPECT_EQ(list->GetSelectedIndex(), 29);
  EXPECT_EQ(cut_at_the_top(), 0) << "at the end";
  for (const int notches : {1, 1, -1, 30, -30}) {
    user_.Wheel("TimeZoneListView", notches);
    EXPECT_EQ(cut_at_the_top(), 0) << notches << " notches";
  }
}

TEST_F(ScheduleTimeZoneTest, AZoneThatChangesToDaylightSavingTimeKeepsTheWallTime) {
  model()->Publish(Property::kTimeZoneShown, Zones("-300", 3));
  PublishRecord(Record(begin_, end_));
  EXPECT_EQ(Text("StartHourEdit") + L":" + Text("StartMinEdit"), L"10:00");

  // The 9th is in daylight saving time: the model sends the zone's new offset, then the instant.
  user_.Click("StartDate");
  PickDay(9);
  model()->Publish(Property::kTimeZoneShown, Zones("-240", 0));
  PublishRecord(Record(Utc(2026, 3, 9, 14), Utc(2026, 3, 9, 15)));
  EXPECT_EQ(Text("StartHourEdit") + L":" + Text("StartMinEdit"), L"10:00");
  EXPECT_EQ(Text("EndHourEdit") + L":" + Text("EndMinEdit"), L"11:00");
  EXPECT_EQ(Text("TimeZoneSelectStatic"), L"(UTC-05:00) New York");
  EXPECT_EQ(model()->actions.Count(Action::kTimeZoneChosen), 1);
}

TEST_F(ScheduleTimeZoneTest, AChoiceBeyondTheListIsIgnored) {
  model()->Publish(Property::kTimeZoneShown, Zones("-300", 9));
  EXPECT_TRUE(user_.IsShown("TimeZoneSelectFrame"));
  EXPECT_EQ(Text("TimeZoneSelectStatic"), L"");
  EXPECT_EQ(model()->actions.Count(Action::kTimeZoneChosen), 0);
}

}  // namespace

// ---- The demo's model ---------------------------------------------------------------------------

namespace demo_model {

class ScheduleTimeModelTest : public testing::Test {
 protected:
  using Variant = framework::Variant;

  Variant Last(Property property) { return probe_->properties.Last(property); }
  uint64_t Begin() {
    return static_cast<uint64_t>(Last(Property::kTimeLimits).GetInt64(kBeginTime));
  }

  // New York's row in the last zone list.
  Variant NewYork() {
    const Variant zones = Last(Property::kTimeZoneShown);
    for (const Variant& zone : zones[kTimeList].AsArray()) {
      if (zone.GetStr(kZoneId) == "Eastern Standard Time") return zone;
    }
    return {};
  }
  std::string NewYorkOffset() { return NewYork().GetStr(kZoneOffset); }
  void ChooseNewYork() { probe_->SendAction(Action::kTimeZoneChosen, NewYork()); }

  const test::NewYorkPinned new_york_;
  test::DemoWorld world_;
  const std::shared_ptr<test::ModelProbe> probe_ = test::ModelProbe::Attach(
      kModelId, {Property::kTimeLimits, Property::kTimeZoneShown, Property::kBeginTimes,
                 Property::kEndTimes, Property::kTimeZoneDates});
};

TEST_F(ScheduleTimeModelTest, OffersTheNextHalfHourForAnHourAndRefusesWhatCannotBe) {
  const Variant record = Last(Property::kTimeLimits);
  const uint64_t now = static_cast<uint64_t>(std::time(nullptr));
  EXPECT_EQ(Begin() % 1800, 0u);
  EXPECT_GT(Begin(), now);
  EXPECT_LE(Begin(), now + 1800);
  EXPECT_EQ(static_cast<uint64_t>(record.GetInt64(kEndTime)), Begin() + 3600);
  EXPECT_EQ(record.GetStr(kBeginDateErrTips), "");
  EXPECT_TRUE(Last(Property::kTimeZoneShown).GetBool(kTimeZoneShow));

  probe_->SendAction(Action::kBeginTimeTyped,
                     Variant::Object({{kEntrance, kEntranceTimePicker}, {kTimeStamp, now - 3600}}));
  EXPECT_EQ(Last(Property::kTimeLimits).GetStr(kBeginDateErrTips), "This time has passed");
  probe_->SendAction(Action::kBeginTimeListed,
                     Variant::Object({{kTimeRowText, ""}, {kTimeRowTime, Begin() + 7200}}));
  EXPECT_EQ(Last(Property::kTimeLimits).GetStr(kBeginDateErrTips), "");
  // The end kept the length; moved before the start, or a day and more after it, it is refused.
  EXPECT_EQ(static_cast<uint64_t>(Last(Property::kTimeLimits).GetInt64(kEndTime)), Begin() + 3600);
  const struct {
    uint64_t end;
    const char* error;
  } kEnds[] = {{Begin() - 60, "End after the start"},
               {Begin() + 86400 + 60, "A meeting lasts at most 24 hours"},
               {Begin() + 86400, ""}};
  for (const auto& [end, error] : kEnds) {
    probe_->SendAction(Action::kEndTimeTyped,
                       Variant::Object({{kEntrance, kEntranceTimePicker}, {kTimeStamp, end}}));
    EXPECT_EQ(Last(Property::kTimeLimits).GetStr(kEndDateErrTips), error);
  }
}

// What the form sends comes from outside too; a time that no calendar reads is refused as one.
TEST_F(ScheduleTimeModelTest, ATimeOfAnyValueIsRefusedAsOneTooEarlyOrTooLate) {
  const struct {
    int64_t time;
    const char* error;
  } kCases[] = {
      {INT64_MIN, "This time has passed"},
      {-1, "This time has passed"},
      {1, "This time has passed"},
      {INT64_MAX, "Schedule at most a year ahead"},
      {int64_t{1} << 50, "Schedule at most a year ahead"},
  };
  for (const auto& [time, error] : kCases) {
    probe_->SendAction(Action::kBeginTimeListed,
                       Variant::Object({{kTimeRowText, ""}, {kTimeRowTime, time}}));
    probe_->SendAction(Action::kBeginTimeTyped,
                       Variant::Object({{kEntrance, kEntranceTimePicker}, {kTimeStamp, time}}));
    const Variant record = Last(Property::kTimeLimits);
    EXPECT_EQ(record.GetStr(kBeginDateErrTips), error) << time;
    EXPECT_THAT(record.GetStr(kBeginWeekDay), testing::EndsWith("day")) << time;
    probe_->SendAction(Action::kEndTimeTyped,
                       Variant::Object({{kEntrance, kEntranceTimePicker}, {kTimeStamp, time}}));
    EXPECT_THAT(Last(Property::kTimeLimits).GetStr(kEndWeekDay), testing::EndsWith("day")) << time;
    probe_->SendAction(Action::kBeginTimesOpening);
    probe_->SendAction(Action::kEndTimesOpening);
  }
}

TEST_F(ScheduleTimeModelTest, ListsTheHalfHoursOfTheStartsDayAndOfTheDayAfterIt) {
  ChooseNewYork();
  probe_->SendAction(Action::kEndTimesOpening);
  const Variant ends = Last(Property::kEndTimes);
  ASSERT_EQ(ends[kTimeList].size(), 48u);
  EXPECT_EQ(ends.GetUint32(kTimeSelectIndex), 1u);
  const std::tm second = util::ToLocalTime(static_cast<int64_t>(Begin()) + 3600);
  EXPECT_EQ(ends[kTimeList].AsArray()[1].GetStr(kTimeRowText),
            basalt::ToUtf8(util::FormatTime(second, L"%H:%M")));

  probe_->SendAction(Action::kBeginTimesOpening);
  const Variant begins = Last(Property::kBeginTimes);
  const Variant& chosen = begins[kTimeList].AsArray()[begins.GetUint32(kTimeSelectIndex)];
  EXPECT_EQ(static_cast<uint64_t>(chosen.GetInt64(kTimeRowTime)), Begin());
  EXPECT_EQ(chosen.GetStr(kTimeRowText),
            basalt::ToUtf8(util::FormatTime(util::ToLocalTime(Begin()), L"%H:%M")));
}

TEST_F(ScheduleTimeModelTest, NewYorkKeepsItsWallTimeAcrossTheChangeToDaylightSavingTime) {
  ChooseNewYork();
  std::tm before = test::DayBeforeSpringForward();
  before.tm_hour = 10;
  const int64_t begin = util::FromLocalTime(before);
  // The form reads the rows at the offset that it was given last.
  const auto read = [this](std::tm wall) {
    const int offset = std::stoi(NewYorkOffset());
    return static_cast<uint64_t>(util::FromUtcTime(wall) - offset * 60);
  };
  probe_->SendAction(Action::kBeginTimeTyped,
                     Variant::Object({{kEntrance, kEntranceCalendar}, {kTimeStamp, read(before)}}));
  EXPECT_EQ(Begin(), static_cast<uint64_t>(begin));
  EXPECT_EQ(NewYorkOffset(), "-300");

  std::tm after = before;
  after.tm_mday += 1;
  const uint64_t read_after = read(after);
  probe_->properties.Take();
  probe_->SendAction(Action::kBeginTimeTyped,
                     Variant::Object({{kEntrance, kEntranceCalendar}, {kTimeStamp, read_after}}));
  EXPECT_EQ(Begin(), static_cast<uint64_t>(util::FromLocalTime(after)));
  EXPECT_EQ(Begin() - static_cast<uint64_t>(begin), 23u * 3600);
  // The new offset comes first, so that the form reads the new start at it.
  const std::vector<test::Sent> published = probe_->properties.Take();
  ASSERT_EQ(published.size(), 2u);
  EXPECT_EQ(published[0].id, static_cast<int>(Property::kTimeZoneShown));
  EXPECT_EQ(published[0].argument[kTimeList].AsArray()[7].GetStr(kZoneOffset), "-240");
  probe_->properties.Add(published[1]);
  const char* const kWeekDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                   "Thursday", "Friday", "Saturday"};
  EXPECT_EQ(Last(Property::kTimeLimits).GetStr(kBeginWeekDay),
            kWeekDays[util::ToLocalTime(util::FromLocalTime(after)).tm_wday]);
}

}  // namespace demo_model
