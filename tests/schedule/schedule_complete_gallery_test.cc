/*
 * Brings the schedule card and the invite card into chosen states and takes pictures of them with
 * Shoot. The first fixture schedules a meeting through the demo service, passes the card just its
 * id and leaves the rest to the demo's model; the second feeds a recording model by hand. Either
 * way the view is made, initialised and shown before the test clicks or hovers, and where content
 * appears late the test waits for it before the picture.
 */
#include <gtest/gtest.h>

#include "contract/pages.h"
#include "contract/schedule_complete.h"
#include "demo/account/account.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "demo/schedule/schedule_service.h"
#include "pages/controller_manager.h"
#include "support/demo/demo_world.h"
#include "support/demo_resources.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"
#include "ui/schedule/cards/schedule_complete_view.h"
#include "ui/schedule/cards/schedule_invite_view.h"
#include "uikit/view/view_holder.h"

namespace {

using namespace contract::schedule_complete;
using demo::World;
using framework::Variant;

// The card of a meeting that the user scheduled, as the demo fills it, in a window of the schedule
// window's size.
class ScheduleCompleteGallery : public testing::Test {
 protected:
  // Schedules the request and shows the card for the meeting that comes of it. ASSERT_NE returns
  // from the function it stands in, so this helper has to return void, and a failure here ends the
  // helper but not the test that called it.
  void ShowScheduled(demo::MeetingRequest request) {
    const std::time_t now = std::time(nullptr);
    const auto answer = World::Get<demo::ScheduleService>().Schedule(request, now);
    ASSERT_NE(answer.meeting, nullptr);
    view_ = MakeView<ScheduleCompleteView>(orvane::GetAppViewModel(kModelId));
    view_->Init({}, window_.get());
    // Just the id goes to the card. The subject, times and people in the picture therefore come
    // from the demo's record of the meeting, not from this test.
    const auto item =
        Variant::Object({{kMeetingId, static_cast<int64_t>(answer.meeting->appointment_id)}});
    view_->SendViewEventTo(view_.get(), ScheduleCompleteView::Event::kShow,
                           Variant::Object({{kFromWhere, kFromHomeList}, {kMeetingItem, item}}));
    // Lets the pending work finish, so that a test can click or take its picture as soon as this
    // returns.
    user_.RunUntilIdle();
  }

  // A request with every part of the card filled. Tests change the copy they get before scheduling
  // it. It reads colleagues 0 to 4, so the demo world must hold at least five: three are invitees,
  // the fourth is the host and the fifth interprets.
  static demo::MeetingRequest Request() {
    // The division drops the part of the half hour already gone, and 86400 seconds move the start
    // to the next day. With a clock at 1000000000 this gives 999999000 + 86400 = 1000085400. The
    // start is thus on a half hour and in the future, and the end below is 90 minutes later.
    const std::time_t start = std::time(nullptr) / 1800 * 1800 + 86400;
    const auto colleagues = World::Get<demo::ScheduleService>().colleagues();
    return {.subject = "Quarterly planning with the design and research teams",
            .location = "Harbor room, 4th floor",
            .password = "2468",
            .begin = start,
            .end = start + 5400,
            .invitees = {colleagues[0].name, colleagues[1].name, colleagues[2].name},
            .hosts = {colleagues[3].name},
            .interpreters = {{.phone_area = colleagues[4].phone_area,
                              .phone_no = colleagues[4].phone_no,
                              .languages = {"English", "中文"}}}};
  }

