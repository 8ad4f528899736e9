#pragma once

#include "framework/controller.h"
#include "ui/profile/short_profile_view.h"

// contract::page::kShortProfile: "show", "domodal" and "close". Every command, "close" too, first
// keeps its params and makes the page when it has no window; a new page tells its model the params
// of the command that made it.
class ShortProfileController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;
  // contract::profile::kWindowHandleQuery; null without a window.
  framework::Variant Query(std::string_view key, framework::Variant params) override;

 private:
  void CreateView();

  // Spent once disposed: the next command makes a new one.
  std::shared_ptr<ShortProfileView> view_;
  framework::Variant params_;
};
