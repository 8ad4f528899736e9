#include <gmock/gmock.h>

#include <ctime>
#include <string>
#include <vector>

#include "basalt/strings.h"
#include "demo/account/account.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "demo/home/calendar.h"
#include "demo/schedule/form/draft_meeting.h"
#include "demo/schedule/form/time_zones.h"
#include "demo/schedule/schedule_service.h"
#include "hv/date_picker.h"
#include "schedule_form/form_driving.h"
#include "support/client/client.h"
#include "support/gui/calendar.h"
#include "uikit/control/ov_list_view.h"
#include "uikit/element/element_helpers.h"

namespace {

using demo::World;
using test::Text;

// The zones that a meeting is scheduled in: one with daylight saving east of the computer's and
// one west of it, whether the computer keeps UTC or Central European time, and one without.
constexpr const char* kZones[] = {"AUS Eastern Standard Time", "Eastern Standard Time",
                                  "India Standard Time"};

const demo::TimeZone& Zone(const char* id) { return demo::FindTimeZone(id); }

std::wstring TwoDigits(int value) {
  return std::wstring(value < 10 ? L"0" : L"") + std::to_wstring(value);
}

// "09:00", the wall time of an instant in the zone.
std::wstring WallClock(const demo::TimeZone& zone, std::time_t time) {
  const std::tm fields = demo::WallFields(zone, time);
  return TwoDigits(fields.tm_hour) + L":" + TwoDigits(fields.tm_min);
}

std::wstring DemoText(std::string_view id) { return basalt::ToWide(demo::Text(id)); }

// That wall time of the zone, `days` after today there.
std::time_t WallTimeLater(const demo::TimeZone& zone, int days, int hour, int minute = 0) {
  std::tm fields = demo::WallFields(zone, std::time(nullptr));
  fields.tm_mday += days;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = 0;
  return demo::InstantOfWallTime(zone, _mkgmtime(&fields));
}

// The schedule form of a signed-in user, with the demo's own models behind it.
class ZoneFormTest : public testing::Test {
 protected:
  void OpenForm() {
    World::Get<demo::Account>().SignIn(demo::Account::Identity::kCompany);
    client_.Start();
    user_.Click("ScheduleBtn");
    user_.WaitUntilShown("scheduleWnd/TimeZoneSelectFrame");
  }

  void ChooseZone(const demo::TimeZone& zone) {
    user_.Click("scheduleWnd/TimeZoneSelectBtn");
    user_.Click(Text(basalt::ToWide(demo::DescribeTimeZone(zone, DraftBegin()))));
    user_.WaitForText("scheduleWnd/TimeZoneSelectStatic",
                      basalt::ToWide(demo::DescribeTimeZone(zone, DraftBegin())));
  }

  std::wstring StartShown() {
    return user_.TextOf("scheduleWnd/StartHourEdit") + L":" +
           user_.TextOf("scheduleWnd/StartMinEdit");
  }
  std::wstring EndShown() {
    return user_.TextOf("scheduleWnd/EndHourEdit") + L":" + user_.TextOf("scheduleWnd/EndMinEdit");
  }
  hv::Date StartDay() { return user_.Find<IHVDatePicker>("scheduleWnd/StartDate")->GetDate(); }
  std::wstring StartWeekDay() { return user_.TextOf("scheduleWnd/StaticBeginWeek"); }

  // What the form shows of an instant: its day, wall time and week day in the zone.
  void ExpectShown(const demo::TimeZone& zone, std::time_t begin, std::time_t end) {
    const std::tm day = demo::WallFields(zone, begin);
    EXPECT_EQ(StartShown(), WallClock(zone, begin));
    EXPECT_EQ(EndShown(), WallClock(zone, end));
    const hv::Date shown = StartDay();
    EXPECT_EQ(std::tuple(shown.year, shown.month, shown.day),
              std::tuple(day.tm_year + 1900, day.tm_mon + 1, day.tm_mday));
    EXPECT_EQ(StartWeekDay(), DemoText("IDS_DEMO_WEEK_DAY_" + std::to_string(day.tm_wday)));
    EXPECT_EQ(user_.TextOf("scheduleWnd/StaticEndWeek"),
              DemoText("IDS_DEMO_WEEK_DAY_" + std::to_string(demo::WallFields(zone, end).tm_wday)));
  }

