
#include <gmock/gmock.h>
#include <objbase.h>

#include "basalt/i18n.h"
#include "basalt/timer.h"
#include "contract/pages.h"
#include "contract/schedule.h"
#include "contract/schedule_complete.h"
#include "contract/schedule_form.h"
#include "link/outlook_stand_in.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"
#include "ui/schedule/window/outlook_export.h"
#include "ui/schedule/window/schedule_view.h"

namespace {

namespace card = contract::schedule_complete;
namespace page = contract::page;
namespace command = contract::command;
using framework::Variant;
using test::RecordingPages;
using test::Sent;
using testing::ElementsAre;
using testing::IsEmpty;

Variant Entry() {
  return Variant::Object({{card::kSubject, "Design review"},
                          {card::kEntryUrl, "https://meeting.orvane.example/j/731540826"},
                          {card::kEntryBegin, uint64_t{86'400}},
                          {card::kEntryEnd, uint64_t{90'000}},
                          {card::kToRecipients, Variant::Array()},
                          {card::kMessage, "Bring the drafts"}});
}

Variant OutlookShare() {
  return Variant::Object({{card::kCalendarType, card::CalendarType::kOutlook},
                          {card::kShareToCalendar, Entry()},
                          {card::kShareToEmail, Variant::Object()}});
}

// The page as home and the other pages reach it, through its controller.
class ScheduleControllerTest : public testing::Test {
 protected:
  ScheduleControllerTest() { RegisterMainRoutes(); }
  ~ScheduleControllerTest() override {
    CallPage(page::kSchedule, command::kClose);
    user_.RunUntilIdle();
  }

  static IHVWin* Window() {
    return QueryPage(page::kSchedule, contract::query::kWindow).AsPtr<IHVWin>();
  }

  test::RecordingPages pages_{{page::kPstnNumbers, page::kIdentityVerification}};
  test::RecordingAppRuntime runtime_;
  test::Driver user_;
};

TEST_F(ScheduleControllerTest, TheParamsChooseTheFormOrTheCard) {
  const struct {
    Variant params;
    bool card;
  } kCases[] = {
      {Variant(), false},
      {Variant::Object(), false},
      {Variant::Object({{card::kFromWhere, "home"}}), false},
      {Variant::Object({{card::kFromWhere, ""}}), false},
      {Variant::Object({{card::kFromWhere, card::kFromHomeList}, {card::kMeetingId, 42}}), true},
      {Variant::Object({{card::kFromWhere, card::kFromMeeting}, {card::kMeetingId, 42}}), true},
  };
  for (const auto& one : kCases) {
    SCOPED_TRACE(testing::Message() << one.params);
    CallPage(page::kSchedule, command::kShow, one.params);
    user_.WaitUntilShown("scheduleWnd");
    EXPECT_EQ(user_.IsShown("ScheduleView"), !one.card);
    EXPECT_EQ(user_.IsShown("scheduleCompleteView"), one.card);
    EXPECT_EQ(runtime_.Model(card::kModelId)->actions.Count(framework::Id(card::Action::kShow)),
              one.card ? 1 : 0);
    runtime_.Model(card::kModelId)->actions.Take();
    CallPage(page::kSchedule, command::kClose);
    user_.WaitUntilGone("scheduleWnd");
  }
}

TEST_F(ScheduleControllerTest, AnOpenWindowIsReusedAndAClosedOneMadeAnew) {
  EXPECT_EQ(Window(), nullptr);
  CallPage(page::kSchedule, command::kShow);
  user_.WaitUntilShown("scheduleWnd");
  const hv::Ref<IHVWin> first = Window();
  ASSERT_NE(first, nullptr);

  CallPage(page::kSchedule, command::kShow,
           Variant::Object({{card::kFromWhere, card::kFromHomeList}, {card::kMeetingId, 42}}));
  EXPECT_EQ(Window(), first.Get());
  EXPECT_TRUE(user_.IsShown("scheduleCompleteView"));

  // The close waits for a later turn of the loop, so the window is still there at first.
  CallPage(page::kSchedule, command::kClose);
  EXPECT_EQ(Window(), first.Get());
  user_.WaitUntilGone("scheduleWnd");
  EXPECT_EQ(Window(), nullptr);

  CallPage(page::kSchedule, command::kShow);
  user_.WaitUntilShown("scheduleWnd");
  EXPECT_NE(Window(), nullptr);
  EXPECT_NE(Window(), first.Get());
}

// The window that shows a meeting's card is titled for it, and the form in the same window again
// for scheduling, or with the title that the model gave.
TEST_F(ScheduleControllerTest, TheWindowIsTitledForTheCardOrTheForm) {
  const Variant card_params =
      Variant::Object({{card::kFromWhere, card::kFromHomeList}, {card::kMeetingId, 42}});
  CallPage(page::kSchedule, command::kShow, card_params);
  user_.WaitForText("scheduleWnd/title", L"Meeting details");
  EXPECT_EQ(Window()->GetTitle(), L"Meeting details");
  CallPage(page::kSchedule, command::kShow);
  user_.WaitForText("scheduleWnd/title", L"Schedule a meeting");
  EXPECT_EQ(Window()->GetTitle(), L"Schedule a meeting");

  runtime_.Model(contract::schedule_form::kModelId)
      ->Publish(contract::schedule_form::Property::kWindowTitle, "Plan the review");
  CallPage(page::kSchedule, command::kShow, card_params);
  user_.WaitForText("scheduleWnd/title", L"Meeting details");
  // A meeting to modify, from home's row, in the window of the card.
  CallPage(page::kSchedule, command::kShow,
           Variant::Object({{contract::schedule_form::kMeetingId, 42}}));
  user_.WaitForText("scheduleWnd/title", L"Plan the review");
  EXPECT_EQ(Window()->GetTitle(), L"Plan the review");
}

// Over a meeting's card, a new meeting's form comes back as it was left, and one that was filled
// from a meeting to modify gives way to a new window, with nothing of that meeting in it.
TEST_F(ScheduleControllerTest, ANewMeetingOverACardGetsANewWindowOnlyAfterAModification) {
  const Variant card_params =
      Variant::Object({{card::kFromWhere, card::kFromHomeList}, {card::kMeetingId, 42}});
  const auto forms = [&] { return runtime_.Models(contract::schedule_form::kModelId).size(); };
  CallPage(page::kSchedule, command::kShow);
  user_.WaitForText("scheduleWnd/title", L"Schedule a meeting");
  const size_t first = forms();
  CallPage(page::kSchedule, command::kShow, card_params);
  user_.WaitForText("scheduleWnd/title", L"Meeting details");
  CallPage(page::kSchedule, command::kShow);
  user_.WaitForText("scheduleWnd/title", L"Schedule a meeting");
  EXPECT_EQ(forms(), first);

  // The window and its form each have a model of this id.
  for (const auto& model : runtime_.Models(contract::schedule_form::kModelId)) {
    model->Publish(contract::schedule_form::Property::kMeetingInfo,
                   Variant::Object({{contract::schedule_form::kSubject, "Design sync"},
                                    {contract::schedule_form::kMeetingId, 42}}));
  }
  CallPage(page::kSchedule, command::kShow, card_params);
  user_.WaitForText("scheduleWnd/title", L"Meeting details");
  CallPage(page::kSchedule, command::kShow);
  user_.WaitForText("scheduleWnd/title", L"Schedule a meeting");
  EXPECT_GT(forms(), first);
}

TEST_F(ScheduleControllerTest, CommandsForTheWindowWaitForIt) {
  for (const char* action : {contract::schedule::kUpdateWatermark, contract::schedule::kDoModal,
                             contract::schedule::kUpdateDocList,
                             contract::schedule::kUpdatePermission, command::kClose}) {
    CallPage(page::kSchedule, action, Variant(true));
  }
  CallPage(page::kSchedule, command::kShow,
           Variant::Object({{contract::schedule_form::kWatermark, true}}));
  user_.RunUntilIdle();
  EXPECT_EQ(Window(), nullptr);
  EXPECT_FALSE(user_.IsShown("scheduleWnd"));
}

TEST_F(ScheduleControllerTest, AModalPageCoversTheWindowUntilItGoes) {
  CallPage(page::kSchedule, command::kShow);
  user_.WaitUntilShown("scheduleWnd");
  CallPage(page::kSchedule, contract::schedule::kDoModal, Variant(true));
  user_.WaitUntilShown("scheduleDoModalView");
  EXPECT_FALSE(user_.ObstacleTo("closebutton").empty());
  CallPage(page::kSchedule, contract::schedule::kDoModal, Variant(false));
  user_.WaitUntilGone("scheduleDoModalView");
}

TEST_F(ScheduleControllerTest, TheModelTitlesTheWindowAndItsCloseButtonClosesIt) {
  // The form and the window have a model object each.
  runtime_.WhenCreated(contract::schedule_form::kModelId, [](test::RecordingViewModel& model) {
    model.Publish(contract::schedule_form::Property::kWindowTitle, "Modify the meeting");
  });
  CallPage(page::kSchedule, command::kShow);
  user_.WaitForText("scheduleWnd/title", L"Modify the meeting");
  EXPECT_EQ(Window()->GetTitle(), L"Modify the meeting");
  user_.Click("closebutton");
  user_.WaitUntilGone("scheduleWnd");
  EXPECT_EQ(Window(), nullptr);
}

// The window by itself, with the card's and the form's models recorded and the close of its page
// recorded too.
class ScheduleViewTest : public testing::Test {
 protected:
  ScheduleViewTest() {
    CoInitialize(nullptr);
    auto form = MakeView<ScheduleMeetingView>(
        runtime_.GetViewModel(framework::Id(contract::schedule_form::kModelId)));
    auto card_view =
        MakeView<ScheduleCompleteView>(runtime_.GetViewModel(framework::Id(card::kModelId)));
    view_ = MakeView<ScheduleView>(
        runtime_.GetViewModel(framework::Id(contract::schedule_form::kModelId)), form, card_view);
    view_->Init({}, nullptr);
    view_->ShowWnd(true, {});
    user_.WaitUntilShown("scheduleWnd");
    pages_.Take();
  }
  ~ScheduleViewTest() override {
    view_.Reset();
    CoUninitialize();
  }

  // The form's model asks for the appointment of a meeting just scheduled, and the form hands it
  // to the window.
  void ExportFromForm() {
    namespace form = contract::schedule_form;
    form_model()->SendCommand(form::Property::kCalendarShare,
                              Variant::Object({{form::kCalendarAppNameKey, form::kOutlook},
                                               {card::kShareToCalendar, Entry()},
                                               {card::kShareToEmail, Variant::Object()}}));
  }

  void ShowCard() {
    view_->ShowWnd(
        true, Variant::Object({{card::kFromWhere, card::kFromHomeList}, {card::kMeetingId, 7}}));
    pages_.Take();
  }

  // The card's model asks for the appointment, and the card hands it to the window.
  void ExportFromCard() {
    ShowCard();
    card_model()->SendCommand(card::Property::kShareToCalendar, OutlookShare());
  }

  void Post(UINT message) {
    PostMessageW(user_.Find("scheduleWnd")->GetHwnd(), message, 0, 0);
    user_.RunUntilIdle();
  }

  std::wstring LoadingText() { return user_.TextOf("LoadingStatic"); }

  test::RecordingRuntime::ModelPtr card_model() { return runtime_.Model(card::kModelId); }
  // The form's, which was handed out first.
  test::RecordingRuntime::ModelPtr form_model() {
    return runtime_.Models(contract::schedule_form::kModelId).front();
  }

  RecordingPages pages_{{page::kSchedule, page::kPstnNumbers, page::kIdentityVerification}};
  test::RecordingAppRuntime runtime_;
  test::Driver user_;
  ViewHolder<ScheduleView> view_;
};

TEST_F(ScheduleViewTest, AFormExportCoversTheWindowAndClosesThePageWhenOutlookHasIt) {
  const OutlookStandIn outlook;
  ASSERT_TRUE(outlook.ready());
  ExportFromForm();
  EXPECT_TRUE(user_.IsShown("MaskFrame"));
  EXPECT_EQ(LoadingText(), ZRLoadString(L"IDS_SCHEDULE_MEETING_SCHEDULING"));
  EXPECT_TRUE(user_.WaitUntil([&] { return !pages_.Take().empty(); }));
  EXPECT_FALSE(user_.IsShown("MaskFrame"));
  // The form tells its model that the calendar has the meeting.
  EXPECT_EQ(
      form_model()->actions.Count(framework::Id(contract::schedule_form::Action::kCalendarShared)),
      1);
}

TEST_F(ScheduleViewTest, AFailedFormExportSaysSoAndLeavesTheCloseButton) {
  ExportFromForm();
  user_.WaitForText("LoadingStatic", ZRLoadString(L"IDS_SCHEDULE_MEETING_SCHEDULE_FAILED"));
  EXPECT_TRUE(user_.IsShown("LoadingIcon"));
  EXPECT_TRUE(user_.IsShown("MaskFrame"));
  EXPECT_THAT(pages_.Take(), IsEmpty());
  user_.Click("closebutton");
  EXPECT_THAT(pages_.Take(),
              ElementsAre(RecordingPages::Command(page::kSchedule, command::kClose)));
}

// Outlook takes its time to show the appointment: after a minute the window says that it failed,
// and the late answer still closes the page.
TEST_F(ScheduleViewTest, ASlowFormExportTimesOutAfterAMinute) {
  const basalt::ManualClock clock;
  const OutlookStandIn outlook(L"", /*slow=*/L"Display");
  ASSERT_TRUE(outlook.ready());
  ExportFromForm();
  user_.Advance(ScheduleView::kExportTimeoutMs - 1);
  EXPECT_EQ(LoadingText(), ZRLoadString(L"IDS_SCHEDULE_MEETING_SCHEDULING"));
  user_.Advance(1);
  EXPECT_EQ(LoadingText(), ZRLoadString(L"IDS_SCHEDULE_MEETING_SCHEDULE_FAILED"));
  EXPECT_THAT(pages_.Take(), IsEmpty());
  EXPECT_TRUE(user_.WaitUntil([&] { return !pages_.Take().empty(); }));
}

// Outlook takes a second, and another message of the application comes meanwhile: the result is
// still the card's, and the window stays as it was.
TEST_F(ScheduleViewTest, ACardExportAnswersOnlyTheCard) {
  const OutlookStandIn outlook(/*refused=*/L"", /*slow=*/L"Display");
  ASSERT_TRUE(outlook.ready());
  ExportFromCard();
  Post(WM_USER + 7);
  EXPECT_TRUE(user_.WaitUntil([&] {
    return card_model()->actions.Count(framework::Id(card::Action::kAppointmentMade)) == 1;
  }));
  EXPECT_FALSE(user_.IsShown("MaskFrame"));
  EXPECT_TRUE(user_.IsShown("scheduleCompleteView"));
  EXPECT_THAT(pages_.Take(), IsEmpty());

  // The next result is the form's again.
  Post(schedule::kMsgOutlookExportDone);
  EXPECT_EQ(card_model()->actions.Count(framework::Id(card::Action::kAppointmentMade)), 1);
  EXPECT_THAT(pages_.Take(),
              ElementsAre(RecordingPages::Command(page::kSchedule, command::kClose)));
}

// Without Outlook the card's dialog stops waiting, and the window stays as it was.
TEST_F(ScheduleViewTest, AFailedCardExportOnlyFreesTheCardsDialog) {
  ShowCard();
  card_model()->SendCommand(card::Property::kShowCalendarDialog, Variant::Object());
  card_model()->SendCommand(card::Property::kCalendarLoading, true);
  EXPECT_FALSE(user_.Find("SelectCalendarTypeAlertDialog/PositiveButton")->IsEnabled());

  card_model()->SendCommand(card::Property::kShareToCalendar, OutlookShare());
  EXPECT_TRUE(user_.WaitUntil(
      [&] { return user_.Find("SelectCalendarTypeAlertDialog/PositiveButton")->IsEnabled(); }));
  EXPECT_FALSE(user_.IsShown("MaskFrame"));
  EXPECT_THAT(pages_.Take(), IsEmpty());
}

TEST_F(ScheduleViewTest, OnlyItsOwnEventsAreHandled) {
  enum class Stranger { kOne = 1, kSix = 6 };
  EXPECT_FALSE(view_->SendViewEventTo(view_.get(), Stranger::kOne));
  EXPECT_FALSE(view_->SendViewEventTo(view_.get(), Stranger::kSix));
  EXPECT_TRUE(view_->SendViewEventTo(view_.get(), ScheduleCompleteView::WindowEvent::kClose));
  EXPECT_THAT(pages_.Take(),
              ElementsAre(RecordingPages::Command(page::kSchedule, command::kClose)));
}

}  // namespace
