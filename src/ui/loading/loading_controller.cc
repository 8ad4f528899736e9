#include "ui/loading/loading_controller.h"

#include "contract/loading.h"
#include "ui/controller/page_route.h"
#include "util/app_system.h"
#include "util/log.h"

namespace {

namespace command = contract::command;
using framework::Variant;

const PageRoute<LoadingController> kRoute(contract::page::kLoading);

}  // namespace

LoadingController::~LoadingController() { ORVANE_LOG(Trace); }

void LoadingController::Call(std::string_view action, Variant /*params*/) {
  if (action == command::kDoModal) {
    const auto view = EnsureView();
    view->SetViewShown(true);
    view->DoModal();
  } else if (action == command::kShow) {
    const auto view = EnsureView();
    view->SetViewShown(true);
    view->Show(true);
  } else if (action == command::kHide && view_) {
    const auto view = view_.shared();
    view->SetViewShown(false);
    view->Show(false);
  } else if (action == command::kBringToTop && view_) {
    view_->BringToTop();
  } else if (action == command::kClose) {
    // The main loop is the run of this window, and the pages that run modally inside it end with
    // it: quitting first ends also a dialog that a closing window opens.
    util::app::Quit();
    view_.Reset();
  }
}

Variant LoadingController::Query(std::string_view key, Variant /*params*/) {
  if (!view_) return {};
  if (key == contract::query::kWindow) return view_->window().Get();
  if (key == contract::loading::kContainerFrameQuery) return view_->GetContainerFrame();
  return {};
}

std::shared_ptr<LoadingView> LoadingController::EnsureView() {
  if (view_) return view_.shared();
  const auto view = MakeView<LoadingView>(GetViewModel(contract::loading::kModelId));
  // Held before it is built: the model's first state may open a page that asks for the container.
  view_ = view;
  view->Init({}, nullptr);
  return view;
}
