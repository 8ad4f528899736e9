#include "demo/schedule/form/schedule_form_model.h"

#include <gmock/gmock.h>

#include <ctime>

#include "basalt/timer.h"
#include "contract/pages.h"
#include "contract/router.h"
#include "contract/schedule_form.h"
#include "contract/schedule_search.h"
#include "demo/schedule/schedule_service.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

using namespace contract::schedule_form;
using framework::Variant;

class ScheduleFormModelTest : public testing::Test {
 protected:
  ScheduleFormModelTest() {
    view_ = test::ModelProbe::Attach(
        kModelId,
        {framework::Id(Property::kMeetingInfo), framework::Id(Property::kScheduleButtonText),
         framework::Id(Property::kUiData), framework::Id(Property::kDefaultSubject)});
  }

  static Variant Request(std::string subject, std::time_t begin) {
    return Variant::Object({{kSubject, subject},
                            {kLocation, "Room 4"},
                            {kPassword, "2468"},
                            {kNeedPassword, true},
                            {kBeginTime, static_cast<uint64_t>(begin)},
                            {kEndTime, static_cast<uint64_t>(begin + 3600)},
                            {kSiEnable, false}});
  }

  // Sends the request and lets the server answer; the state that it ends in.
  Variant Answer(Action action, const Variant& request) {
    view_->states.Take();
    view_->SendAction(action, request);
    clock_.Advance(kServerDelayMs);
    const auto states = view_->states.Take();
    EXPECT_EQ(states.size(), 2u);
    EXPECT_EQ(states.front().id, static_cast<int>(State::kLoading));
    return Variant::Object({{"state", states.back().id}, {"data", states.back().argument}});
  }

  std::time_t tomorrow_ = std::time(nullptr) + 86'400;
  basalt::ManualClock clock_;
  test::DemoWorld world_;
  std::shared_ptr<test::ModelProbe> view_;
};

TEST_F(ScheduleFormModelTest, TheServerRefusesWhatItMustAndTheInviteCardFollowsASuccess) {
  EXPECT_FALSE(view_->properties.Last(Property::kUiData).GetStr(kTextSubject).empty());

  struct Case {
    const char* name;
    Variant request;
    ScheduleRefusal refusal;
  };
  Variant bad_password = Request("Design review", tomorrow_);
  bad_password.Set(kPassword, "12ab");
  const Case refused[] = {
      {"a time in the past", Request("Design review", std::time(nullptr) - 3600),
       ScheduleRefusal::kTimeInPast},
      {"a subject too long", Request(std::string(61, 'a'), tomorrow_),
       ScheduleRefusal::kSubjectTooLong},
      {"a password that breaks the pattern", bad_password, ScheduleRefusal::kPasswordBreaksPattern},
  };
  for (const Case& c : refused) {
    const Variant answer = Answer(Action::kSchedule, c.request);
    EXPECT_EQ(answer.GetInt32("state"), static_cast<int>(State::kFailed)) << c.name;
    EXPECT_EQ(answer["data"].GetStr(kErrorMessage), ScheduleService::RefusalText(c.refusal))
        << c.name;
  }
  EXPECT_EQ(view_->routes.Count(contract::router::Event::kPage), 0);

  const Variant answer = Answer(Action::kSchedule, Request("Design review", tomorrow_));
  EXPECT_EQ(answer.GetInt32("state"), static_cast<int>(State::kUpdated));
  const Variant route = view_->routes.Last(contract::router::Event::kPage);
  EXPECT_EQ(route.GetStr(contract::router::kScheme), contract::page::kScheduleInvite);
  const Variant item = route[contract::router::kParam][kMeetingItem];
  const ScheduledMeeting* meeting =
      World::Get<ScheduleService>().Find(static_cast<uint64_t>(item.GetInt64(kMeetingId)));
  ASSERT_NE(meeting, nullptr);
  EXPECT_EQ(meeting->request.subject, "Design review");
  EXPECT_EQ(meeting->request.password, "2468");
  EXPECT_EQ(item.GetStr(kMeetingCode), meeting->code);
}

