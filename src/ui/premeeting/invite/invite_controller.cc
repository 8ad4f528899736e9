/*
 * Routes the invite page's commands to one window. Show and domodal first see that a view with a
 * frame exists and then hand over to it, while close shuts the window and lets go of the view. A
 * close without a view does nothing.
 */
#include "ui/premeeting/invite/invite_controller.h"

#include "contract/pages.h"
#include "ui/controller/page_route.h"

namespace {

const PageRoute<InviteController> kRoute(contract::page::kInvite);

}  // namespace

void InviteController::Call(std::string_view action, framework::Variant params) {
  if (action == contract::command::kShow) {
    EnsureView(params);
    return view_->Show(params);
  }
  if (action == contract::command::kDoModal) {
    EnsureView(params);
    return view_->DoModal();
  }
  if (action != contract::command::kClose || !view_) return;
  // The view may be the caller: it lives on until its handler returns.
  const std::shared_ptr<InviteView> view = view_.shared();
  view->CloseWindow();
  view_.Reset();
}

framework::Variant InviteController::Query(std::string_view key, framework::Variant /*params*/) {
  if (key != contract::query::kWindow || !view_.HasFrame()) return {};
  return framework::Variant(view_->window().Get());
}

void InviteController::EnsureView(const framework::Variant& params) {
  // Tests the frame, not the view, so a view left without a frame is replaced by a new one.
  if (view_.HasFrame()) return;
  view_ = MakeView<InviteView>(GetViewModel(contract::invite::kModelId));
  view_->Init({}, nullptr, params);
}
