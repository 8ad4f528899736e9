#include <gtest/gtest.h>

#include "ui/controller/navigation/navigation_bar_view_controller.h"
#include "uikit/dialog/loading_dialog.h"
#include "uikit/element/object_map.h"
#include "uikit/render/render_device.h"
#include "uikit/toast/toast_registry.h"

namespace {

// Does after each test what the client does when it ends. It is added last, and so runs before the
// check for leaks.
class ModuleTeardown : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    NavigationBarViewController::ReleaseInstance();
    ToastRegistry::GetInstance().Clear();
    DestroyLoadingDialog();
  }
};

// Does for the tests what the client's start-up does for the product.
class ModuleEnvironment : public testing::Environment {
  void SetUp() override {
    uikit::PublishModuleClasses();
    testing::UnitTest::GetInstance()->listeners().Append(new ModuleTeardown);
  }
  // As the client does when it ends: what renders without one has used the devices too.
  void TearDown() override { RenderDevice::ReleaseAll(); }
};

// GoogleTest takes ownership.
[[maybe_unused]] const auto* const kEnvironment =
    testing::AddGlobalTestEnvironment(new ModuleEnvironment);

}  // namespace
