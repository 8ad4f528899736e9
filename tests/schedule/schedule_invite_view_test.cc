/*
 * Checks the card shown after a private meeting is scheduled, on a recording model that never
 * answers by itself. The view receives the meeting's code and id at Init; published texts then
 * make it ask the model for the meeting and request the QR code. The tests play the model's part
 * by publishing texts and entering states, and compare the actions that the view sent. Taking the
 * actions also empties the record, so each comparison covers what happened since the last one.
 */
#include "ui/schedule/cards/schedule_invite_view.h"

#include <gmock/gmock.h>

#include "contract/invite.h"
#include "support/gui/driver.h"
#include "support/runtime/recording_runtime.h"
#include "ui/schedule/window/outlook_export.h"

namespace {

using namespace contract::schedule_complete;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;

Variant Labels() {
  return Variant::Object(
      {{kPrivateHead, Variant::Object({{kSendInviteText, "Send the invitation"},
                                       {kFillInText, "Invitees join with their account"}})},
       {kTitleText, "Meeting scheduled"},
       {kPrivateMeetingTitle, "Private meeting"},
       {kAddToCalendarLabel, "Add to calendar"}});
}

class ScheduleInviteViewTest : public testing::Test {
 protected:
  ScheduleInviteViewTest() {
    view_ = MakeView<ScheduleInviteView>(runtime_.GetViewModel(framework::Id(kModelId)));
    // The id and the code come in here alone. The later requests are built from them, as the texts
    // carry neither.
    view_->Init({}, nullptr,
                Variant::Object({{kMeetingCode, "731540826"}, {kMeetingId, int64_t{77}}}));
    view_->Show(Variant());
  }

  test::RecordingRuntime::ModelPtr model() { return runtime_.Model(kModelId); }

  test::RecordingAppRuntime runtime_;
  // Declared after the runtime, so the view is destroyed while the runtime still exists.
  ViewHolder<ScheduleInviteView> view_;
  test::Driver user_;
};

TEST_F(ScheduleInviteViewTest, EachUpdateOfTheTextsAsksForTheMeetingAgain) {
  model()->Publish(Property::kLabels, Labels());
  model()->Publish(Property::kLabels, Labels());
  // The id is the one given to Init. Two publications of the same texts give two equal requests,
  // so the view does not compare the new texts with the old.
  const Sent shown(Action::kShow, Variant::Object({{kMeetingId, int64_t{77}}}));
  EXPECT_THAT(model()->actions.Take(), ElementsAre(shown, shown));
  EXPECT_EQ(user_.TextOf("title"), L"Meeting scheduled");
  EXPECT_EQ(user_.TextOf("StaticPrivateHeadSendInvite"), L"Send the invitation");
  EXPECT_EQ(user_.TextOf("addtoCalendarBtn"), L"Add to calendar");

  // The answer to such a request: the card's subject and code come from this item and not from the
  // texts.
  model()->EnterState(
      State::kUpdate,
      Variant::Object({{kAction, Answer::kDetails},
                       {kMeetingItem, Variant::Object({{kSubject, "Design review"},
                                                       {kFormattedCode, "731 540 826"}})}}));
  EXPECT_EQ(user_.TextOf("scheduleCardFrame/Subject"), L"Design review");
  user_.Click("copyMeetingcodeBtn");
  user_.Click("addtoCalendarBtn");
  // The two earlier requests were already taken, which leaves just the clicks. The origin tells
  // the model that the calendar request came from this card.
  EXPECT_THAT(model()->actions.Take(),
              ElementsAre(Sent(Action::kCodeCopied),
                          Sent(Action::kAddToCalendar,
                               Variant::Object({{kOperateFrom, OperateFrom::kInviteCard}}))));
}

TEST_F(ScheduleInviteViewTest, TheFirstTextsMakeTheQrCodeOfTheMeetingOnce) {
  namespace qrcode = contract::invite_qrcode;
  model()->Publish(Property::kLabels, Labels());
  model()->Publish(Property::kLabels, Labels());
  // Unlike the request for the meeting, the QR code must not be repeated: the second publication
  // adds neither a model nor a request.
  EXPECT_EQ(runtime_.Models(qrcode::kModelId).size(), 1u);
  EXPECT_THAT(runtime_.Model(qrcode::kModelId)->actions.Take(),
              ElementsAre(Sent(qrcode::Action::kRequest,
                               Variant::Object({{qrcode::kMeetingCode, "731540826"},
                                                {qrcode::kPositionFrom, 1}}))));
  // No answer has come from the QR code's model, so the loading face stays.
  EXPECT_TRUE(user_.IsShown("InviteQRCodeSpaceFrame/qr_code_loading"));
}

TEST_F(ScheduleInviteViewTest, TheDescriptionIsReportedOncePerEntry) {
  model()->actions.Take();
  for (int entry = 0; entry < 3; ++entry) {
    user_.Hover("privatemeetingDescTooltips");
    // Moving to the title leaves the description, which makes the next hover a new entry. Three
    // rounds therefore give three reports.
    user_.Hover("title");
  }
  EXPECT_EQ(model()->actions.Count(framework::Id(Action::kDescriptionHovered)), 3);
}

TEST_F(ScheduleInviteViewTest, TheWindowHearsWhetherTheAppointmentWasWritten) {
  model()->actions.Take();
  const HWND window = user_.Find("scheduleInviteWnd")->GetHwnd();
  // A failure without a dialog changes nothing.
  PostMessageW(window, schedule::kMsgOutlookExportFailed, 0, 0);
  PostMessageW(window, schedule::kMsgOutlookExportDone, 0, 0);
  // PostMessageW returns before the window has handled anything, so the queue must run dry before
  // the actions are read. The single action comes from the second message.
  user_.RunUntilIdle();
  EXPECT_THAT(model()->actions.Take(), ElementsAre(Sent(Action::kAppointmentMade)));
}

}  // namespace