  // A meeting that the user scheduled, `days` on at 09:00 in the zone, lasting half an hour.
  void StartWithScheduledMeeting(const demo::TimeZone& zone, bool weekly = false, int count = 7,
                                 int days = 2) {
    World::Get<demo::Account>().SignIn(demo::Account::Identity::kCompany);
    const std::time_t begin = WallTimeLater(zone, days, 9);
    const auto answer = World::Get<demo::ScheduleService>().Schedule(
        {.subject = "Zone check",
         .begin = begin,
         .end = begin + 1800,
         .recurring = weekly,
         .recurrence = {.rate = demo::Recurrence::Rate::kWeekly, .count = count},
         .time_zone_id = std::string(zone.id)},
        std::time(nullptr));
    ASSERT_NE(answer.meeting, nullptr);
    code_ = answer.meeting->code;
    client_.Start();
    client_.ScrollHomeTo(Text(L"Zone check"));
  }

  void OpenToModify() {
    user_.DoubleClick(Text(L"Zone check"));
    user_.WaitForText("scheduleCompleteView/Subject", L"Zone check");
    user_.Click("MoreOptButton");
    user_.Click("ModifyButton");
    user_.WaitForText("scheduleWnd/SubjectEdit", L"Zone check");
  }

  // Opens the start's calendar, on the month of its day, and picks the day of `wall`, moving
  // months on.
  void PickStartDay(const std::tm& wall) {
    const hv::Date shown = StartDay();
    user_.Click("scheduleWnd/StartDate");
    test::PickCalendarDay(user_, shown, {wall.tm_year + 1900, wall.tm_mon + 1, wall.tm_mday});
    user_.WaitUntil([&] { return StartDay().day == wall.tm_mday; });
  }

  // Names the form's meeting kSeries and makes it a series from the day of `first`, at 09:00.
  void StartASeriesAtNine(const demo::TimeZone& zone, std::time_t first) {
    PickStartDay(demo::WallFields(zone, first));
    user_.Fill("scheduleWnd/StartHourEdit", L"09");
    user_.Fill("scheduleWnd/StartMinEdit", L"00");
    user_.Fill("scheduleWnd/SubjectEdit", kSeries);
    user_.Click("scheduleWnd/PeriodMeetingButton");
    user_.WaitUntilShown("scheduleWnd/PeriodMeetingFrame");
  }

  // The dates of the meeting that home and its series window list, in their order.
  std::vector<demo::Appointment> Dates() {
    std::vector<demo::Appointment> dates;
    for (const demo::Appointment& date : World::Get<demo::Calendar>().Upcoming(0)) {
      if (date.code == code_) dates.push_back(date);
    }
    return dates;
  }

  // "09:00-09:30" for each date, in the zone.
  std::vector<std::wstring> Clocks(const demo::TimeZone& zone) {
    std::vector<std::wstring> clocks;
    for (const demo::Appointment& date : Dates()) {
      clocks.push_back(WallClock(zone, date.begin) + L"-" + WallClock(zone, date.end));
    }
    return clocks;
  }

  void OpenSeriesWindow(const wchar_t* subject = kSeries) { client_.OpenSeriesWindow(subject); }

  // The menu of the list's date of that index, counted from 0, which may lie under a header.
  void OpenMenuOfDate(int wanted) {
    const auto list = user_.Find<IOVListView>("peroidlistview");
    int dates = 0;
    for (int index = 0; IHVFrame* const row = list->GetVisibleItem(index); ++index) {
      const hv::Ref<IHVFrame> more =
          FindOptionalChild<IHVFrame>(row, L"moreBtn");  // Not on a header.
      if (!more || dates++ < wanted) continue;
      user_.Hover(row);
      user_.Click(more);
      user_.WaitUntilShown("PeroidMeetingItemMoreMenu");
      return;
    }
    ADD_FAILURE() << "the list has no date " << wanted;
  }

