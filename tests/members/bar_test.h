#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/runtime/recording_runtime.h"
#include "uikit/view/view_holder.h"

// One of the bars under the member panel's lists, alone at the foot of a window as wide as a
// docked panel.
class BarTest : public testing::Test {
 protected:
  using Variant = framework::Variant;
  using Sent = test::Sent;

  template <typename View>
  std::shared_ptr<View> Host(contract::ModelId model_id) {
    const auto view = MakeView<View>(orvane::GetAppViewModel(model_id));
    view_ = view;
    view->Init({}, window_.Find(L"host"));
    return view;
  }

  test::RecordingAppRuntime runtime_;
  test::TestWindow window_{R"(
      <window size="360 200" layout="column">
        <frame height="fill"/>
        <frame name="host" height="56"/>
      </window>)"};
  ViewHolder<AppView> view_;
  test::Driver user_;
};
