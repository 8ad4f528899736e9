/*
 * Ties the title, text and button of its skin to the base setters, and reports a click on the
 * button as positive.
 */
#include "uikit/dialog/notify_dialog_with_title.h"

hv::Ref<IHVFrame> NotifyDialogWithTitle::BuildFrame(IHVFrame* /*host*/, const Variant& /*params*/) {
  LoadDialog(L"NotifyDialogWithTitle");
  title_ = Find<IHVStatic>(L"Title");
  content_ = Find<IHVEdit>(L"Content");
  positive_button_ = Find<IHVButton>(L"Button");
  return dialog_wnd_;
}

void NotifyDialogWithTitle::OnActivate() { ReportOnClick(L"Button", Result::kPositive); }
