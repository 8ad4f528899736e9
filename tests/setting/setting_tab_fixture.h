// A settings window that shows one tab, on recording models.
#pragma once

#include <gtest/gtest.h>

#include "contract/pages.h"
#include "contract/setting.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"

namespace test {

class SettingTabTest : public testing::Test {
 protected:
  SettingTabTest() {
    ControllerManager::GetInstance().Clear();
    RegisterMainRoutes();
  }
  ~SettingTabTest() override {
    CloseWindow();
    ControllerManager::GetInstance().Clear();
  }

  // The window lists `tab` alone, selected; returns when its page, `page_name`, is shown. The tab's
  // model says what runtime_.WhenCreated told it before.
  void ShowTab(contract::setting::Tab tab, const char* page_name) {
    namespace window = contract::setting;
    CallPage(contract::page::kSetting, contract::command::kShow, framework::Variant::Object());
    user_.WaitUntilShown("SettingMainWnd");
    window_->Publish(
        window::Property::kTabs,
        framework::Variant::Array({framework::Variant::Object({{window::kType, tab},
                                                               {window::kName, "Tab"},
                                                               {window::kSelected, true},
                                                               {window::kIsShow, true},
                                                               {window::kIsSupport, true}})}));
    user_.WaitUntilShown(page_name);
  }
  void CloseWindow() { CallPage(contract::page::kSetting, contract::command::kClose); }

  RecordingAppRuntime runtime_;
  const RecordingRuntime::ModelPtr window_ = runtime_.Model(contract::setting::kModelId);
  Driver user_;
};

}  // namespace test
