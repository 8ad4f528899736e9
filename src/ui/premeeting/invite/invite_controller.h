#pragma once

#include "framework/controller.h"
#include "ui/premeeting/invite/invite_view.h"
#include "uikit/view/view_holder.h"

// Serves page::kInvite: one window, made by the first "show" or "domodal" and dropped by "close".
// While it is open, another "show" keeps its meeting and only selects a tab and raises it.
class InviteController : public framework::Controller {
 public:
  void Call(std::string_view action, framework::Variant params) override;
  // query::kWindow: the window, while there is one.
  framework::Variant Query(std::string_view key, framework::Variant params) override;

 private:
  void EnsureView(const framework::Variant& params);

  ViewHolder<InviteView> view_;
};
