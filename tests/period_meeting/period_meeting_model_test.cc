/*
 * Drives the model of the series window as its view would: a probe sends actions, and the tests
 * read back the properties, alerts and routes that follow. The service, the calendar and the
 * directory come from the same demo world, so a test can also check what an action did to the data
 * behind the window. Most tests schedule a series, open it by the id of one of its dates and then
 * act on the dates shown. What is shown changes with each action, so it is read again after every
 * step.
 */
#include <gmock/gmock.h>

#include <ctime>

#include "basalt/timer.h"
#include "contract/alerts.h"
#include "contract/pages.h"
#include "contract/period_meeting.h"
#include "contract/router.h"
#include "contract/schedule_complete.h"
#include "demo/account/account.h"
#include "demo/core/model.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "demo/home/calendar.h"
#include "demo/meeting/meeting_directory.h"
#include "demo/schedule/schedule_service.h"
#include "support/demo/demo_world.h"
#include "support/demo/model_probe.h"

namespace demo {
namespace {

using namespace contract::period_meeting;
using framework::Variant;

// In seconds, to be added to time_t values.
constexpr int kDay = 86'400;

// The dates of a list, without its headers.
std::vector<Variant> DatesOf(const Variant& rows) {
  // Keeps the order of the rows, so index 0 is the first date shown even though a header precedes
  // it in the list.
  std::vector<Variant> dates;
  for (const Variant& row : rows.AsArray()) {
    if (row.GetInt32(kType) != kHeaderRow) dates.push_back(row);
  }
  return dates;
}

class PeriodMeetingModelTest : public testing::Test {
 protected:
  // Runs once all the members below are built, so the sign-in happens with the probe already
  // attached.
  PeriodMeetingModelTest() { World::Get<Account>().SignIn(Account::Identity::kCompany); }

  // A weekly series of `count` dates that the user scheduled, starting in two days.
  const ScheduledMeeting& ScheduleWeekly(int count) {
    // Rounded down to a half hour before the two days are added, so the start is a round time that
    // lies well ahead of the present.
    const std::time_t begin = std::time(nullptr) / 1800 * 1800 + 2 * kDay;
    const auto answer = service_.Schedule({.subject = "Team sync",
                                           .location = "Harbor room",
                                           .begin = begin,
                                           .end = begin + 1800,
                                           .recurring = true,
                                           .recurrence = {.count = count}},
                                          std::time(nullptr));
    EXPECT_NE(answer.meeting, nullptr);
    return *answer.meeting;
  }

  // The id travels as a signed 64-bit number, hence the cast; the tests cast their expected ids in
  // the same way.
  void Open(uint64_t appointment_id) {
    view_->SendAction(Action::kOpen,
                      Variant::Object({{kMeetingId, static_cast<int64_t>(appointment_id)}}));
  }

  // Reads the latest list published, so a result kept from before an action does not follow later
  // changes.
  std::vector<Variant> ShownDates() { return DatesOf(view_->properties.Last(Property::kDates)); }

  std::vector<int> MenuFor(const Variant& date) {
    // The menu is made on request for one date, so this must be sent before kMoreMenu is read.
    // Only the id goes along, which lets a test pass an object that is no row of the list.
    view_->SendAction(Action::kPrepare, Variant::Object({{kMenuPeriodId, date.GetStr(kPeriodId)}}));
    std::vector<int> actions;
    const Variant menu = view_->properties.Last(Property::kMoreMenu);
    for (const Variant& entry : menu.AsArray()) {
      actions.push_back(entry.GetInt32(kAction));
    }
    return actions;
  }

  void RunCommand(contract::period_meeting::Command command, const Variant& date) {
    // The date goes in twice, as the period and as the meeting that the command is about.
    view_->SendAction(
        Action::kDateCommand,
        Variant::Object({{kAction, command}, {kPeriodItem, date}, {kMeetingItem, date}}));
  }

