/*
 * Runs the real meeting page between a recording runtime, which supplies its models, and recording
 * pages, which receive what it tells its neighbours. Open() shows the page and leaves a test with
 * window_ set and no recorded actions; Close() ends it and lets the deferred work finish.
 */
#pragma once

#include <gmock/gmock.h>

#include "contract/in_meeting.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"
#include "uikit/element/element_helpers.h"

// The meeting page with its real controller, on recording models.
class MeetingWindowTest : public testing::Test {
 protected:
  using Variant = framework::Variant;

  // Members are built before this body runs, so the recording runtime and pages are in place when
  // the routes are registered.
  MeetingWindowTest() { RegisterMainRoutes(); }

  static Variant ItemFrom(const char* origin) {
    return Variant::Object(
        {{contract::in_meeting::kMeetingCode, "123456789"}, {contract::param::kFromWhere, origin}});
  }

  static void Call(const char* command, Variant params = {}) {
    CallPage(contract::page::kInMeeting, command, std::move(params));
  }

  void Open(Variant params = ItemFrom(contract::page::kJoin)) {
    Call(contract::command::kShow, std::move(params));
    window_ = user_.Find<IHVWin>("InMeetingWnd");
    // Removes the join that showing may have sent, so that a test counts only what follows.
    model()->actions.Take();
  }

  void Close() {
    Call(contract::command::kClose);
    user_.RunUntilIdle();
  }

  // Looks the model up anew on each call. After a restart this is the newer one, so keep the
  // pointer if the old model is still needed.
  test::RecordingRuntime::ModelPtr model() {
    return runtime_.Model(contract::in_meeting::kModelId);
  }

  test::RecordingAppRuntime runtime_;
  test::RecordingPages pages_{{contract::page::kLoading, contract::page::kJoin,
                               contract::page::kSchedule, contract::page::kCooperation,
                               contract::page::kShareTracker, contract::page::kAnnotation}};
  hv::Ref<IHVWin> window_;
  test::Driver user_;
};
