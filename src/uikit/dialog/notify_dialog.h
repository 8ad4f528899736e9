#pragma once

#include "uikit/dialog/custom_dialog.h"

// One message, which is set as the title, and one button.
class NotifyDialog : public CustomDialog {
 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
};
