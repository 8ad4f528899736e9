/*
 * Tests the after-meeting award window against a recording runtime in place of the real one. Data
 * is published on the view model, the controller is told to show, and the driver reads the window
 * and clicks its buttons. What the page sends back is read from the actions recorded on that
 * model. Publishing and showing are separate steps: data goes first, and later data changes the
 * open window without another show.
 */
#include <gmock/gmock.h>

#include "contract/after_meeting_award.h"
#include "contract/image.h"
#include "contract/pages.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/runtime/recording_runtime.h"
#include "ui/tips/after_meeting/after_meeting_award_controller.h"
#include "uikit/helper/monitors.h"

namespace {

using namespace contract::after_meeting_award;
using framework::Variant;
using test::Sent;
using testing::ElementsAre;

constexpr char kPicture[] = "platformres:app\\award\\first_meeting.png";

// By default there is no second button text, which keeps that button hidden. Passing an empty
// picture gives an award without an image.
Variant Award(std::string_view more = {}, std::string_view picture = kPicture) {
  return Variant::Object({{UiData::kPictureUrl, picture},
                          {UiData::kTitle, "Your first meeting is done"},
                          {UiData::kContent, "You met for 42 minutes."},
                          {UiData::kMainButtonText, "Thanks"},
                          {UiData::kMoreButtonText, more}});
}

class AwardViewTest : public testing::Test {
 protected:
  AwardViewTest() { page_.set_runtime(&runtime_); }

  void Show(Variant data = Award()) {
    model_->Publish(Property::kUiData, std::move(data));
    page_.Call(contract::command::kShow, {});
  }

  // The runtime keeps the image models that were asked for, so their number tells how many image
  // views were made.
  size_t ImageViews() { return runtime_.Models(contract::image::kModelId).size(); }

  // The order of the members matters: they are destroyed from the last to the first, so the page
  // goes before the model and the runtime it uses.
  test::RecordingAppRuntime runtime_;
  const std::shared_ptr<test::RecordingViewModel> model_ = runtime_.Model(kModelId);
  AfterMeetingAwardController page_;
  test::Driver user_;
};

TEST_F(AwardViewTest, ShowsTheAwardAndReportsEachButton) {
  Show();
  EXPECT_EQ(user_.TextOf("title"), L"Your first meeting is done");
  EXPECT_EQ(user_.TextOf("content"), L"You met for 42 minutes.");
  EXPECT_EQ(user_.TextOf("check_button"), L"Thanks");
  EXPECT_FALSE(user_.IsShown("more_button"));

  model_->Publish(Property::kUiData, Award("See all badges"));
  user_.Click("more_button");
  user_.Click("check_button");
  user_.Click("close_btn");
  // ElementsAre checks number and order, so each click must be reported once and in the order
  // clicked.
  EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(Action::kMoreButton),
                                                  Sent(Action::kMainButton), Sent(Action::kClose)));

  model_->Publish(Property::kUiData, Award(""));
  EXPECT_FALSE(user_.IsShown("more_button"));
}

TEST_F(AwardViewTest, OnlyTheFirstPictureIsFetched) {
  Show(Award({}, ""));
  EXPECT_EQ(ImageViews(), 0U);
  model_->Publish(Property::kUiData, Award());
  // A second picture must neither make another image view nor load again: the last load is still
  // the first picture's.
  model_->Publish(Property::kUiData, Award({}, "platformres:app\\logo.png"));
  ASSERT_EQ(ImageViews(), 1U);
  EXPECT_EQ(runtime_.Model(contract::image::kModelId)->actions.Last(contract::image::Action::kLoad),
            Variant::Object({{contract::image::kUrl, kPicture}}));
}

TEST_F(AwardViewTest, AWindowOfItsOwnInTheMiddleThatAShowOnlyRaises) {
  Show();
  const hv::Ref<IHVWin> window = user_.Find<IHVWin>("AfterMeetingAwardWnd");
  // This style gives the window its own taskbar button.
  EXPECT_TRUE(GetWindowLongPtrW(window->GetHwnd(), GWL_EXSTYLE) & WS_EX_APPWINDOW);
  EXPECT_EQ(GetForegroundWindow(), window->GetHwnd());
  const POINT middle = hv::CenterOf(window->GetScreenRect());
  const POINT work_area = hv::CenterOf(hv::helper::GetWorkAreaOfWindow(window.Get()));
  // Adds the distances across and down. Halving odd sizes can put each centre a pixel off, so 2 in
  // total is allowed.
  EXPECT_LE(std::abs(middle.x - work_area.x) + std::abs(middle.y - work_area.y), 2);

  // Another window comes to the front first; otherwise the award would be in the foreground
  // already and the second show would prove nothing.
  const test::TestWindow other(R"(<window name="Other" size="200 100"/>)");
  other->BringToTop();
  page_.Call(contract::command::kShow, {});
  // The same window object as before: a repeated show must not build a second one.
  EXPECT_EQ(user_.Find<IHVWin>("AfterMeetingAwardWnd"), window);
  EXPECT_EQ(GetForegroundWindow(), window->GetHwnd());
  EXPECT_EQ(page_.Query(contract::query::kWindow, {}).AsPtr<IHVWin>(), window.Get());

  page_.Call(contract::command::kClose, {});
  user_.WaitUntilGone("AfterMeetingAwardWnd");
  EXPECT_TRUE(page_.Query(contract::query::kWindow, {}).IsNull());
  // Closing again with no window left must be harmless.
  page_.Call(contract::command::kClose, {});
}

TEST_F(AwardViewTest, NoDataIsLogged) {
  // A null value instead of an object must end in a log line rather than a crash.
  Show(Variant());
  EXPECT_THAT(runtime_.TakeLog(), testing::Contains("params is nulptr."));
}

}  // namespace
