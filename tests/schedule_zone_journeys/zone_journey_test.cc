#include <gmock/gmock.h>

#include <ctime>
#include <string>

#include "basalt/strings.h"
#include "demo/account/account.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "demo/home/calendar.h"
#include "demo/schedule/form/draft_meeting.h"
#include "demo/schedule/form/time_zones.h"
#include "demo/schedule/schedule_service.h"
#include "hv/date_picker.h"
#include "support/client/client.h"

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

// The schedule form of a signed-in user, with the demo's own models behind it.
class ScheduleZoneJourney : public testing::TestWithParam<const char*> {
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
  }

  std::time_t DraftBegin() { return World::Get<demo::DraftMeeting>().request.begin; }
  std::time_t DraftEnd() { return World::Get<demo::DraftMeeting>().request.end; }

  test::Client client_;
  test::Driver& user_ = client_.user;
};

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
  const demo::Appointment* booked = nullptr;
  for (const demo::Appointment& date : World::Get<demo::Calendar>().Upcoming(0)) {
    if (date.begin == begin && date.end == end) booked = World::Get<demo::Calendar>().Find(date.id);
  }
  ASSERT_NE(booked, nullptr) << "not booked at the times that the form showed";
  const demo::ScheduledMeeting* meeting = World::Get<demo::ScheduleService>().Find(booked->id);
  ASSERT_NE(meeting, nullptr);
  EXPECT_EQ(meeting->request.time_zone_id, zone.id);
}

INSTANTIATE_TEST_SUITE_P(Zones, ScheduleZoneJourney, testing::ValuesIn(kZones),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           std::erase(name, ' ');
                           std::erase(name, '.');
                           return name;
                         });

}  // namespace
