#include <gmock/gmock.h>

#include <ctime>

#include "basalt/strings.h"
#include "demo/account/account.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "demo/home/calendar.h"
#include "demo/schedule/form/draft_meeting.h"
#include "demo/schedule/schedule_service.h"
#include "support/client/client.h"
#include "uikit/control/ov_list_view.h"
#include "uikit/element/element_helpers.h"

namespace {

using demo::World;
using test::Text;

constexpr wchar_t kSubject[] = L"Team sync";
constexpr int kDay = 86'400;

std::wstring DemoText(std::string_view id) { return basalt::ToWide(demo::Text(id)); }

// A weekly meeting that the user scheduled, seen from home through the window of its dates.
class PeriodMeetingGallery : public testing::Test {
 protected:
  PeriodMeetingGallery() {
    World::Get<demo::Account>().SignIn(demo::Account::Identity::kCompany);
    const std::time_t begin = std::time(nullptr) / 1800 * 1800 + 2 * kDay;
    const auto answer = World::Get<demo::ScheduleService>().Schedule(
        {.subject = "Team sync",
         .begin = begin,
         .end = begin + 1800,
         .recurring = true,
         .recurrence = {.rate = demo::Recurrence::Rate::kWeekly, .count = 12}},
        std::time(nullptr));
    EXPECT_NE(answer.meeting, nullptr);
    code_ = answer.meeting->code;
    client_.Start();
    client_.ScrollHomeTo(Text(kSubject));
  }

  void OpenDates() { client_.OpenSeriesWindow(kSubject); }

  // The menu of the list's second date, which may lie under a header of its own.
  void OpenMenuOfSecondDate() {
    const auto list = user_.Find<IOVListView>("peroidlistview");
    int dates = 0;
    for (int index = 0; IHVFrame* const row = list->GetVisibleItem(index); ++index) {
      const hv::Ref<IHVFrame> more =
          FindOptionalChild<IHVFrame>(row, L"moreBtn");  // Not on a header.
      if (!more || ++dates < 2) continue;
      user_.Hover(row);
      user_.Click(more);
      user_.WaitUntilShown("PeroidMeetingItemMoreMenu");
      return;
    }
    ADD_FAILURE() << "the list has no second date";
  }

