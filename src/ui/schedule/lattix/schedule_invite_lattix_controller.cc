/*
 * Serves the page with one window kept in view_: Call builds it on demand through CreateView, then
 * shows it, runs it modally or drops it, and Query hands out its handles only while it has a
 * frame.
 */
#include "ui/schedule/lattix/schedule_invite_lattix_controller.h"

#include "contract/pages.h"
#include "contract/profile.h"
#include "contract/schedule_invite_lattix.h"
#include "ui/controller/page_route.h"

namespace {

namespace command = contract::command;

const PageRoute<ScheduleInviteLattixController> kRoute(contract::page::kEditLattixInvitees);

}  // namespace

void ScheduleInviteLattixController::Call(std::string_view action, framework::Variant params) {
  if (action == command::kShow) {
    CreateView(std::move(params));
    if (view_) view_->Show(true);
    return;
  }
  if (action == command::kClose) return view_.Reset();
  if (action == command::kDoModal || action == command::kBringToTop) {
    CreateView(std::move(params));
    if (view_) view_->DoModal();
  }
}

framework::Variant ScheduleInviteLattixController::Query(std::string_view key,
                                                         framework::Variant /*params*/) {
  if (!view_.HasFrame()) return {};
  if (key == contract::profile::kWindowHandleQuery) return view_->root_frame()->GetHwnd();
  if (key == contract::query::kWindow) return view_->window().Get();
  return {};
}

void ScheduleInviteLattixController::CreateView(framework::Variant params) {
  // An open window keeps the params it was built with: a second show or domodal comes through here
  // with its own params unused and acts on the existing window.
  if (view_.HasFrame()) return;
  view_ =
      MakeView<ScheduleInviteLattixView>(GetViewModel(contract::schedule_invite_lattix::kModelId));
  view_->Init({}, nullptr, std::move(params));
}