  // The time texts of the series window's rows that show.
  std::vector<std::wstring> WindowTimes() {
    const auto list = user_.Find<IOVListView>("peroidlistview");
    std::vector<std::wstring> times;
    for (int index = 0; IHVFrame* const row = list->GetVisibleItem(index); ++index) {
      // A header row has none.
      if (const hv::Ref<IHVFrame> time = FindOptionalChild<IHVFrame>(row, L"time")) {
        const auto label = ATL::QueryAs<IHVStatic>(time);
        if (label && !time->IsHidden()) times.push_back(label->GetText());
      }
    }
    return times;
  }

  // What home's row of the subject shows: its begin, its end and the zone named beside its code.
  std::vector<std::wstring> HomeRow(const wchar_t* subject) {
    client_.ScrollHomeTo(Text(subject));
    hv::Ref<IHVFrame> row;
    if (!user_.WaitUntil([&] { return (row = client_.HomeRowOf(subject)) != nullptr; })) {
      ADD_FAILURE() << "home has no row of " << basalt::ToUtf8(subject);
      return {};
    }
    const auto text = [&](const wchar_t* name) {
      const hv::Ref<IHVFrame> child = FindOptionalChild<IHVFrame>(row, name);
      const auto label = child ? ATL::QueryAs<IHVStatic>(child) : nullptr;
      return label && !child->IsHidden() ? std::wstring(label->GetText()) : std::wstring();
    };
    return {text(L"beginTime"), text(L"endTime"), text(L"meetingZone")};
  }

  // The zone's short name as home's row gives it, with the day there when the computer's day of
  // the row differs; nothing for the computer's zone.
  static std::wstring RowZone(const demo::TimeZone& zone, std::time_t begin) {
    if (&zone == &demo::ComputersTimeZone(std::time(nullptr))) return L"";
    const std::tm there = demo::WallFields(zone, begin);
    std::tm here = {};
    const std::time_t local = begin;
    localtime_s(&here, &local);
    if (there.tm_mday == here.tm_mday) return DemoText(zone.short_text);
    return DemoText(zone.short_text) + L", " + std::to_wstring(there.tm_mon + 1) + L"/" +
           std::to_wstring(there.tm_mday);
  }

  void Save() {
    user_.Click("scheduleWnd/ScheduleButton");
    user_.WaitUntilGone("scheduleWnd/ScheduleView");
  }

  static constexpr wchar_t kSeries[] = L"Zone series";

  std::time_t DraftBegin() { return World::Get<demo::DraftMeeting>().request.begin; }
  std::time_t DraftEnd() { return World::Get<demo::DraftMeeting>().request.end; }

