#pragma once

#include "framework/controller.h"
#include "ui/profile/profile_view.h"

// The personal center, contract::page::kProfile: "show" (with the point of
// contract::profile_page), "domodal", "hide" and "close".
class ProfileController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;
  // contract::profile::kWindowHandleQuery and contract::query::kWindow; null without a window.
  framework::Variant Query(std::string_view key, framework::Variant params) override;

 private:
  void CreateView();

  ViewHolder<ProfileView> view_;
};
