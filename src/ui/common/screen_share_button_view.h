#pragma once

#include "uikit/view/app_view.h"

// Adds nothing to its host. It is there so that the model of contract/screen_share_button.h has a
// view for its alerts and toasts.
class ScreenShareButtonView : public AppView {
 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame*, const Variant&) override { return nullptr; }
};
