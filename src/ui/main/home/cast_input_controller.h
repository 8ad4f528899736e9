#pragma once

#include <string_view>

#include "framework/controller.h"
#include "ui/main/home/cast_input_view.h"

// The page of contract/cast_input.h.
class CastInputController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;

 private:
  std::shared_ptr<CastInputView> EnsureView();

  ViewHolder<CastInputView> view_;
};
