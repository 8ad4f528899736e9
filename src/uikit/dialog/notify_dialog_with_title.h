#pragma once

#include "uikit/dialog/custom_dialog.h"

// A title, a text and one button.
class NotifyDialogWithTitle : public CustomDialog {
 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
};
