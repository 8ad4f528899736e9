/*
 * Builds the real main page inside a small test window, with recorders in place of its models and
 * of the pages around it. A test calls Show or Call to send the page commands, publishes
 * properties or states through main_, home_ and navigation_, and reads back what was recorded.
 */
#pragma once

#include <gmock/gmock.h>

#include "contract/home.h"
#include "contract/home_navigation.h"
#include "contract/loading.h"
#include "contract/main_page.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"

namespace test {

// The real main page on recording models, in a stand-in for the main window.
class MainPageFixture : public testing::Test {
 protected:
  using Variant = framework::Variant;
  using Command = RecordingPages::Command;

  MainPageFixture() {
    namespace page = contract::page;
    for (const char* scheme : {page::kLoading, page::kInMeeting, page::kJoin, page::kProfile,
                               page::kQuickMeetingSetting, page::kScheduleSelect}) {
      pages_.Add(scheme);
    }
    // The main page asks the loading page for the frame to live in, so this answer must be ready
    // before the first Show.
    pages_.AnswerQuery(page::kLoading, contract::loading::kContainerFrameQuery,
                       window_.Find<IHVFrame>(L"container").Get());
    RegisterMainRoutes();
    navigation_->Publish(contract::home_navigation::Property::kShareButton,
                         Variant::Object({{contract::home_navigation::kVisibility, true}}));
  }
  // The body runs before any member is destroyed, so the page closes while its window, models and
  // pages still exist.
  ~MainPageFixture() override { Call(contract::command::kClose); }

  static void Call(std::string_view command, Variant params = {}) {
    CallPage(contract::page::kMain, command, std::move(params));
  }

  void Show() {
    Call(contract::command::kShow);
    user_.MoveAway();
  }

  // Declared first because the models below are taken from it while they are initialized.
  RecordingAppRuntime runtime_;
  RecordingPages pages_;
  RecordingRuntime::ModelPtr main_ = runtime_.Model(contract::main_page::kModelId);
  RecordingRuntime::ModelPtr home_ = runtime_.Model(contract::home::kModelId);
  RecordingRuntime::ModelPtr navigation_ = runtime_.Model(contract::home_navigation::kModelId);
  TestWindow window_{R"(<window size="376 628"><frame name="container" size="fill"/></window>)"};
  Driver user_;
};

}  // namespace test