  // The order of the members matters: they are destroyed in reverse, so the view goes before the
  // window it was given, and the demo world outlasts them all.
  test::DemoWorld world_;
  test::RecordingPages pages_;
  test::TestWindow window_{R"(
      <window name="ScheduleWnd" size="600 680" layout="column">
        <use skin="ScheduleComplete.xml|scheduleCompleteView"/>
      </window>)"};
  ViewHolder<ScheduleCompleteView> view_;
  test::Driver user_;
};

// The first picture has the card as it opens; the three clicks then unfold the buttons, the
// interpreters and the invitees for the second.
TEST_F(ScheduleCompleteGallery, AScheduledMeeting) {
  ShowScheduled(Request());
  user_.Shoot("schedule_complete");
  user_.Click("MoreOptButton");
  user_.Click("ExpandBtn");
  user_.Click("ToggleAllMemberButton");
  user_.Shoot("schedule_complete_unfolded");
}

// A company's meeting, whose people were picked in Lattix: their avatars, and the whole list.
// A series in Sydney, scheduled on a computer in another zone: the card reads Sydney's times, names
// the zone and words the series, on two lines where one is too short.
TEST_F(ScheduleCompleteGallery, ASeriesInAnotherZone) {
  demo::MeetingRequest request = Request();
  request.recurring = true;
  request.time_zone_id = "AUS Eastern Standard Time";
  request.recurrence = {.rate = demo::Recurrence::Rate::kFortnightly, .count = 12};
  ShowScheduled(request);
  user_.Shoot("schedule_complete_series_zone");
}

TEST_F(ScheduleCompleteGallery, AMeetingWithLattixInvitees) {
  RegisterMainRoutes();
  // The sign-in has to precede ShowScheduled, so that the meeting is scheduled under the company
  // identity.
  World::Get<demo::Account>().SignIn(demo::Account::Identity::kCompany);
  demo::MeetingRequest request = Request();
  // Six people are more than the four avatars that a row holds, so the picture also has the mark
  // for the rest.
  request.invitees = {"Priya Raman",    "Daniel Okafor", "Mei Lin",
                      "Lucas Ferreira", "Sofia Marino",  "Kenji Watanabe"};
  ShowScheduled(request);
  user_.Shoot("schedule_complete_lattix");
  user_.Click("editInviteExternalUserButton");
  user_.WaitUntilShown("InviteUserDetailsMainWnd");
  user_.Shoot("schedule_complete_lattix_list");
  // The list is a window of its own that the fixture does not hold, so the test closes it through
  // its page.
  CallPage(contract::page::kEditLattixInvitees, contract::command::kClose);
}

// The card mode that a meeting opened from within another meeting shows, as a server would fill it.
class SchedulePrivateCardGallery : public testing::Test {
 protected:
  test::RecordingAppRuntime runtime_;
  test::TestWindow window_{R"(
      <window name="ScheduleWnd" size="480 460" layout="column">
        <use skin="ScheduleComplete.xml|scheduleCompleteView"/>
      </window>)"};
  ViewHolder<ScheduleCompleteView> view_;
  test::Driver user_;
};

TEST_F(SchedulePrivateCardGallery, TheCompactCard) {
  // This fixture has no demo world, so the test asks for the demo's resources itself, before the
  // view is made and before demo::Text looks up its strings.
  test::UseDemoResources();
  view_ = MakeView<ScheduleCompleteView>(runtime_.GetViewModel(framework::Id(kModelId)));
  view_->Init({}, window_.get());
  view_->Show(true, Variant::Object());
  // tm_mon counts from 0 and tm_year from 1900, so this is 30 December 2026. A fixed date keeps
  // the picture the same from day to day.
  const std::string date = demo::WrittenDate({.tm_mday = 30, .tm_mon = 11, .tm_year = 126},
                                             demo::DateLength::kDayAndYear);
  const auto item =
      Variant::Object({{kCardViewMode, true},
                       {kSubject, demo::Text("IDS_DEMO_SUBJECT_DESIGN")},
                       {kFormattedCode, "605 318 942"},
                       {kStartTime, "14:00"},
                       {kEndTime, "15:00"},
                       {kStartDate, date},
                       {kEndDate, date},
                       {kDuration, demo::Text("IDS_DEMO_SCHEDULE_HOURS", {"1"})},
                       {kStateText, demo::Text("IDS_DEMO_SCHEDULE_NOT_STARTED")},
                       {kStateTextColor, "#FF801A"},
                       {kPrivateDescription, demo::Text("IDS_DEMO_SCHEDULE_JOINS_2")},
                       {kPrivateDescriptionTips, demo::Text("IDS_DEMO_SCHEDULE_JOINS_TIPS_2")},
                       {kModifyText, demo::Text("IDS_DEMO_SCHEDULE_MODIFY")},
                       {kAddToCalendarText, demo::Text("IDS_DEMO_SCHEDULE_ADD_TO_CALENDAR")},
                       {kCardCancelText, demo::Text("IDS_DEMO_SCHEDULE_CANCEL_MEETING")},
                       {kCardDeleteText, demo::Text("IDS_DEMO_SCHEDULE_DELETE")}});
  // The item reaches the card through the model's update state, the way a model delivers it, and
  // not through the parameters of Show, which are empty above.
  runtime_.Model(kModelId)->EnterState(State::kUpdate,
                                       Variant::Object({{kAction, 1}, {kMeetingItem, item}}));
  user_.Hover("privatemeetingDescTooltips");
  user_.WaitUntilShown("TipsBubbleUp");
  user_.Shoot("schedule_private_card");
}

// The window that a newly scheduled meeting opens, as the demo fills it: a series in Sydney, which
// the card names with its rule, with a password and a waiting room, which it states.
TEST_F(ScheduleCompleteGallery, TheInviteCard) {
  const std::time_t now = std::time(nullptr);
  demo::MeetingRequest request = Request();
  request.recurring = true;
  request.time_zone_id = "AUS Eastern Standard Time";
  request.recurrence = {.rate = demo::Recurrence::Rate::kWeekly, .count = 7};
  request.waiting_room = true;  // With its password, what protects it.
  const auto answer = World::Get<demo::ScheduleService>().Schedule(request, now);
  ASSERT_NE(answer.meeting, nullptr);
  ViewHolder<ScheduleInviteView> invite =
      MakeView<ScheduleInviteView>(orvane::GetAppViewModel(kModelId));
  // Unlike the card, this view gets no host window, since it opens in one of its own. Its
  // parameters hold just the code and the id of the meeting.
  invite->Init(
      {}, nullptr,
      Variant::Object({{kMeetingCode, answer.meeting->code},
                       {kMeetingId, static_cast<int64_t>(answer.meeting->appointment_id)}}));
  invite->Show(Variant());
  // The subject and the QR code may come after Show returns, so both are awaited before anything
  // is checked or pictured.
  user_.WaitUntilShown("scheduleCardFrame/Subject");
  user_.WaitUntilShown("qrcodeImg");
  EXPECT_TRUE(user_.IsShown("scheduleCardFrame/SeriesStatic"));
  // The heading must not occur within the description. An empty heading fails too, because find
  // returns 0 for an empty string, not npos.
  EXPECT_EQ(user_.TextOf("privatemeetingDesc").find(user_.TextOf("meetingTitle")),
            std::wstring::npos)
      << "The heading over the card says again what the card's own line says";
  user_.Shoot("schedule_invite");
  user_.Hover("privatemeetingDescTooltips");
  user_.WaitUntilShown("TipsBubbleUp");
  user_.Shoot("schedule_invite_protection");
}

}  // namespace
