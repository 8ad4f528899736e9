/*
 * Connects a hosted view to a recording runtime, a window and a recording parent: a test publishes
 * on a model and looks at the controls, while input through user_ comes back as actions at the
 * model or events at the parent.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/recording_parent.h"
#include "support/runtime/recording_runtime.h"
#include "uikit/view/app_view.h"

// A view in the frame "host" of a dark window.
class HostedViewTest : public testing::Test {
 protected:
  using Variant = framework::Variant;
  using Sent = test::Sent;

  template <typename View>
  std::shared_ptr<View> Host(framework::Id model_id, std::wstring_view host = L"host") {
    const auto view = MakeView<View>(orvane::GetAppViewModel(model_id));
    view_ = view;
    view->Init(parent_, window_.Find(host));
    return view;
  }

  test::RecordingAppRuntime runtime_;
  test::TestWindow window_{R"(
      <window size="900 500" background="stage">
        <frame name="stage" size="fill"><use skin="AudioView.xml|SpeakingMembersFrame"/></frame>
        <frame name="host" align="top-left-right" height="30"/>
        <button name="elsewhere" size="40" align="bottom-left"/>
      </window>)"};
  std::shared_ptr<test::RecordingParent> parent_ = std::make_shared<test::RecordingParent>();
  // Members are destroyed in reverse order, so view_ goes before the parent, the window and the
  // runtime that it was set up with.
  ViewHolder<AppView> view_;
  test::Driver user_;
};
