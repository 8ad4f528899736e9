#pragma once

#include <concepts>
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

// What the one-line route asks of its view. The route shows the view only through this `Show`,
// which answers true when the page is over already, as after a modal run. A view that shows itself
// in another way does not fit, and the compiler says so where its route is written.
template <class PageView>
concept RoutedView = std::derived_from<PageView, AppBaseView> &&
                     requires(PageView& view, const framework::Variant& params) {
                       { view.Show(params) } -> std::same_as<bool>;
                     };

// The controller of a page that is only shown, raised and closed, in a window of its own. Each
// "show" makes the view if it has no frame, then calls its `Show`; when that answers true, the
// controller lets go of the view.
template <RoutedView PageView, contract::ModelId kModelId>
class ViewController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override {
    if (action == contract::command::kShow) return Show(params);
    if (action == contract::command::kClose) return view_.Reset();
    if (action == contract::command::kBringToTop) {
      if (const auto window = OwnWindow()) window->BringToTop();
    }
  }

  framework::Variant Query(std::string_view key, framework::Variant /*params*/) override {
    if (key != contract::query::kWindow || !view_) return {};
    return OwnWindow().Get();
  }

 private:
  void Show(const framework::Variant& params) {
    if (!view_.HasFrame()) CreateView(params);
    // During a modal run the page may have been closed, and even opened anew.
    const std::shared_ptr<PageView> view = view_.shared();
    if (view && view->Show(params) && view == view_.shared()) view_.Release();
  }

  void CreateView(const framework::Variant& params) {
    view_.Reset();
    IHVFrame* host = params.GetPtr<IHVFrame>(contract::param::kParentFrame);
    view_ = MakePageView<PageView>(runtime(), kModelId, {}, host, params);
  }

  ATL::CComPtr<IHVWin> OwnWindow() const {
    return ATL::QueryAs<IHVWin>(view_ ? view_->root_frame().Get() : nullptr);
  }

  ViewHolder<PageView> view_;
};