// As a server would: a blank subject is the default one that the form was given, and a list over
// the limit that the form states is refused with that limit's own words.
TEST_F(ScheduleFormModelTest, ABlankSubjectTakesTheDefaultAndTooManyMembersAreRefused) {
  const std::string default_subject = view_->properties.Last(Property::kDefaultSubject).AsStr();
  ASSERT_FALSE(default_subject.empty());
  for (const char* blank : {"", "   "}) {
    const Variant answer = Answer(Action::kSchedule, Request(blank, tomorrow_));
    ASSERT_EQ(answer.GetInt32("state"), static_cast<int>(State::kUpdated)) << '"' << blank << '"';
    const Variant item =
        view_->routes.Last(contract::router::Event::kPage)[contract::router::kParam][kMeetingItem];
    EXPECT_EQ(World::Get<ScheduleService>()
                  .Find(static_cast<uint64_t>(item.GetInt64(kMeetingId)))
                  ->request.subject,
              default_subject);
  }

  const auto People = [](size_t count) {
    auto people = Variant::Array();
    for (size_t i = 0; i < count; ++i) {
      people.Append(
          Variant::Object({{contract::schedule_search::kNickname, "Person " + std::to_string(i)}}));
    }
    return people;
  };
  struct Case {
    const char* key;
    size_t count;
    ScheduleRefusal refusal;
  };
  const Case cases[] = {
      {kInviteList, 300, ScheduleRefusal::kNone},
      {kInviteList, 2000, ScheduleRefusal::kTooManyInvitees},
      {kAppointedHostList, 10, ScheduleRefusal::kNone},
      {kAppointedHostList, 11, ScheduleRefusal::kTooManyHosts},
  };
  for (const Case& c : cases) {
    Variant request = Request("Design review", tomorrow_);
    request.Set(c.key, People(c.count));
    const Variant answer = Answer(Action::kSchedule, request);
    const bool refused = c.refusal != ScheduleRefusal::kNone;
    EXPECT_EQ(answer.GetInt32("state"),
              static_cast<int>(refused ? State::kFailed : State::kUpdated))
        << c.key << " " << c.count;
    if (refused) {
      EXPECT_EQ(answer["data"].GetStr(kErrorMessage), ScheduleService::RefusalText(c.refusal));
      EXPECT_THAT(answer["data"].GetStr(kErrorMessage),
                  testing::HasSubstr(c.key == kInviteList ? "300" : "10"));
    }
  }
}

TEST_F(ScheduleFormModelTest, AModificationIsPrefilledAndARefusalLeavesTheMeetingAsItWas) {
  const auto scheduled = World::Get<ScheduleService>().Schedule({.subject = "Design review",
                                                                 .location = "Room 4",
                                                                 .begin = tomorrow_,
                                                                 .end = tomorrow_ + 3600},
                                                                std::time(nullptr));
  ASSERT_NE(scheduled.meeting, nullptr);
  const auto id = static_cast<int64_t>(scheduled.meeting->appointment_id);

  view_->SendAction(Action::kOpenMeeting, Variant::Object({{kMeetingId, id}}));
  const Variant prefill = view_->properties.Last(Property::kMeetingInfo);
  EXPECT_EQ(prefill.GetInt64(kMeetingId), id);
  EXPECT_EQ(prefill.GetStr(kSubject), "Design review");
  EXPECT_EQ(prefill.GetStr(kLocation), "Room 4");
  EXPECT_EQ(prefill.GetInt64(kBeginTime), tomorrow_);

  Variant change = Request(std::string(61, 'a'), tomorrow_);
  change.Set(kMeetingId, id);
  EXPECT_EQ(Answer(Action::kModify, change).GetInt32("state"), static_cast<int>(State::kFailed));
  EXPECT_EQ(World::Get<ScheduleService>().Find(id)->request.subject, "Design review");

  change.Set(kSubject, "Design review, moved");
  EXPECT_EQ(Answer(Action::kModify, change).GetInt32("state"), static_cast<int>(State::kUpdated));
  EXPECT_EQ(World::Get<ScheduleService>().Find(id)->request.subject, "Design review, moved");

  // The changed meeting's invitation opens over the form, to be sent again.
  const Variant route = view_->routes.Last(contract::router::Event::kPage);
  EXPECT_EQ(route.GetStr(contract::router::kScheme), contract::page::kInvite);
  EXPECT_EQ(route.GetInt64(contract::router::kActionFlag), contract::router::kShow);
  EXPECT_EQ(route[contract::router::kParam][kMeetingItem].GetInt64(kMeetingId), id);
  EXPECT_FALSE(route[contract::router::kParam].GetStr(kShareTitle).empty());
}

// With the calendar's appointment written first, the invitation still says that the meeting
// changed.
TEST_F(ScheduleFormModelTest, AModificationPutIntoTheCalendarStillInvitesToTheChangedMeeting) {
  const auto scheduled = World::Get<ScheduleService>().Schedule(
      {.subject = "Design review", .begin = tomorrow_, .end = tomorrow_ + 3600},
      std::time(nullptr));
  ASSERT_NE(scheduled.meeting, nullptr);
  const auto id = static_cast<int64_t>(scheduled.meeting->appointment_id);
  view_->SendAction(Action::kOpenMeeting, Variant::Object({{kMeetingId, id}}));
  view_->SendAction(Action::kCalendarApp, Variant(kOutlook));
  Variant change = Request("Design review, moved", tomorrow_);
  change.Set(kMeetingId, id);
  EXPECT_EQ(Answer(Action::kModify, change).GetInt32("state"), static_cast<int>(State::kUpdated));
  EXPECT_EQ(view_->routes.Count(contract::router::Event::kPage), 0);

  view_->SendAction(Action::kCalendarShared);
  const Variant route = view_->routes.Last(contract::router::Event::kPage);
  EXPECT_EQ(route.GetStr(contract::router::kScheme), contract::page::kInvite);
  EXPECT_EQ(route[contract::router::kParam][kMeetingItem].GetInt64(kMeetingId), id);
}

}  // namespace
}  // namespace demo
