#pragma once

#include <string>

#include "uikit/view/app_view.h"

// The base of the views that exist in both meeting windows. Init tells it which one it lies in, by
// contract::kWindowType of the params; null params leave it as it was.
class WindowTypeAppView : public AppView {
 public:
  bool Init(std::weak_ptr<AppBaseView> parent, IHVFrame* host, Variant params = {},
            std::optional<Variant> context = {}) override;

 protected:
  contract::WindowType window_type() const { return window_type_; }

  // `params` with this view's window type, for a child view.
  Variant WithWindowType(Variant params = {}) const;

  // "main[0x1f3a0] ", to tell the two windows' log lines apart.
  std::string LogPrefix() const;

 private:
  contract::WindowType window_type_ = contract::WindowType::kMain;
};
