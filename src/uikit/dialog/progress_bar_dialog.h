#pragma once

#include "hv/range.h"
#include "uikit/dialog/custom_dialog.h"

// Shows how far something has come. Its one button is the negative one.
class ProgressBarDialog : public CustomDialog {
 public:
  void SetContent(std::wstring_view text) override;
  void SetContentColor(hv::Color color) override;
  void SetProgressText(std::wstring_view text) override;
  void SetProgressValue(int percent) override;

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
};

hv::Ref<IHVProgressBar> FindChildProgressBar(IHVElement* root, std::wstring_view name);
