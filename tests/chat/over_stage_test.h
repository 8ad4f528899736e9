#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "basalt/timer.h"
#include "hv/window.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/runtime/recording_runtime.h"
#include "uikit/view/app_base_view.h"

namespace test {

// A view that floats over the meeting's stage, over a window that stands for the meeting window,
// with a recording model of `model_id`. Its timers move only when the test advances them.
template <class View>
class OverStageTest : public testing::Test {
 protected:
  explicit OverStageTest(contract::ModelId model_id) : model_(runtime_.Model(model_id)) {
    view_ = ::MakeView<View>(model_);
    view_->Init({}, window_.Find(L"rootView"));
  }

  // The view's own window over the stage, while it shows.
  hv::Ref<IHVWin> Overlay(const char* name) { return user_.Find<IHVWin>(name); }

  basalt::ManualClock clock_;
  RecordingAppRuntime runtime_;
  TestWindow window_{R"(<window size="720 480"><frame name="rootView" size="fill"/></window>)"};
  Driver user_;
  std::shared_ptr<RecordingViewModel> model_;
  ViewHolder<View> view_;
};

}  // namespace test
