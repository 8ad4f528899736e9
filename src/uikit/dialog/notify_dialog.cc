/*
 * Ties the skin's one label and one button to the base setters, and reports a click as positive.
 */
#include "uikit/dialog/notify_dialog.h"

hv::Ref<IHVFrame> NotifyDialog::BuildFrame(IHVFrame* /*host*/, const Variant& /*params*/) {
  LoadDialog(L"NotifyDialog");
  title_ = Find<IHVStatic>(L"Static");
  positive_button_ = Find<IHVButton>(L"Button");
  return dialog_wnd_;
}

void NotifyDialog::OnActivate() { ReportOnClick(L"Button", Result::kPositive); }