  test::Client client_;
  test::Driver& user_ = client_.user;
  std::string code_;
};

class ScheduleZoneJourney : public ZoneFormTest, public testing::WithParamInterface<const char*> {};

// Another zone shows the same instants at its wall time, and the meeting is stored as shown.
TEST_P(ScheduleZoneJourney, ChoosingAZoneShowsTheSameTimesThereAndSchedulesThem) {
  const demo::TimeZone& zone = Zone(GetParam());
  OpenForm();
  const std::time_t begin = DraftBegin();
  const std::time_t end = DraftEnd();
  ChooseZone(zone);
  EXPECT_EQ(DraftBegin(), begin);
  ExpectShown(zone, begin, end);

  user_.Fill("scheduleWnd/SubjectEdit", L"Zone check");
  user_.Click("scheduleWnd/ScheduleButton");
  user_.WaitUntilShown("scheduleInviteWnd");
  // The card that follows names the zone under the times that it shows there.
  EXPECT_EQ(user_.TextOf("scheduleCardFrame/StartTime"), WallClock(zone, begin));
  EXPECT_EQ(user_.TextOf("scheduleCardFrame/TimeZoneStatic"),
            basalt::ToWide(demo::DescribeTimeZone(zone, begin)));
  const demo::Appointment* booked = nullptr;
  for (const demo::Appointment& date : World::Get<demo::Calendar>().Upcoming(0)) {
    if (date.begin == begin && date.end == end) booked = World::Get<demo::Calendar>().Find(date.id);
  }
  ASSERT_NE(booked, nullptr) << "not booked at the times that the form showed";
  const demo::ScheduledMeeting* meeting = World::Get<demo::ScheduleService>().Find(booked->id);
  ASSERT_NE(meeting, nullptr);
  EXPECT_EQ(meeting->request.time_zone_id, zone.id);
}

// The form of a meeting to modify shows its times in its own zone, as they were scheduled.
TEST_P(ScheduleZoneJourney, AMeetingOpenedToModifyShowsItsTimesInItsZone) {
  const demo::TimeZone& zone = Zone(GetParam());
  StartWithScheduledMeeting(zone);
  const std::time_t begin = WallTimeLater(zone, 2, 9);
  EXPECT_THAT(HomeRow(L"Zone check"),
              testing::ElementsAre(L"09:00", L"09:30", RowZone(zone, begin)));
  OpenToModify();
  EXPECT_EQ(user_.TextOf("scheduleWnd/TimeZoneSelectStatic"),
            basalt::ToWide(demo::DescribeTimeZone(zone, begin)));
  ExpectShown(zone, begin, begin + 1800);
  EXPECT_EQ(StartShown(), L"09:00");
  EXPECT_EQ(DraftBegin(), begin);

  // Saved unchanged, it stays where it was.
  user_.Click("scheduleWnd/ScheduleButton");
  user_.WaitUntilGone("scheduleWnd/ScheduleView");
  EXPECT_EQ(World::Get<demo::Calendar>().Next(code_, 0)->begin, begin);
}

// A weekly series at 09:00 in the zone, over sixteen weeks and so across its change of offset,
// scheduled, then moved as a whole, then one date of it alone.
TEST_P(ScheduleZoneJourney, ASeriesKeepsItsWallTimeThroughItsChangesAndModifications) {
  const demo::TimeZone& zone = Zone(GetParam());
  OpenForm();
  ChooseZone(zone);
  const std::time_t first = WallTimeLater(zone, 2, 9);
  StartASeriesAtNine(zone, first);
  user_.Fill("scheduleWnd/RepeatCountEdit", L"16");
  EXPECT_EQ(DraftBegin(), first);
  ExpectShown(zone, first, first + 3600);
  user_.Click("scheduleWnd/ScheduleButton");
  user_.WaitUntilShown("scheduleInviteWnd");
  const demo::Appointment* booked =
      World::Get<demo::Calendar>().Find(World::Get<demo::DraftMeeting>().appointment_id);
  ASSERT_NE(booked, nullptr);
  code_ = booked->code;
  EXPECT_EQ(booked->begin, first) << "not booked on the day that the form showed";
  ASSERT_EQ(Dates().size(), 16u);
  EXPECT_THAT(Clocks(zone), testing::Each(testing::Eq(L"09:00-10:00")));
  EXPECT_EQ(demo::WallFields(zone, Dates().back().begin).tm_wday,
            demo::WallFields(zone, first).tm_wday);
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("scheduleInviteWnd");

  // The whole series, an hour later and half an hour long, from its window, which tells its dates
  // in its zone, as the form did.
  OpenSeriesWindow();
  EXPECT_THAT(
      user_.TextOf("PeriodMeetingInfoWnd/MeetingInfo"),
      testing::AllOf(testing::HasSubstr(L"09:00–10:00"),
                     testing::HasSubstr(basalt::ToWide(demo::DescribeTimeZone(zone, first)))));
  EXPECT_THAT(WindowTimes(), testing::AllOf(testing::Not(testing::IsEmpty()),
                                            testing::Each(testing::Eq(L"09:00–10:00"))));
  user_.Click("ModifyButton");
  user_.WaitForText("scheduleWnd/SubjectEdit", kSeries);
  user_.WaitForText("scheduleWnd/StartHourEdit", L"09");
  ExpectShown(zone, first, first + 3600);
  user_.Fill("scheduleWnd/StartHourEdit", L"10");
  user_.Fill("scheduleWnd/EndHourEdit", L"10");
  user_.Fill("scheduleWnd/EndMinEdit", L"30");
  Save();
  ASSERT_EQ(Dates().size(), 16u);
  EXPECT_THAT(Clocks(zone), testing::Each(testing::Eq(L"10:00-10:30")));
  // The changed meeting's invitation opens over home.
  user_.WaitUntilShown("InviteWnd");
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("InviteWnd");
  EXPECT_THAT(HomeRow(kSeries),
              testing::ElementsAre(L"10:00", L"10:30", RowZone(zone, Dates().front().begin)));

  // Only its second date, at 11:00, from the series window: the series' rule stays as it is.
  OpenSeriesWindow();
  OpenMenuOfDate(1);
  user_.Click(Text(DemoText("IDS_DEMO_PERIOD_MODIFY_DATE")));
  const demo::Appointment second = Dates()[1];
  // The window of the form may still show the series from before: the date's own times tell.
  user_.WaitForText("scheduleWnd/SubjectTitleStaticPeroid", kSeries);
  ASSERT_TRUE(user_.WaitUntil(
      [&] { return World::Get<demo::DraftMeeting>().appointment_id == second.id; }));
  user_.WaitForText("scheduleWnd/StartHourEdit", WallClock(zone, second.begin).substr(0, 2));
  ExpectShown(zone, second.begin, second.end);
  const std::wstring rule = user_.TextOf("scheduleWnd/SubjectInfo");
  EXPECT_THAT(rule, testing::HasSubstr(L"10:00"));
  user_.Fill("scheduleWnd/StartHourEdit", L"11");
  EXPECT_EQ(user_.TextOf("scheduleWnd/SubjectInfo"), rule);
  Save();
  std::vector<std::wstring> expected(16, L"10:00-10:30");
  expected[1] = L"11:00-11:30";
  EXPECT_THAT(Clocks(zone), testing::ElementsAreArray(expected));
}

// A meeting after the zone's next change of offset reads at the offset in force on its day.
TEST_P(ScheduleZoneJourney, AMeetingAfterTheZonesChangeOfOffsetShowsItsWallTime) {
  const demo::TimeZone& zone = Zone(GetParam());
  const int now_offset = demo::OffsetMinutesAt(zone, std::time(nullptr));
  int days = 2;
  while (days < 300 && demo::OffsetMinutesAt(zone, WallTimeLater(zone, days, 9)) == now_offset) {
    ++days;
  }
  if (days == 300) GTEST_SKIP() << zone.id << " keeps one offset";
  StartWithScheduledMeeting(zone, /*weekly=*/false, 1, days);
  const std::time_t begin = WallTimeLater(zone, days, 9);
  EXPECT_THAT(HomeRow(L"Zone check"),
              testing::ElementsAre(L"09:00", L"09:30", RowZone(zone, begin)));
  OpenToModify();
  EXPECT_EQ(user_.TextOf("scheduleWnd/TimeZoneSelectStatic"),
            basalt::ToWide(demo::DescribeTimeZone(zone, begin)));
  EXPECT_EQ(StartShown(), L"09:00");
  ExpectShown(zone, begin, begin + 1800);
  user_.Fill("scheduleWnd/StartHourEdit", L"10");
  Save();
  const demo::Appointment* moved = World::Get<demo::Calendar>().Next(code_, 0);
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->begin, begin + 3600);
}

