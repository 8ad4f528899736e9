#include "ui/tips/desktop/desktop_tips_controller.h"

#include "contract/desktop_tips.h"
#include "ui/controller/page_route.h"

const PageRoute<DesktopTipsController> kRoute(contract::page::kDesktopTips);

void DesktopTipsController::Call(std::string_view action, framework::Variant params) {
  if (action == contract::command::kShow) {
    EnsureView();
    if (view_) view_->Show(std::move(params));
  } else if (action == contract::command::kClose) {
    view_.Reset();
  }
}

framework::Variant DesktopTipsController::Query(std::string_view key,
                                                framework::Variant /*params*/) {
  if (key != contract::query::kWindow || !view_.HasFrame()) return {};
  return view_->window().Get();
}

void DesktopTipsController::EnsureView() {
  if (view_.HasFrame()) return;
  view_ = MakeView<DesktopTipsView>(GetViewModel(contract::desktop_tips::kModelId));
  view_->Init({}, nullptr);
}
