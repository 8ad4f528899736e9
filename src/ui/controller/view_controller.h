#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "contract/model_id.h"
#include "contract/pages.h"
#include "framework/controller.h"
#include "uikit/view/app_base_view.h"

// A view with the model `model_id` of `runtime`, built under `host` and activated.
template <class PageView>
std::shared_ptr<PageView> MakePageView(framework::module::IModuleRuntime* runtime,
                                       contract::ModelId model_id,
                                       std::weak_ptr<AppBaseView> parent, IHVFrame* host,
                                       framework::Variant params) {
  auto view = MakeView<PageView>(runtime ? runtime->GetViewModel(model_id) : nullptr);
  view->Init(std::move(parent), host, std::move(params));
  return view;
}

namespace framework {

// The controller of a page that is only shown, raised and closed, in a window of its own. Each
// "show" ends in the view's `bool Show(const Variant& params)`, if it has one. That answers true
// when the page is over already, as after a modal run, and the controller then lets go of the view.
template <class PageView, contract::ModelId kModelId>
class ViewController : public Controller {
 public:
  void Call(std::string_view action, Variant params) override {
    if (action == contract::command::kShow) return Show(params);
    if (action == contract::command::kClose) return view_.Reset();
    if (action == contract::command::kBringToTop) {
      if (const auto window = OwnWindow()) window->BringToTop();
    }
  }

  Variant Query(std::string_view key, Variant /*params*/) override {
    if (key != contract::query::kWindow || !view_) return {};
    return OwnWindow().Get();
  }

 private:
  void Show(const Variant& params) {
    if (!view_.HasFrame()) CreateView(params);
    if constexpr (requires {
                    { view_->Show(params) } -> std::same_as<bool>;
                  }) {
      // During a modal run the page may have been closed, and even opened anew.
      const std::shared_ptr<PageView> view = view_.shared();
      if (view && view->Show(params) && view == view_.shared()) view_.Release();
    }
  }

  void CreateView(const Variant& params) {
    view_.Reset();
    IHVFrame* host = params.GetPtr<IHVFrame>(contract::param::kParentFrame);
    view_ = MakePageView<PageView>(runtime(), kModelId, {}, host, params);
  }

  ATL::CComPtr<IHVWin> OwnWindow() const {
    return ATL::QueryAs<IHVWin>(view_ ? view_->root_frame().Get() : nullptr);
  }

  ViewHolder<PageView> view_;
};

}  // namespace framework
