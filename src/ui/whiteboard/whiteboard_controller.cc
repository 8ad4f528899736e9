#include "ui/whiteboard/whiteboard_controller.h"

#include "contract/pages.h"
#include "contract/toolbar.h"
#include "ui/controller/page_route.h"

namespace {

namespace command = contract::command;

const PageRoute<WhiteboardController> kRoute(contract::page::kWhiteboard);

}  // namespace

void WhiteboardController::Call(std::string_view action, framework::Variant params) {
  if (action == command::kShow) {
    CreateView(params);
    CreateToolbar();
    return view_->ShowWhiteboard(true);
  }
  if (action == contract::toolbar::kShowToolbar) return ShowToolbar(params.AsBool());
  if (action == command::kHide) {
    if (view_) view_->ShowWhiteboard(false);
    return ShowToolbar(false);
  }
  if (action == command::kClose) {
    // The window is gone or going: its close request must not reach the model again.
    if (view_) view_->SetWindowEventForwarding(false);
    view_.Reset();
    toolbar_.Reset();
  }
}

void WhiteboardController::ShowToolbar(bool show) {
  if (toolbar_) toolbar_->ShowToolbar(show);
}

// A window that the user has closed is built anew.
void WhiteboardController::CreateView(const framework::Variant& params) {
  if (view_.HasFrame()) return;
  toolbar_.Reset();
  view_ = MakeView<WhiteboardView>(GetViewModel(contract::whiteboard::kModelId));
  view_->Init({}, nullptr, params);
  view_->SetWindowTitle(params.GetStr(contract::toolbar::kWindowTitle));
}

// Under the window, which owns it.
void WhiteboardController::CreateToolbar() {
  if (toolbar_.HasFrame() || !view_.HasFrame()) return;
  toolbar_ = MakeView<WhiteboardToolbarView>(GetViewModel(contract::whiteboard::kToolbarModelId));
  toolbar_->Init({}, view_->root_frame());
  view_->SetToolbarView(toolbar_.shared());
}