  // Members are built in this order and destroyed in reverse: the clock is there before the world
  // and outlasts it, and the probe, being last, attaches to a world that exists and lets go before
  // it ends.
  basalt::ManualClock clock_;
  test::DemoWorld world_;
  ScheduleService& service_ = World::Get<ScheduleService>();
  Calendar& calendar_ = World::Get<Calendar>();
  // These four are the properties that the tests read back from this probe.
  const std::shared_ptr<test::ModelProbe> view_ = test::ModelProbe::Attach(
      kModelId, {framework::Id(Property::kSeriesInfo), framework::Id(Property::kDates),
                 framework::Id(Property::kMoreMenu), framework::Id(Property::kNavigate)});
};

// The demo's own stand-up, which only the calendar knows, on every working day.
TEST_F(PeriodMeetingModelTest, DescribesASeriesThatOnlyTheCalendarKnows) {
  const std::time_t now = std::time(nullptr);
  const auto dates = calendar_.Upcoming(now);
  // The member pointer serves as the projection, so this finds the first appointment whose
  // `recurring` is true. The result points into `dates`, which has to stay alive as long as it is
  // used.
  const auto stand_up = std::ranges::find_if(dates, &Appointment::recurring);
  ASSERT_NE(stand_up, dates.end());
  Open(stand_up->id);

  const Variant info = view_->properties.Last(Property::kSeriesInfo);
  EXPECT_EQ(info.GetStr(kSubject), World::Get<MeetingDirectory>().Find(stand_up->code)->subject);
  EXPECT_THAT(info.GetStr(kRecurringRuleText),
              testing::StartsWith(Text("IDS_DEMO_SCHEDULE_EVERY_WORKING_DAY")));
  EXPECT_FALSE(info.GetBool(kModifyButtonHidden));
  const auto shown = ShownDates();
  // Fatal on a mismatch, since the lines below index into the list.
  ASSERT_EQ(shown.size(), 7u);
  EXPECT_EQ(shown[0].GetStr(kPeriodId), std::to_string(stand_up->id));
  EXPECT_EQ(shown[0].GetStr(kStateText), Text("IDS_DEMO_PERIOD_NEXT"));
  EXPECT_EQ(shown[1].GetStr(kStateTextColor), "") << "Only the next date is marked";
  // Indexes the raw list, headers included, where ShownDates would have dropped the row in
  // question.
  EXPECT_EQ(view_->properties.Last(Property::kDates)[0].GetInt32(kType), kHeaderRow);

  // A date that the form has opened does not become the series.
  const uint64_t second = std::stoull(shown[1].GetStr(kPeriodId));
  const ScheduledMeeting* adopted = service_.Adopt(second);
  ASSERT_NE(adopted, nullptr);
  EXPECT_EQ(adopted->request.recurrence.rate, Recurrence::Rate::kWorkingDays);
  // Counted from the adopted date on: of seven dates the second leaves 7 - 1 = 6.
  EXPECT_EQ(adopted->request.recurrence.count, 6);
  // Adopting one date must not register it under the code of the series, or the window would
  // describe the series by that date's settings.
  EXPECT_EQ(service_.FindSeries(stand_up->code), nullptr);
  ASSERT_TRUE(service_.CancelDate(second));
  EXPECT_EQ(service_.Find(second), nullptr);
  // Nothing is opened again in between: the model itself has to publish the shorter list after the
  // service cancels a date.
  EXPECT_EQ(ShownDates().size(), 6u);
  EXPECT_THAT(view_->properties.Last(Property::kSeriesInfo).GetStr(kRecurringRuleText),
              testing::StartsWith(Text("IDS_DEMO_SCHEDULE_EVERY_WORKING_DAY")));
}

TEST_F(PeriodMeetingModelTest, TheEndOfTheListBringsTheNextDates) {
  Open(ScheduleWeekly(25).appointment_id);
  EXPECT_EQ(ShownDates().size(), 10u);
  // Pages of ten: 10 at first, then 20, then the 25 there are. The last round asks again at the
  // end and must neither add nor repeat a date.
  for (const size_t expected : {20u, 25u, 25u}) {
    view_->SendAction(Action::kLoadMore);
    // The next page arrives only after this delay, which passes on the manual clock without any
    // real waiting.
    clock_.Advance(kServerDelayMs);
    EXPECT_EQ(ShownDates().size(), expected);
  }
}

TEST_F(PeriodMeetingModelTest, EachDatesMenuOffersWhatTheUserMay) {
  // MenuFor returns plain ints, which a scoped enum does not convert to by itself.
  const auto d = [](Command command) { return static_cast<int>(command); };
  Open(ScheduleWeekly(3).appointment_id);
  EXPECT_THAT(MenuFor(ShownDates()[1]),
              testing::ElementsAre(d(Command::kDetails), d(Command::kModify), d(Command::kCancel)));
  // An id that is not a number must give an empty menu, not the one left from the date before.
  EXPECT_THAT(MenuFor(Variant::Object({{kPeriodId, "not a date"}})), testing::IsEmpty());

  // Another's series can only be looked at.
  const auto dates = calendar_.Upcoming(std::time(nullptr));
  // Any meeting in the calendar that the directory does not list as the user's own will do.
  const auto theirs = std::ranges::find_if(dates, [](const Appointment& date) {
    return !World::Get<MeetingDirectory>().Find(date.code)->is_mine;
  });
  ASSERT_NE(theirs, dates.end());
  // Two more dates under the same code, one and two weeks after the one found, make a series of
  // it. The window is then opened by the id of the last.
  calendar_.Book(theirs->code, theirs->begin + 7 * kDay, theirs->end + 7 * kDay, true);
  const uint64_t booked =
      calendar_.Book(theirs->code, theirs->begin + 14 * kDay, theirs->end + 14 * kDay, true);
  Open(booked);
  EXPECT_TRUE(view_->properties.Last(Property::kSeriesInfo).GetBool(kCancelButtonHidden));
  EXPECT_THAT(MenuFor(ShownDates()[0]), testing::ElementsAre(d(Command::kDetails)));
}

// Modify of one date and of the series both ask for the schedule form, each for its own date.
TEST_F(PeriodMeetingModelTest, ModifyingAsksForTheFormOfThatDate) {
  const ScheduledMeeting& series = ScheduleWeekly(3);
  const uint64_t first = series.appointment_id;
  Open(first);
  const Variant second = ShownDates()[1];
  RunCommand(Command::kModify, second);
  Variant asked = view_->properties.Last(Property::kNavigate);
  EXPECT_EQ(asked[kScheme], contract::page::kSchedule);
  // A row carries its id as text, the request for the form as a number, so one is converted for
  // the comparison.
  EXPECT_EQ(std::to_string(asked[kMeetingItem].GetInt64(kMeetingId)), second.GetStr(kPeriodId));

  // This action names no date, so the model must supply the one that the series was opened with.
  view_->SendAction(Action::kModify);
  asked = view_->properties.Last(Property::kNavigate);
  EXPECT_EQ(asked[kScheme], contract::page::kSchedule);
  EXPECT_EQ(asked[kMeetingItem].GetInt64(kMeetingId), static_cast<int64_t>(first));

  // The form finds that date with the series' settings.
  const uint64_t second_id = std::stoull(second.GetStr(kPeriodId));
  const ScheduledMeeting* adopted = service_.Adopt(second_id);
  ASSERT_NE(adopted, nullptr);
  EXPECT_EQ(adopted->request.location, "Harbor room");
  EXPECT_EQ(adopted->request.begin, calendar_.Find(second_id)->begin);
  EXPECT_EQ(adopted->request.recurrence.count, 2) << "That date and the one after it";
}

// A date is cancelled once the user confirms; the series goes on from its next date.
TEST_F(PeriodMeetingModelTest, CancellingTheFirstDateKeepsTheSeries) {
  const ScheduledMeeting& series = ScheduleWeekly(3);
  // Copied, because cancelling changes the meeting that `series` refers to, and the code is still
  // needed afterwards.
  const std::string code = series.code;
  const uint64_t first = series.appointment_id;
  Open(first);
  const Variant date = ShownDates()[0];
  RunCommand(Command::kCancel, date);
  // Declining must leave the date in the calendar. The answer closes that alert, so the command is
  // sent again for the second half.
  view_->AnswerAlert(contract::alert::Result::kNegative);
  EXPECT_NE(calendar_.Find(first), nullptr);

  RunCommand(Command::kCancel, date);
  EXPECT_THAT(view_->OpenAlert().GetStr(contract::alert::kContent),
              testing::HasSubstr(date.GetStr(kTimeText)));
  view_->AnswerAlert(contract::alert::Result::kPositive);
  EXPECT_EQ(calendar_.Find(first), nullptr);
  EXPECT_EQ(ShownDates().size(), 2u);
  const ScheduledMeeting* kept = service_.FindSeries(code);
  ASSERT_NE(kept, nullptr);
  // The series was known by the id of its first date, which is gone now, so it must have moved on
  // to the earliest date left.
  EXPECT_EQ(kept->appointment_id, calendar_.Next(code, 0)->id);
  EXPECT_EQ(kept->request.location, "Harbor room");
}

TEST_F(PeriodMeetingModelTest, CancellingTheSeriesTakesEveryDate) {
  const ScheduledMeeting& series = ScheduleWeekly(4);
  const std::string code = series.code;
  Open(series.appointment_id);
  view_->SendAction(Action::kCancel);
  view_->AnswerAlert(contract::alert::Result::kPositive);
  // Checked in both places: the calendar has no date left under the code, and the service has
  // forgotten the series.
  EXPECT_EQ(calendar_.Next(code, 0), nullptr);
  EXPECT_EQ(service_.FindSeries(code), nullptr);
}

// A series' card says how it repeats as this window does, and its count of dates opens the window.
TEST_F(PeriodMeetingModelTest, TheCardOfADateOpensTheWindowOfItsSeries) {
  namespace card = contract::schedule_complete;
  const uint64_t first = ScheduleWeekly(3).appointment_id;
  Open(first);
  // A second probe, on the model of the card; its answers come as states and routes, so no
  // properties are named.
  const auto probe = test::ModelProbe::Attach(card::kModelId);
  probe->SendAction(card::Action::kShow,
                    Variant::Object({{card::kMeetingId, static_cast<int64_t>(first)}}));
  const Variant shown = probe->states.Last(card::State::kUpdate)[card::kMeetingItem];
  // With the number of its dates, as the form gives them.
  EXPECT_THAT(shown.GetStr(card::kRecurringRuleText),
              testing::StartsWith(
                  view_->properties.Last(Property::kSeriesInfo).GetStr(kRecurringRuleText)));
  EXPECT_THAT(shown.GetStr(card::kRecurringRuleText), testing::HasSubstr("3 meetings"));

  probe->SendAction(card::Action::kOccurrences);
  const Variant event = probe->routes.Last(contract::router::Event::kPage);
  EXPECT_EQ(event[contract::router::kScheme], contract::page::kPeriodMeetingList);
  // The page is asked for with the same id that the card was shown with, nested under
  // kMeetingInfo.
  EXPECT_EQ(event[contract::router::kParam][kMeetingInfo].GetInt64(kMeetingId),
            static_cast<int64_t>(first));
}

}  // namespace
}  // namespace demo
