/*
 * Opens the schedule window on the demo's models under a chosen account and gives a test the
 * driver, the scrolling and the row lookup it needs. A test calls Open() first, because the
 * helpers look for their elements in the shown window.
 */
#pragma once

#include <gtest/gtest.h>
#include <objbase.h>

#include "contract/schedule_complete.h"
#include "contract/schedule_form.h"
#include "demo/account/account.h"
#include "demo/core/world.h"
#include "schedule_form/form_driving.h"
#include "support/demo/demo_world.h"
#include "support/gui/driver.h"
#include "support/pages/recording_pages.h"
#include "ui/schedule/window/schedule_view.h"

namespace test {

// The schedule window on the demo, as home opens it for a new meeting, for the galleries of the
// form's sections.
class DemoFormWindow : public testing::Test {
 protected:
  DemoFormWindow() { CoInitialize(nullptr); }
  // The view is released here because members are destroyed only after this body, which would be
  // after CoUninitialize().
  ~DemoFormWindow() override {
    view_.Reset();
    CoUninitialize();
  }

  void Open(demo::Account::Identity identity) {
    // Signing in comes first, so that the view models are fetched with an account in place.
    demo::World::Get<demo::Account>().SignIn(identity);
    view_ = MakeView<ScheduleView>(
        orvane::GetAppViewModel(contract::schedule_form::kModelId),
        MakeView<ScheduleMeetingView>(orvane::GetAppViewModel(contract::schedule_form::kModelId)),
        MakeView<ScheduleCompleteView>(
            orvane::GetAppViewModel(contract::schedule_complete::kModelId)));
    view_->Init({}, nullptr);
    view_->ShowWnd(true, {});
    // Returns only once the form is shown, so a test may click at once.
    user_.WaitUntilShown("scheduleWnd/ScheduleView");
  }

  void ScrollTo(const Target& element) { ScrollFormTo(user_, element.Find()); }

  hv::Ref<IHVFrame> RowElement(size_t index, const wchar_t* name) {
    return InterpreterRowElement(user_, index, name);
  }

  DemoWorld world_;
  RecordingPages pages_;
  Driver user_;
  ViewHolder<ScheduleView> view_;
};

}  // namespace test
