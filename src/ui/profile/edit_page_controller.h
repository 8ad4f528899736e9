#pragma once

#include "contract/pages.h"
#include "contract/profile.h"
#include "framework/controller.h"
#include "uikit/view/view_holder.h"

// The controller of a small page of the profile that opens by itself: "show" (with params for the
// page), "domodal", "hide" and "close", and the query contract::profile::kWindowHandleQuery. The
// page is made anew once its window has gone. `PageView` has Show(params), DoModal() and Hide().
template <class PageView, contract::ModelId kModelId>
class EditPageController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override {
    namespace command = contract::command;
    if (action == command::kShow) {
      EnsureView();
      return view_->Show(params);
    }
    if (action == command::kDoModal) {
      EnsureView();
      return view_->DoModal();
    }
    if (action == command::kClose) return view_.Reset();
    if (action == command::kHide && view_) view_->Hide();
  }

  // Null without a window.
  framework::Variant Query(std::string_view key, framework::Variant /*params*/) override {
    if (key != contract::profile::kWindowHandleQuery || !view_.HasFrame()) return {};
    return view_->root_frame()->GetHwnd();
  }

 private:
  void EnsureView() {
    if (view_.HasFrame()) return;
    view_ = MakeView<PageView>(GetViewModel(kModelId));
    view_->Init({}, nullptr);
  }

  ViewHolder<PageView> view_;
};
