#pragma once

#include <string_view>

#include "framework/controller.h"
#include "ui/account/guest/guest_check_phone_view.h"

// Shows the guest's phone check in a window of its own for the meeting page, and in a navigation
// bar for any other.
class GuestCheckPhoneController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;

 private:
  void CallWindow(std::string_view action, framework::Variant params);
  void CallPageInBar(std::string_view action, framework::Variant params);
  void CreateView(framework::Variant params);

  ViewHolder<GuestCheckPhoneView> view_;
};