INSTANTIATE_TEST_SUITE_P(Zones, ScheduleZoneJourney, testing::ValuesIn(kZones),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           std::erase(name, ' ');
                           std::erase(name, '.');
                           return name;
                         });

}  // namespace

namespace {

using ScheduleZoneGallery = ZoneFormTest;

// The form in Sydney's zone, and one date of a weekly series there being changed alone.
TEST_F(ScheduleZoneGallery, TheCardOfAMeetingScheduledInAnotherZone) {
  OpenForm();
  ChooseZone(Zone("AUS Eastern Standard Time"));
  user_.Fill("scheduleWnd/SubjectEdit", L"Sydney sync");
  user_.Click("scheduleWnd/ScheduleButton");
  user_.WaitUntilShown("scheduleCardFrame/TimeZoneStatic");
  user_.Shoot("schedule_card_other_zone");
}

TEST_F(ScheduleZoneGallery, TheFormInAnotherZoneAndOneDateOfASeries) {
  const demo::TimeZone& sydney = Zone("AUS Eastern Standard Time");
  StartWithScheduledMeeting(sydney, /*weekly=*/true);
  user_.Shoot("home_meeting_other_zone");
  user_.Click("ScheduleBtn");
  user_.WaitUntilShown("scheduleWnd/TimeZoneSelectFrame");
  ChooseZone(sydney);
  user_.Shoot("schedule_form_other_zone");
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("scheduleWnd/ScheduleView");
  user_.DoubleClick(Text(L"Zone check"));
  user_.WaitForText("scheduleCompleteView/Subject", L"Zone check");
  user_.Click("MoreOptButton");
  user_.Click("ModifyButton");
  user_.WaitForText("scheduleWnd/SubjectTitleStaticPeroid", L"Zone check");
  const std::wstring rule = user_.TextOf("scheduleWnd/SubjectInfo");
  user_.Fill("scheduleWnd/StartHourEdit", L"11");
  EXPECT_EQ(user_.TextOf("scheduleWnd/SubjectInfo"), rule);
  user_.Shoot("schedule_form_one_date_of_series");

  // From the meeting's card it is the date that was opened which changes, the first of the series
  // here, and no other.
  Save();
  std::vector<std::wstring> expected(7, L"09:00-09:30");
  expected[0] = L"11:00-11:30";
  EXPECT_THAT(Clocks(sydney), testing::ElementsAreArray(expected));
  user_.WaitUntilShown("InviteWnd");
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("InviteWnd");
  OpenSeriesWindow(L"Zone check");
  EXPECT_THAT(user_.TextOf("PeriodMeetingInfoWnd/MeetingInfo"), testing::HasSubstr(L"09:00–09:30"));
  user_.Shoot("period_meeting_other_zone");
}

}  // namespace

