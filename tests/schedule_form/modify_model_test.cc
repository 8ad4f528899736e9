#include <gmock/gmock.h>

#include <ctime>

#include "contract/schedule_form.h"
#include "contract/schedule_search.h"
#include "demo/account/account.h"
#include "demo/core/world.h"
#include "demo/home/calendar.h"
#include "demo/meeting/meeting_directory.h"
#include "demo/schedule/form/schedule_form_model.h"
#include "demo/schedule/schedule_service.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

using namespace contract::schedule_form;
using framework::Variant;

// Schedules the meeting two days on and opens the form for it, as a modification does.
std::shared_ptr<test::ModelProbe> OpenScheduled(MeetingRequest request) {
  request.begin = std::time(nullptr) / 1800 * 1800 + 2 * 86'400;
  request.end = request.begin + 1800;
  const auto answer = World::Get<ScheduleService>().Schedule(request, std::time(nullptr));
  EXPECT_NE(answer.meeting, nullptr);
  const auto view = test::ModelProbe::Attach(
      kModelId, {framework::Id(Property::kMeetingInfo), framework::Id(Property::kTimeZoneShown)});
  if (!answer.meeting) return view;
  view->SendAction(
      Action::kOpenMeeting,
      Variant::Object({{kMeetingId, static_cast<int64_t>(answer.meeting->appointment_id)}}));
  return view;
}

// A meeting scheduled in another zone, for signed-in users only, is modified: the form is given
// both back, and a change that the form sends keeps them.
TEST(ScheduleModifyModelTest, AModifiedMeetingKeepsItsZoneAndWhoMayJoin) {
  test::DemoWorld world;
  World::Get<Account>().SignIn(Account::Identity::kCompany);
  const auto view = OpenScheduled(
      {.subject = "Design sync", .time_zone_id = "Tokyo Standard Time", .membership = 1});
  const Variant info = view->properties.Last(Property::kMeetingInfo);
  EXPECT_EQ(info.GetStr(kTimeZoneId), "Tokyo Standard Time");
  EXPECT_EQ(info.GetInt64(kLoginUsersOnly), 1);
  const Variant zones = view->properties.Last(Property::kTimeZoneShown);
  const uint32_t selected = zones.GetUint32(kTimeSelectIndex);
  ASSERT_LT(selected, zones[kTimeList].size());
  EXPECT_EQ(zones[kTimeList][selected].GetStr(kZoneId), "Tokyo Standard Time");
}

// A meeting that was on home's calendar before the service kept any opens filled in, and can be
// changed.
TEST(ScheduleModifyModelTest, AMeetingThatHomeListedFromTheStartOpensFilledIn) {
  test::DemoWorld world;
  World::Get<Account>().SignIn(Account::Identity::kCompany);
  const std::time_t now = std::time(nullptr);
  const std::vector<Appointment> dates = World::Get<Calendar>().Upcoming(now);
  const auto listed = std::ranges::find_if(dates, [now](const Appointment& date) {
    return date.begin > now && World::Get<ScheduleService>().Find(date.id) == nullptr;
  });
  ASSERT_NE(listed, dates.end());
  const std::string subject = World::Get<MeetingDirectory>().Find(listed->code)->subject;

  const auto view = test::ModelProbe::Attach(kModelId, {framework::Id(Property::kMeetingInfo)});
  view->SendAction(Action::kOpenMeeting,
                   Variant::Object({{kMeetingId, static_cast<int64_t>(listed->id)}}));
  const Variant info = view->properties.Last(Property::kMeetingInfo);
  EXPECT_EQ(info.GetStr(kSubject), subject);
  EXPECT_EQ(info.GetInt64(kBeginTime), static_cast<int64_t>(listed->begin));

  const auto answer = World::Get<ScheduleService>().Modify(
      listed->id, {.subject = "Moved", .begin = listed->begin, .end = listed->end}, now);
  ASSERT_NE(answer.meeting, nullptr);
  EXPECT_EQ(World::Get<MeetingDirectory>().Find(listed->code)->subject, "Moved");
}

// The form is given back whom the meeting invited, each box its own, and the options it chose.
TEST(ScheduleModifyModelTest, AModifiedMeetingKeepsItsMembersAndOptions) {
  test::DemoWorld world;
  World::Get<Account>().SignIn(Account::Identity::kPersonal);
  const auto view = OpenScheduled({.subject = "Design sync",
                                   .invitees = {"Priya Raman", "Nobody"},
                                   .hosts = {"Mei Lin"},
                                   .mute_on_join = true,
                                   .join_before_host = false});
  const Variant info = view->properties.Last(Property::kMeetingInfo);
  ASSERT_EQ(info[kInviteList].size(), 1u);
  EXPECT_EQ(info[kInviteList][0].GetStr(contract::schedule_search::kNickname), "Priya Raman");
  ASSERT_EQ(info[kAppointedHostList].size(), 1u);
  EXPECT_EQ(info[kAppointedHostList][0].GetStr(contract::schedule_search::kNickname), "Mei Lin");
  EXPECT_TRUE(info.GetBool(kMuteOnJoin));
  EXPECT_FALSE(info.GetBool(kEnterBeforeHost));
  EXPECT_FALSE(info.GetBool(kWaitingRoom));
}

}  // namespace
}  // namespace demo