  test::Client client_;
  test::Driver& user_ = client_.user;
  std::string code_;
};

TEST_F(PeriodMeetingGallery, ModifyingADateOpensTheFormForIt) {
  OpenDates();
  user_.Shoot("period_meeting");
  OpenMenuOfSecondDate();
  user_.Shoot("period_meeting_menu");
  user_.Click(Text(DemoText("IDS_DEMO_PERIOD_MODIFY_DATE")));
  user_.WaitForText("scheduleWnd/SubjectTitleStaticPeroid", kSubject);
  user_.Shoot("period_meeting_modify_date");
  // The form changes that date, and no other.
  const demo::Appointment* second = World::Get<demo::Calendar>().Next(code_, 0);
  ASSERT_NE(second, nullptr);
  second = World::Get<demo::Calendar>().Next(code_, second->end);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(World::Get<demo::DraftMeeting>().appointment_id, second->id);

  // Saved an hour later, that date moves, and the window shows it so. Only the hour is typed, so a
  // date that begins in the day's last hour moves an hour earlier instead.
  const uint64_t moved = second->id;
  const std::time_t begin = second->begin;
  const std::time_t first_begin = World::Get<demo::Calendar>().Next(code_, 0)->begin;
  const std::time_t shift = demo::LocalTime(begin).tm_hour < 23 ? 3600 : -3600;
  const std::tm local = demo::LocalTime(begin + shift);
  user_.Fill("scheduleWnd/StartHourEdit", std::to_wstring(local.tm_hour));
  user_.Click("scheduleWnd/ScheduleButton");
  user_.WaitUntilGone("scheduleWnd/ScheduleView");
  EXPECT_EQ(World::Get<demo::Calendar>().Find(moved)->begin, begin + shift);
  EXPECT_EQ(World::Get<demo::Calendar>().Next(code_, 0)->begin, first_begin);
  user_.WaitUntilShown(Text(basalt::ToWide(demo::LocalClock(begin + shift)) + L"–" +
                            basalt::ToWide(demo::LocalClock(begin + shift + 1800))));
}

TEST_F(PeriodMeetingGallery, ModifyingTheSeriesOpensTheFormForItsFirstDate) {
  OpenDates();
  user_.Click("ModifyButton");
  // The whole series is changed, its rule too.
  user_.WaitForText("scheduleWnd/SubjectEdit", kSubject);
  const demo::ScheduledMeeting* series = World::Get<demo::ScheduleService>().FindSeries(code_);
  ASSERT_NE(series, nullptr);
  EXPECT_EQ(World::Get<demo::DraftMeeting>().appointment_id, series->appointment_id);
  EXPECT_EQ(World::Get<demo::DraftMeeting>().request.recurrence.count, 12);
}

// The card's "All dates" opens the window of the dates over the card's own window. Modifying the
// series, or opening one date, turns that window into the form or another card: the dates' window
// gives way instead of covering it.
TEST_F(PeriodMeetingGallery, TheFormOpenedFromTheCardsDatesIsNotCoveredByThem) {
  for (const bool whole_series : {true, false}) {
    SCOPED_TRACE(whole_series ? "the series" : "one date");
    user_.DoubleClick(Text(kSubject));
    user_.WaitForText("scheduleCompleteView/Subject", kSubject);
    user_.Click("scheduleCompleteView/PeroidCountStatic");
    user_.WaitUntilShown("PeriodMeetingInfoWnd/MeetingInfo");
    if (whole_series) {
      user_.Click("PeriodMeetingInfoWnd/ModifyButton");
    } else {
      OpenMenuOfSecondDate();
      user_.Click(Text(DemoText("IDS_DEMO_PERIOD_MODIFY_DATE")));
    }
    user_.WaitForText(
        whole_series ? "scheduleWnd/SubjectEdit" : "scheduleWnd/SubjectTitleStaticPeroid",
        kSubject);
    user_.Click("scheduleWnd/StartHourEdit");
    EXPECT_FALSE(user_.IsShown("PeriodMeetingInfoWnd"));
    user_.Click("scheduleWnd/closebutton");
    user_.WaitUntilGone("scheduleWnd");
  }
}

TEST_F(PeriodMeetingGallery, CancellingADateTakesItOffHomeAsWell) {
  const std::string& code = code_;
  const auto dates = [&] {
    size_t count = 0;
    for (const demo::Appointment& date : World::Get<demo::Calendar>().Upcoming(0)) {
      count += date.code == code;
    }
    return count;
  };
  ASSERT_EQ(dates(), 12u);
  OpenDates();
  OpenMenuOfSecondDate();
  user_.Click(Text(DemoText("IDS_DEMO_PERIOD_CANCEL_DATE")));
  user_.Shoot("period_meeting_cancel_date");
  // Enter keeps the date: the safe answer is the one that it gives.
  user_.Press(VK_RETURN);
  user_.WaitUntilGone("PositiveButton");
  EXPECT_EQ(dates(), 12u);

  OpenMenuOfSecondDate();
  user_.Click(Text(DemoText("IDS_DEMO_PERIOD_CANCEL_DATE")));
  user_.Click("PositiveButton");
  user_.WaitUntil([&] {
    return user_.TextOf("PeriodMeetingInfoWnd/MeetingInfoRepeat").find(L"11") != std::wstring::npos;
  });
  EXPECT_EQ(dates(), 11u);
  EXPECT_NE(World::Get<demo::ScheduleService>().FindSeries(code), nullptr);
}

TEST_F(PeriodMeetingGallery, CancellingTheSeriesClosesTheWindow) {
  const std::string& code = code_;
  OpenDates();
  user_.Click("CancelButton");
  user_.Press(VK_RETURN);
  user_.WaitUntilGone("PositiveButton");
  EXPECT_NE(World::Get<demo::ScheduleService>().FindSeries(code), nullptr);

  user_.Click("CancelButton");
  user_.Click("PositiveButton");
  user_.WaitUntilGone("PeriodMeetingInfoWnd");
  EXPECT_EQ(World::Get<demo::Calendar>().Next(code, 0), nullptr);
  EXPECT_EQ(World::Get<demo::ScheduleService>().FindSeries(code), nullptr);
  user_.WaitUntilGone(Text(kSubject));
}

// A series in another zone than the computer's names that zone in its rule, which takes two lines.
TEST_F(PeriodMeetingGallery, ASeriesInAnotherZoneNamesIt) {
  const std::time_t begin = std::time(nullptr) / 1800 * 1800 + 3 * kDay;
  ASSERT_NE(World::Get<demo::ScheduleService>()
                .Schedule({.subject = "Design review",
                           .begin = begin,
                           .end = begin + 3600,
                           .recurring = true,
                           .recurrence = {.rate = demo::Recurrence::Rate::kFortnightly, .count = 8},
                           .time_zone_id = "AUS Eastern Standard Time"},
                          std::time(nullptr))
                .meeting,
            nullptr);
  client_.OpenSeriesWindow(L"Design review");
  user_.WaitUntilShown("PeriodMeetingInfoWnd/MeetingInfo");
  user_.Shoot("period_meeting_zone");
}

}  // namespace