namespace {

using CalendarSeriesJourney = ZoneFormTest;

// The daily stand-up that the calendar itself makes, moved as a whole from its window: every date
// follows, in the computer's zone.
TEST_F(CalendarSeriesJourney, ModifyingItsSeriesMovesEveryDate) {
  World::Get<demo::Account>().SignIn(demo::Account::Identity::kCompany);
  client_.Start();
  const std::wstring subject = DemoText("IDS_DEMO_SUBJECT_STAND_UP");
  client_.OpenSeriesWindow(subject);
  for (const demo::Appointment& date : World::Get<demo::Calendar>().Upcoming(0)) {
    if (date.recurring) code_ = date.code;
  }
  const std::vector<demo::Appointment> before = Dates();
  ASSERT_GE(before.size(), 3u);
  user_.Click("ModifyButton");
  user_.WaitForText("scheduleWnd/SubjectEdit", subject);
  const int hour = demo::LocalTime(before.front().begin).tm_hour;
  user_.WaitForText("scheduleWnd/StartHourEdit", TwoDigits(hour));
  user_.Fill("scheduleWnd/StartHourEdit", TwoDigits(hour + 1));
  Save();
  const std::vector<demo::Appointment> after = Dates();
  ASSERT_EQ(after.size(), before.size());
  for (size_t index = 0; index < after.size(); ++index) {
    EXPECT_EQ(after[index].begin, before[index].begin + 3600) << "date " << index;
  }
}

}  // namespace

