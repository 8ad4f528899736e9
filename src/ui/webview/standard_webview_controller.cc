/*
 * Routes page commands to controllers that hold one window each: a show builds the window, or
 * loads the new URL in the one that is open, and then brings it to the front.
 */
#include "ui/webview/standard_webview_controller.h"

#include "ui/controller/page_route.h"
#include "uikit/view/topmost_windows.h"

const PageRoute<StardandWebviewController> kStandardRoute(contract::page::kStandardWebview);
const PageRoute<MyCardListWebviewController> kCardListRoute(contract::page::kMyCardList);

void StardandWebviewController::Call(std::string_view action, framework::Variant params) {
  if (action == contract::command::kShow) Show(std::move(params));
}

std::shared_ptr<framework::StatefulViewModel> StardandWebviewController::MakeWindowModel() const {
  return GetViewModel(contract::browser::kWindowModelId);
}

void StardandWebviewController::Show(framework::Variant params) {
  if (view_.HasFrame()) {
    // An open window takes only the URL from the params; the others count when it is built.
    view_->LoadUrl(params.GetStr(contract::standard_webview::kUrl));
  } else {
    view_ = MakeView<StandardWebView>(MakeWindowModel());
    view_->Init({}, nullptr, std::move(params));
  }
  if (!view_) return;
  view_->window()->Show(SW_SHOWNORMAL);
  BringFrameWindowToTop(view_->root_frame());
}

void MyCardListWebviewController::Call(std::string_view action, framework::Variant params) {
  // Handled here because the base class acts on show alone.
  if (action == contract::command::kClose) return view_.Reset();
  StardandWebviewController::Call(action, std::move(params));
}
