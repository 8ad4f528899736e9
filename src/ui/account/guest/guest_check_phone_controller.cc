#include "ui/account/guest/guest_check_phone_controller.h"

#include <utility>

#include "contract/guest_check_phone.h"
#include "ui/controller/navigation/navigation_bar_view_controller.h"
#include "ui/controller/page_route.h"

namespace command = contract::command;
using framework::Variant;

const PageRoute<GuestCheckPhoneController> kRoute(contract::page::kGuestCheckPhone,
                                                  RouteTable::kLogin);

void GuestCheckPhoneController::Call(std::string_view action, Variant params) {
  if (GuestCheckPhoneView::IsFromMeeting(params)) return CallWindow(action, std::move(params));
  CallPageInBar(action, std::move(params));
}

void GuestCheckPhoneController::CallWindow(std::string_view action, Variant params) {
  if (action == command::kClose) view_.Reset();
  if (action != command::kShow) return;
  CreateView(std::move(params));
  view_->Init({}, nullptr);
  if (view_) view_->Show(true);
}

void GuestCheckPhoneController::CallPageInBar(std::string_view action, Variant params) {
  auto& bars = NavigationBarViewController::GetInstance();
  const std::string bar = params.GetStr(contract::param::kNavigationBar);
  // A disposed page must not stay on the stack, where it would show as an empty one.
  const bool is_on_stack = view_.HasFrame() && view_->root_frame()->IsVisible();
  view_.Reset();
  if (is_on_stack || action == command::kClose) bars.PopView(bar);
  if (action != command::kShow) return;
  CreateView(std::move(params));
  bars.PushView(bar, view_.shared());
}

void GuestCheckPhoneController::CreateView(Variant params) {
  view_ = MakeView<GuestCheckPhoneView>(GetViewModel(contract::guest_check_phone::kModelId),
                                        std::move(params));
}
