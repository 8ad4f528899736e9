#pragma once

#include <functional>
#include <memory>

#include "uikit/view/app_base_view.h"

// Gathers what it takes to make a child view, for the cases that AppBaseView::MakeChild does not
// cover: a view that needs setting up before it meets its model.
template <typename T>
class ViewBuildRequest {
 public:
  explicit ViewBuildRequest(contract::ModelId model_id)
      : view_(std::make_shared<T>()), view_model_(orvane::GetAppViewModel(model_id)) {}

  ViewBuildRequest& SetOwner(const std::shared_ptr<AppBaseView>& owner) {
    if (owner) owner_ = owner;
    return *this;
  }

  ViewBuildRequest& SetParams(framework::Variant params) {
    if (!params.IsNull()) params_ = std::move(params);
    return *this;
  }

  std::shared_ptr<T> Build() {
    if (setup) setup(view_.get());
    view_->SetViewModel(std::move(view_model_));
    view_->Init(owner_, parent_frame, std::move(params_));
    return view_;
  }

  std::function<void(T*)> setup;
  IHVFrame* parent_frame = nullptr;

 private:
  std::shared_ptr<T> view_;
  std::shared_ptr<framework::StatefulViewModel> view_model_;
  std::weak_ptr<AppBaseView> owner_;
  framework::Variant params_;
};