namespace {

// A weekly series that ends on a date, in a zone whose offset changes before its seventh meeting:
// the zone chosen in the form, or the computer's own when none is.
class SeriesEndJourney : public ZoneFormTest, public testing::WithParamInterface<const char*> {
 protected:
  const demo::TimeZone& FormZone() {
    return *GetParam() ? Zone(GetParam()) : demo::ComputersTimeZone(std::time(nullptr));
  }

  // Opens the form on a series whose first meeting, at 09:00, lies six weeks before a meeting at
  // another offset, when the zone has one; switched to end on a date.
  void OpenSeriesEndingOnADate() {
    OpenForm();
    const demo::TimeZone& zone = FormZone();
    if (*GetParam()) ChooseZone(zone);
    int days = 2;
    while (days < 300 && demo::OffsetMinutesAt(zone, WallTimeLater(zone, days, 9)) ==
                             demo::OffsetMinutesAt(zone, WallTimeLater(zone, days + 42, 9))) {
      ++days;
    }
    if (days == 300) days = 2;
    first_ = WallTimeLater(zone, days, 9);
    StartASeriesAtNine(zone, first_);
    user_.WaitUntilShown("scheduleWnd/PeroidCountFrame");
    ASSERT_EQ(DraftBegin(), first_);
  }

  void ChooseEnd(const char* rule) {
    user_.Click("scheduleWnd/PeriodUntilRuleBtn");
    user_.Click(Text(DemoText(rule)));
    user_.WaitForText("scheduleWnd/UntilRule", DemoText(rule));
  }

  hv::Date EndShown() { return user_.Find<IHVDatePicker>("scheduleWnd/PeriodEndDate")->GetDate(); }

  static hv::Date DayIn(const demo::TimeZone& zone, std::time_t time) {
    const std::tm fields = demo::WallFields(zone, time);
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday};
  }

  // "7 meetings, the last on ...", of the meetings booked.
  std::wstring SummaryOf(const std::vector<demo::Appointment>& dates) {
    return basalt::ToWide(demo::Text(
        "IDS_DEMO_RECUR_UNTIL", {std::to_string(dates.size()),
                                 demo::WrittenDate(demo::WallFields(FormZone(), dates.back().begin),
                                                   demo::DateLength::kDayAndYear)}));
  }

  // Schedules the series and keeps the dates that it booked.
  std::vector<demo::Appointment> ScheduleTheSeries() {
    user_.Click("scheduleWnd/ScheduleButton");
    user_.WaitUntilShown("scheduleInviteWnd");
    const demo::Appointment* booked =
        World::Get<demo::Calendar>().Find(World::Get<demo::DraftMeeting>().appointment_id);
    if (!booked) return {};
    code_ = booked->code;
    return Dates();
  }

  std::time_t first_ = 0;
};

// The end that the date shows at first is the day of the last meeting that the count booked, and
// the summary names that day too, even across the zone's change of offset.
TEST_P(SeriesEndJourney, TheDefaultEndIsTheDayOfTheLastMeetingBooked) {
  OpenSeriesEndingOnADate();
  ChooseEnd("IDS_DEMO_RECUR_BY_DATE");
  const hv::Date end = EndShown();
  const std::wstring summary = user_.TextOf("scheduleWnd/PeriodTipsStatic");
  const std::vector<demo::Appointment> dates = ScheduleTheSeries();
  ASSERT_EQ(dates.size(), 7u);
  EXPECT_EQ(DayIn(FormZone(), dates.back().begin), end);
  EXPECT_EQ(summary, SummaryOf(dates));
  EXPECT_THAT(Clocks(FormZone()), testing::Each(testing::Eq(L"09:00-10:00")));
}

