#pragma once

#include "framework/controller.h"
#include "ui/profile/profile_authentication_view.h"

// contract::page::kProfileAuthentication: "show", "domodal", "hide" and "close". A new page gets
// the params of the last command that had any.
class ProfileAuthenticationController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;
  // contract::profile::kWindowHandleQuery; null without a window.
  framework::Variant Query(std::string_view key, framework::Variant params) override;

 private:
  void CreateView();

  ViewHolder<ProfileAuthenticationView> view_;
  framework::Variant params_;
};
