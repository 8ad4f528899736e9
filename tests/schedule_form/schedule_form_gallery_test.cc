/*
 * Opens the schedule window through CallPage over the demo's scheduling service and takes a named
 * picture of the form in three states. The fixture registers the routes and signs in to an account
 * before a test asks for the page. The tests that modify a meeting first book it in the service,
 * then pass its id to the page. Each test waits for something that the form shows before it
 * shoots.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "contract/pages.h"
#include "contract/schedule_form.h"
#include "demo/account/account.h"
#include "demo/core/world.h"
#include "demo/schedule/schedule_service.h"
#include "pages/controller_manager.h"
#include "support/demo/demo_world.h"
#include "support/gui/driver.h"
#include "support/pages/recording_pages.h"
#include "ui/controller/route_tables.h"

namespace {

namespace page = contract::page;
namespace command = contract::command;
using demo::World;
using framework::Variant;

// The schedule window as home opens it, over the demo's scheduling service.
class ScheduleFormGallery : public testing::Test {
 protected:
  ScheduleFormGallery() {
    RegisterMainRoutes();
    World::Get<demo::Account>().SignIn(demo::Account::Identity::kCompany);
  }
  // The body runs before the members are destroyed, so the window closes and its pending work
  // finishes while the world and the pages still exist.
  ~ScheduleFormGallery() override {
    CallPage(page::kSchedule, command::kClose);
    user_.RunUntilIdle();
  }

  test::DemoWorld world_;
  test::RecordingPages pages_;
  test::Driver user_;
};

TEST_F(ScheduleFormGallery, ANewMeeting) {
  CallPage(page::kSchedule, command::kShow);
  user_.WaitUntilShown("ScheduleView");
  user_.Fill("SubjectEdit", L"Quarterly planning with the design team");
  user_.Shoot("schedule_form_core");
}

TEST_F(ScheduleFormGallery, AMeetingBeingModified) {
  // Whole division rounds now down to a half hour, and two days are added: 1,000,000,000 becomes
  // 999,999,000, then 1,000,171,800. The start is thus on a half hour and well ahead of now.
  const std::time_t begin = std::time(nullptr) / 1800 * 1800 + 2 * 86'400;
  const auto answer = World::Get<demo::ScheduleService>().Schedule(
      {.subject = "Design review", .location = "Harbor room", .begin = begin, .end = begin + 3600},
      std::time(nullptr));
  ASSERT_NE(answer.meeting, nullptr);
  CallPage(page::kSchedule, command::kShow,
           Variant::Object({{contract::schedule_form::kMeetingId,
                             static_cast<int64_t>(answer.meeting->appointment_id)}}));
  user_.WaitForText("SubjectEdit", L"Design review");
  user_.Shoot("schedule_form_modify");
}

// One date of a series: the series keeps its rule, so the form shows none, and the time zone is
// followed by the invitees at the form's usual spacing.
TEST_F(ScheduleFormGallery, OneDateOfASeriesBeingModified) {
  // Replaces the company identity that the fixture signed in with, before the series is booked.
  World::Get<demo::Account>().SignIn(demo::Account::Identity::kPersonal);
  const std::time_t begin = std::time(nullptr) / 1800 * 1800 + 2 * 86'400;
  const auto answer = World::Get<demo::ScheduleService>().Schedule(
      {.subject = "Walk review", .begin = begin, .end = begin + 3600, .recurring = true},
      std::time(nullptr));
  ASSERT_NE(answer.meeting, nullptr);
  CallPage(page::kSchedule, command::kShow,
           Variant::Object({{contract::schedule_form::kMeetingId,
                             static_cast<int64_t>(answer.meeting->appointment_id)},
                            {contract::schedule_form::kModifyScene, 0},
                            {contract::schedule_form::kModifyFrom, 1}}));
  user_.WaitUntilShown("PeroidMeetingSubject");
  user_.Shoot("schedule_form_modify_one_date");
}

}  // namespace
