#pragma once

#include "uikit/view/hv_ui_view.h"

// A small window with a spinner, which the user cannot close. It is centred over the window of the
// frame that kTargetFrame of its params names.
class LoadingDialog : public HVUIView {
 public:
  static constexpr char kTargetFrame[] = "target_frame";  // Pointer.

  bool Show(const Variant& params = {}) override;

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void DestroyFrame() override;
  void OnFrameDestoryed(IHVFrame* root) override;

  void FreezeHostWindow(bool frozen);

  hv::Ref<IHVFrame> target_frame_;
};

// The process's one loading dialog. It stays over the frame that it was first shown for.
void ShowLoadingDialog(IHVFrame* target_frame);
void DestroyLoadingDialog();
