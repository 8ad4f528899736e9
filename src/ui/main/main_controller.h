#pragma once

#include <memory>
#include <string_view>

#include "framework/controller.h"
#include "ui/main/main_view.h"

// The page of a signed-in user (contract/main_page.h). It lies in the loading page's window, where
// it takes turns with the guide page.
class MainController : public framework::Controller {
 public:
  ~MainController() override;

  void Call(std::string_view action, framework::Variant params) override;
  framework::Variant Query(std::string_view key, framework::Variant params) override;

 private:
  void Show(const framework::Variant& params);
  std::shared_ptr<MainView> EnsureView();

  ViewHolder<MainView> view_;
};
