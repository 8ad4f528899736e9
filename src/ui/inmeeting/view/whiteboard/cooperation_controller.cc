/*
 * Builds the co-editing board and its toolbar together on the first show, then shows, hides or
 * drops them as a pair. It also answers a query for the toolbar's native window.
 */
#include "ui/inmeeting/view/whiteboard/cooperation_controller.h"

#include "contract/in_meeting.h"
#include "contract/pages.h"
#include "ui/controller/page_route.h"

namespace {

namespace command = contract::command;
namespace wb = contract::whiteboard;

const PageRoute<CooperationController> kRoute(contract::page::kCooperation);

}  // namespace

void CooperationController::Call(std::string_view action, framework::Variant params) {
  if (action == command::kShow) {
    // After this view_ is set, so it is used without a test; a hide may come before any show and
    // has to test.
    EnsureViews(params);
    view_->SetVisible(true);
    if (toolbar_) toolbar_->ShowToolbar(true);
  } else if (action == command::kHide) {
    if (view_) view_->SetVisible(false);
    if (toolbar_) toolbar_->ShowToolbar(false);
  } else if (action == command::kClose) {
    // With both dropped, the next show builds new views from its own params.
    view_.Reset();
    toolbar_.Reset();
  }
}

framework::Variant CooperationController::Query(std::string_view key, framework::Variant) {
  if (key != contract::meeting_window::kCooperationToolbarQuery) return {};
  // Without a toolbar the answer is a null pointer; an unknown key gets an empty Variant.
  return static_cast<void*>(toolbar_ ? toolbar_->GetWindowHandle() : nullptr);
}

// The board first, so that its frame can host the tools.
void CooperationController::EnsureViews(const framework::Variant& params) {
  if (view_) return;
  view_ = MakeView<CooperationView>(GetViewModel(wb::kCooperationModelId));
  view_->Init({}, nullptr, params);
  toolbar_ = MakeView<CooperationToolbarView>(GetViewModel(wb::kCooperationToolbarModelId));
  toolbar_->Init({}, view_->root_frame(), params);
  view_->SetToolbar(toolbar_.shared());
}
