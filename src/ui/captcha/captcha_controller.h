#pragma once

#include "framework/controller.h"
#include "ui/captcha/captcha_view.h"

// Runs the captcha dialog for the query of contract/captcha.h, one at a time.
class CaptchaController : public framework::Controller {
 public:
  framework::Variant Query(std::string_view key, framework::Variant params) override;

 private:
  ViewHolder<CaptchaView> view_;  // Only while the dialog is open.
};
