#include "ui/debug/debug_controller.h"

#include "ui/controller/page_route.h"

const PageRoute<DebugController> kRoute(contract::page::kDebug);

void DebugController::Call(std::string_view action, framework::Variant params) {
  if (!params.IsNull()) topmost_ = params.GetBool(contract::debug_window::kTopMost);
  if (action == contract::command::kShow) ShowView();
  if (action == contract::command::kClose) view_.Reset();
}

void DebugController::ShowView() {
  if (view_.HasFrame()) return;
  view_ = MakeView<DevHelperView>(GetViewModel(contract::browser::kWindowModelId), topmost_);
  view_->Init({}, nullptr);
  if (view_) view_->ShowWindow(SW_SHOWNORMAL);
}
