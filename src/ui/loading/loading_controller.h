#pragma once

#include <memory>
#include <string_view>

#include "framework/controller.h"
#include "ui/loading/loading_view.h"

// The main window's page (contract/loading.h). Its "domodal" is the process's main loop.
class LoadingController : public framework::Controller {
 public:
  ~LoadingController() override;

  void Call(std::string_view action, framework::Variant params) override;
  framework::Variant Query(std::string_view key, framework::Variant params) override;

 private:
  std::shared_ptr<LoadingView> EnsureView();

  ViewHolder<LoadingView> view_;
};
