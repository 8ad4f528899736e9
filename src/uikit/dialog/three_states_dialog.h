/*
 * Adds a neutral button to the base dialog's two, and places the title anew whenever the content
 * is set.
 */
#pragma once

#include "uikit/dialog/custom_dialog.h"

// A question with three answers.
class ThreeStatesDialog : public CustomDialog {
 public:
  void SetContent(std::wstring_view text) override;
  void SetNeutralText(std::wstring_view text) override;
  void SetNeutralConfig(std::wstring_view style) override;

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

  // Found in BuildFrame, so the neutral setters have their button only after Init.
  hv::Ref<IHVButton> neutral_button_;
};
