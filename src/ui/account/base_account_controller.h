#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "contract/model_id.h"
#include "framework/controller.h"
#include "uikit/view/app_view.h"

// The controller of a page that lives in the navigation bar which its params name, and whose model
// is told when the page is shown and closed. Every "show" pushes a new view.
class BaseAccountController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;

 protected:
  // The view with its model. The bar builds and activates it.
  virtual std::shared_ptr<AppView> CreateView(framework::Variant params) = 0;

 private:
  std::shared_ptr<AppView> view_;
};

// For a view that is constructed from the params:
//
//   using PasswordResetController = AccountPageController<PasswordResetView, kModelId>;
//   const PageRoute<PasswordResetController> kRoute(contract::page::kResetPassword);
template <class PageView, contract::ModelId kModelId>
class AccountPageController : public BaseAccountController {
 private:
  std::shared_ptr<AppView> CreateView(framework::Variant params) override {
    return MakeView<PageView>(GetViewModel(kModelId), std::move(params));
  }
};
