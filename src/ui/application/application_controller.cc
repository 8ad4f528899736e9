/*
 * Turns commands for the client as a whole into calls on one windowless view. The view is made by
 * the first command that needs it and lives until kReleaseView, after which another such command
 * would make a new one.
 */
#include "ui/application/application_controller.h"

#include "basalt/never_destroyed.h"
#include "contract/application.h"
#include "contract/pages.h"
#include "ui/application/application_view.h"
#include "util/log.h"

namespace application = contract::application;

ApplicationController& ApplicationController::GetInstance() {
  // It is not destroyed at exit, so the view has to be let go by kReleaseView.
  static basalt::NeverDestroyed<ApplicationController> instance;
  // Set at every access and not just the first, so the controller has the module's present
  // runtime.
  instance->set_runtime(orvane::GetAppModuleRuntime());
  return *instance;
}

void ApplicationController::Call(std::string_view action, framework::Variant params) {
  if (action == application::kInit) {
    EnsureView()->Start(params);
  } else if (action == application::kUninit) {
    EnsureView()->ShutDown();
  } else if (action == application::kParseSchemeUrl) {
    EnsureView()->ParseSchemeUrl(params);
  } else if (action == application::kReleaseView) {
    view_.reset();
  } else if (action == contract::command::kBringToTop) {
    // A static call, so raising the window creates no view.
    ApplicationView::BringToTop();
  } else {
    ORVANE_LOG(Error) << "unknown methed";
  }
}

std::shared_ptr<ApplicationView> ApplicationController::EnsureView() {
  if (!view_) {
    view_ = MakeView<ApplicationView>(GetViewModel(application::kModelId));
    view_->Init({}, nullptr);
  }
  return view_;
}
