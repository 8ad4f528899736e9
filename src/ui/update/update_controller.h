#pragma once

#include <string_view>

#include "framework/controller.h"
#include "ui/update/update_view.h"

// The page of contract/update.h. The first command makes its view, which no command takes away.
class UpdateController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;

 private:
  ViewHolder<UpdateView> view_;
};
