#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "contract/model_id.h"
#include "contract/pages.h"
#include "framework/controller.h"
#include "ui/controller/navigation/navigation_bar_view_controller.h"
#include "uikit/view/app_base_view.h"

// The controller of a page that lives in the navigation bar which its params name. Every "show"
// pushes a new view, constructed from the params; the bar builds it and keeps the page stack.
template <class PageView, contract::ModelId kModelId, class Bars = NavigationBarViewController>
class NavigationChildViewController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override {
    if (params.IsNull()) return;
    const std::string bar = params.GetStr(contract::param::kNavigationBar);
    if (action == contract::command::kShow) {
      view_ = MakeView<PageView>(GetViewModel(kModelId), std::move(params));
      Bars::GetInstance().PushView(bar, view_);
    } else if (action == contract::command::kClose) {
      Bars::GetInstance().PopView(bar);
    }
  }

 private:
  std::shared_ptr<PageView> view_;
};
