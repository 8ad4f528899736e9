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
    return view_->ShowWhiteboard(true);
  }
  if (!view_) return;
  if (action == command::kHide) return view_->ShowWhiteboard(false);
  if (action == command::kClose) return view_.Reset();
}

// A window that the user has closed is built anew.
void WhiteboardController::CreateView(const framework::Variant& params) {
  if (view_.HasFrame()) return;
  view_ = MakeView<WhiteboardView>(GetViewModel(contract::whiteboard::kModelId));
  view_->Init({}, nullptr, params);
  view_->SetWindowTitle(params.GetStr(contract::toolbar::kWindowTitle));
}
