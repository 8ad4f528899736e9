/*
 * Turns the show, domodal and close commands into calls on one settings view, which is built on
 * first need. A close with no view held does nothing, and any other action is ignored.
 */
#include "ui/setting/setting_controller.h"

#include "contract/pages.h"
#include "ui/controller/page_route.h"
#include "uikit/view/topmost_windows.h"

namespace {

const PageRoute<SettingController> kRoute(contract::page::kSetting);

}  // namespace

void SettingController::Call(std::string_view action, framework::Variant params) {
  if (action == contract::command::kShow) {
    CreateView(params);
    view_->Show(params);
  } else if (action == contract::command::kDoModal) {
    CreateView(params);
    // The view may close itself meanwhile: it lives on until the modal run returns.
    const std::shared_ptr<SettingView> view = view_.shared();
    view->DoModal(std::move(params));
  } else if (action == contract::command::kClose && view_) {
    const std::shared_ptr<SettingView> view = view_.shared();
    view->Dispose();
  }
}

void SettingController::CreateView(const framework::Variant& params) {
  // Tests for the frame and not just the view, so that a view left without its window is replaced
  // by a new one.
  if (view_.HasFrame()) return;
  view_ = MakeView<SettingView>(GetViewModel(contract::setting::kModelId));
  view_->Init({}, nullptr, params);
  BringFrameWindowToTop(view_->root_frame(), /*activate=*/true);
}
