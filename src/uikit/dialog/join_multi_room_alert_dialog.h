#pragma once

#include "uikit/dialog/custom_dialog.h"

// A question about a meeting that is under way, which it shows with its code and subject.
class JoinMultiRoomAlertDialog : public CustomDialog {
 public:
  // Takes the alert's whole description.
  void UpdateUiData(const Variant& data);
  void SetTopMost(bool /*top_most*/) override {}

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
};
