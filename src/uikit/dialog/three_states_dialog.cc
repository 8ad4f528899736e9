/*
 * Ties three buttons to the negative, neutral and positive results. The base has members for two
 * of them, so the neutral button and its setters live here.
 */
#include "uikit/dialog/three_states_dialog.h"

hv::Ref<IHVFrame> ThreeStatesDialog::BuildFrame(IHVFrame* /*host*/, const Variant& /*params*/) {
  LoadDialog(L"ThreeStatesDialog");
  title_ = Find<IHVStatic>(L"title");
  content_ = Find<IHVEdit>(L"content");
  positive_button_ = Find<IHVButton>(L"positiveButton");
  negative_button_ = Find<IHVButton>(L"negativeButton");
  neutral_button_ = Find<IHVButton>(L"neutralButton");
  return dialog_wnd_;
}

void ThreeStatesDialog::OnActivate() {
  ReportOnClick(L"negativeButton", Result::kNegative);
  ReportOnClick(L"neutralButton", Result::kNeutral);
  ReportOnClick(L"positiveButton", Result::kPositive);
}

void ThreeStatesDialog::SetContent(std::wstring_view text) {
  CustomDialog::SetContent(text);
  // PlaceTitle looks at the content just set: an empty one is hidden and the title moves down.
  PlaceTitle();
}

void ThreeStatesDialog::SetNeutralText(std::wstring_view text) { neutral_button_->SetText(text); }

void ThreeStatesDialog::SetNeutralConfig(std::wstring_view style) {
  if (style.empty()) return;
  // A style may bring its own font, so the present one is saved and put back after the change.
  const auto font = neutral_button_->GetFont();
  neutral_button_->SetStyle(style);
  neutral_button_->SetFont(font);
}
