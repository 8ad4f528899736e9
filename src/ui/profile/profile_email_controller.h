#pragma once

#include "framework/controller.h"
#include "ui/profile/profile_email_view.h"

// contract::page::kProfileEmail: "show", "domodal", "hide" and "close". A new page is told the
// params of the command that made it.
class ProfileEmailController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;
  // contract::profile::kWindowHandleQuery and contract::query::kWindow; null without a window.
  framework::Variant Query(std::string_view key, framework::Variant params) override;

 private:
  void EnsureView();

  ViewHolder<ProfileEmailView> view_;
  framework::Variant params_;
};
