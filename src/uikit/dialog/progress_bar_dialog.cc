/*
 * Shows progress in a window of its own, with the bar and its label looked up by name at each
 * update. BuildFrame loads the skin itself, because LoadDialog would put the window under the
 * parent frame and fix its position. The button and the close element both report the negative
 * result.
 */
#include "uikit/dialog/progress_bar_dialog.h"

// The window has no owner, so that it outlasts the page that started the work.
hv::Ref<IHVFrame> ProgressBarDialog::BuildFrame(IHVFrame* /*host*/, const Variant& /*params*/) {
  dialog_wnd_ = LoadSkin<IHVStandardWin>(L"platformxtml:DialogWnd.xml|ProgressBarDialog", nullptr);
  title_ = Find<IHVStatic>(L"Title");
  content_ = Find<IHVEdit>(L"Content");
  negative_button_ = Find<IHVButton>(L"NegativeButton");
  return dialog_wnd_;
}

void ProgressBarDialog::OnActivate() {
  ReportOnClick(L"NegativeButton", Result::kNegative);
  ReportOnClick(L"closebutton", Result::kNegative);
}

void ProgressBarDialog::SetContent(std::wstring_view text) {
  CustomDialog::SetContent(text);
  // This comes after the text is set, because PlaceTitle reads the content back to decide whether
  // to hide it and lower the title.
  PlaceTitle();
}

void ProgressBarDialog::SetContentColor(hv::Color color) { content_->SetTextColor(color); }

void ProgressBarDialog::SetProgressText(std::wstring_view text) {
  Find<IHVStatic>(L"progressbarname")->SetText(text);
}

void ProgressBarDialog::SetProgressValue(int percent) {
  FindChildProgressBar(dialog_wnd_, L"progressbarvalue")->SetPos(percent);
}

hv::Ref<IHVProgressBar> FindChildProgressBar(IHVElement* root, std::wstring_view name) {
  return FindChild<IHVProgressBar>(root, name);
}
