#pragma once

#include "framework/controller.h"
#include "ui/profile/profile_nickname_view.h"

// contract::page::kProfileNickname: "show", "domodal", "hide" and "close".
class ProfileNicknameController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;
  // contract::profile::kWindowHandleQuery; null without a window.
  framework::Variant Query(std::string_view key, framework::Variant params) override;

 private:
  void EnsureView();

  ViewHolder<ProfileNicknameView> view_;
};
