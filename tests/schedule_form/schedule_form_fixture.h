#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "contract/schedule_form.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/pages/recording_pages.h"
#include "support/recording_parent.h"
#include "support/runtime/recording_runtime.h"
#include "ui/schedule/form/schedule_meeting_view.h"
#include "uikit/view/view_holder.h"

namespace test {

// The schedule form in a window of the schedule window's size, over models that record what the
// form sends and publish what a test tells them to. Each section's tests derive from it.
class ScheduleFormTest : public testing::Test {
 protected:
  using Action = contract::schedule_form::Action;
  using Property = contract::schedule_form::Property;
  using State = contract::schedule_form::State;
  using Variant = framework::Variant;

  explicit ScheduleFormTest(int modify_from = 1) {
    form_ = MakeView<ScheduleMeetingView>(
        runtime_.GetViewModel(framework::Id(contract::schedule_form::kModelId)), modify_from);
    form_->Init(window_view_, host_.get());
  }

  RecordingRuntime::ModelPtr model() { return runtime_.Model(contract::schedule_form::kModelId); }

  // As the window shows the form; null params for a new meeting.
  void ShowForm(const Variant& params = {}) {
    form_->SendViewEventTo(form_.get(), ScheduleMeetingView::Event::kShow, params);
  }

  RecordingAppRuntime runtime_;
  RecordingPages pages_;
  TestWindow host_{R"(
      <window name="ScheduleWnd" size="600 680" layout="column">
        <text name="title" hidden="true"/>
        <use skin="ScheduleForm.xml|ScheduleView"/>
      </window>)"};
  // Stands in for the schedule window.
  std::shared_ptr<RecordingParent> window_view_ = std::make_shared<RecordingParent>();
  ViewHolder<ScheduleMeetingView> form_;
  Driver user_;
};

}  // namespace test
