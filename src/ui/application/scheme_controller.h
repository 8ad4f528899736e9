#pragma once

#include <memory>
#include <string_view>

#include "framework/controller.h"

class SchemeView;

// The page that launch URLs pass through (contract/scheme_launch.h).
class SchemeController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;

 private:
  void CreateView();

  std::shared_ptr<SchemeView> view_;
};
