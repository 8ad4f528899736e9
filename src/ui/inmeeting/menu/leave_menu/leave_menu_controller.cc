#include "ui/inmeeting/menu/leave_menu/leave_menu_controller.h"

#include "contract/pages.h"
#include "ui/controller/page_route.h"
#include "ui/inmeeting/menu/leave_menu/leave_menu_view.h"
#include "util/log.h"

namespace {

const PageRoute<LeaveMenuController> kRoute(contract::page::kLeaveMenu);

// The view whose root frame is the params' "frame": the one on whose behalf the page was asked
// for. Its model asks, and it acts on the choice.
std::shared_ptr<AppBaseView> AskingView(const framework::Variant& params) {
  IHVFrame* const frame = params.GetPtr<IHVFrame>(contract::param::kFrame);
  if (!frame) return {};
  for (framework::ViewIdentity* identity : framework::ViewIdentity::LiveViews()) {
    auto* const view = dynamic_cast<AppBaseView*>(identity);
    if (view && view->root_frame().Get() == frame) return view->weak_from_this().lock();
  }
  return {};
}

}  // namespace

LeaveMenuController::~LeaveMenuController() {
  if (view_) view_->Dispose();
}

void LeaveMenuController::Call(std::string_view action, framework::Variant params) {
  ORVANE_LOG(Trace) << "action: " << action;
  if (action == contract::command::kClose) {
    if (const auto view = std::exchange(view_, nullptr)) view->Dispose();
    return;
  }
  if (!view_ || !view_->root_frame()) {
    view_ = MakeView<LeaveMenuView>(nullptr);
    const auto asking = AskingView(params);
    view_->Init(asking, asking ? asking->root_frame().Get() : nullptr, std::move(params));
  }
  const auto view = view_;
  view->Show(true);
}
