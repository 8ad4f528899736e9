#pragma once

#include <memory>
#include <string_view>

#include "framework/controller.h"

class ApplicationView;

// The page of the client as a whole (contract/application.h). It stands in no route table, since it
// is needed before the pages and after them.
class ApplicationController : public framework::Controller {
 public:
  static ApplicationController& GetInstance();

  void Call(std::string_view action, framework::Variant params) override;

 private:
  std::shared_ptr<ApplicationView> EnsureView();

  std::shared_ptr<ApplicationView> view_;
};
