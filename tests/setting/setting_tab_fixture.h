// A settings window that shows one tab, on recording models.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "contract/model_id.h"
#include "contract/pages.h"
#include "contract/setting.h"
#include "hv/combo_box.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"

namespace test {

// An array of the names, as a model lists its devices.
inline framework::Variant Names(std::initializer_list<const char*> names) {
  auto list = framework::Variant::Array();
  for (const char* name : names) list.Append(name);
  return list;
}

// Opens a combo box of a row with a click and closes its list with Escape, then presses `key`:
// the release of the opening press is the box's own, so the keyboard is still in it.
inline void OpenAndCloseWithTheKeyboardLeft(Driver& user, const hv::Ref<IHVComboBox>& box,
                                            const Target& entry, UINT key) {
  user.Click(box);
  EXPECT_TRUE(user.IsShown(entry));
  EXPECT_TRUE(box->HasFocus());
  user.Press(VK_ESCAPE);
  user.WaitUntilGone(entry);
  user.Press(key);
}

class SettingTabTest : public testing::Test {
 protected:
  SettingTabTest() {
    ControllerManager::GetInstance().Clear();
    RegisterMainRoutes();
  }
  ~SettingTabTest() override {
    CallPage(contract::page::kSetting, contract::command::kClose);
    ControllerManager::GetInstance().Clear();
  }

  // The model's first values come before the tab is built, as a back end would give them.
  void OpenTab(contract::setting::Tab tab, contract::ModelId model_id, const char* frame,
               std::function<void(RecordingViewModel&)> first_values) {
    namespace window = contract::setting;
    runtime_.WhenCreated(model_id, std::move(first_values));
    CallPage(contract::page::kSetting, contract::command::kShow, framework::Variant::Object());
    user_.WaitUntilShown("SettingMainWnd");
    window_->Publish(
        window::Property::kTabs,
        // The backgrounds' tab shows only when it is offered and supported.
        framework::Variant::Array({framework::Variant::Object({{window::kType, tab},
                                                               {window::kName, "Tab"},
                                                               {window::kSelected, true},
                                                               {window::kIsShow, true},
                                                               {window::kIsSupport, true}})}));
    user_.WaitUntilShown(frame);
  }

  RecordingAppRuntime runtime_;
  const RecordingRuntime::ModelPtr window_ = runtime_.Model(contract::setting::kModelId);
  Driver user_;
};

}  // namespace test