// A count refused, then a date: the count's error leaves with the count, the date is that of the
// last meeting of the count that stands, and a day picked after the change of offset ends the
// series on that day, however often the end changes; the refused count waits with its error.
TEST_P(SeriesEndJourney, ADatePickedAfterARefusedCountEndsTheSeriesThere) {
  OpenSeriesEndingOnADate();
  // Typed a digit at a time: the 9 stands, the 99 and the 999 are refused.
  user_.Fill("scheduleWnd/RepeatCountEdit", L"999");
  user_.WaitUntilShown("scheduleWnd/PeroidCountError");
  ChooseEnd("IDS_DEMO_RECUR_BY_DATE");
  EXPECT_FALSE(user_.IsShown("scheduleWnd/PeroidCountError"));
  const hv::Date ninth = DayIn(FormZone(), first_ + 8 * 7 * 24 * 3600);
  EXPECT_EQ(EndShown(), ninth);

  // The day of the seventh meeting, the first at the zone's other offset.
  const hv::Date seventh = DayIn(FormZone(), first_ + 6 * 7 * 24 * 3600);
  user_.Click("scheduleWnd/PeriodEndDate");
  test::PickCalendarDay(user_, ninth, seventh);
  user_.WaitUntil([&] { return EndShown() == seventh; });
  const std::wstring summary = user_.TextOf("scheduleWnd/PeriodTipsStatic");

  // Back to the count, which shows the refused one as it was typed, with its error, and again to
  // the date, which is the day picked.
  ChooseEnd("IDS_DEMO_RECUR_BY_COUNT");
  EXPECT_EQ(user_.TextOf("scheduleWnd/RepeatCountEdit"), L"999");
  EXPECT_TRUE(user_.IsShown("scheduleWnd/PeroidCountError"));
  ChooseEnd("IDS_DEMO_RECUR_BY_DATE");
  EXPECT_FALSE(user_.IsShown("scheduleWnd/PeroidCountError"));
  EXPECT_EQ(EndShown(), seventh);
  EXPECT_EQ(user_.TextOf("scheduleWnd/PeriodTipsStatic"), summary);

  const std::vector<demo::Appointment> dates = ScheduleTheSeries();
  ASSERT_EQ(dates.size(), 7u);
  EXPECT_EQ(DayIn(FormZone(), dates.back().begin), seventh);
  EXPECT_EQ(summary, SummaryOf(dates));
}

using SeriesEndGallery = SeriesEndJourney;

// A weekly series that ends on the day of its seventh meeting, after a count that was refused.
TEST_P(SeriesEndGallery, ASeriesThatEndsOnADate) {
  OpenSeriesEndingOnADate();
  user_.Fill("scheduleWnd/RepeatCountEdit", L"999");
  user_.WaitUntilShown("scheduleWnd/PeroidCountError");
  test::ScrollFormTo(user_, user_.Find("scheduleWnd/PeriodMeetingButton"));
  user_.Shoot("schedule_series_refused_count");
  ChooseEnd("IDS_DEMO_RECUR_BY_DATE");
  user_.Click("scheduleWnd/PeriodEndDate");
  test::PickCalendarDay(user_, EndShown(), DayIn(FormZone(), first_ + 6 * 7 * 24 * 3600));
  user_.Shoot("schedule_series_end_date");
  ScheduleTheSeries();
  user_.Shoot("schedule_series_end_date_card");
}

INSTANTIATE_TEST_SUITE_P(Zones, SeriesEndGallery, testing::Values("Eastern Standard Time"));

INSTANTIATE_TEST_SUITE_P(Zones, SeriesEndJourney, testing::Values("", "Eastern Standard Time"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string name = *info.param ? info.param : "ComputersZone";
                           std::erase(name, ' ');
                           return name;
                         });

}  // namespace
