/*
 * Presents a small dialog and passes its button clicks to the owner's result callback. Present
 * picks one of two paths: the modal one blocks in RunModal, and the modeless one shows the window
 * and, in frozen mode, disables the parent window. OnFrameDestoryed lets go of the window and
 * gives the parent back. A subclass calls LoadDialog while it builds its frame, since both paths
 * stop at HasWindow without a window.
 */
#include "uikit/dialog/custom_dialog.h"

#include "uikit/helper/hv_helper_func.h"
#include "uikit/view/topmost_windows.h"
#include "util/log.h"

void CustomDialog::Present() {
  // Handlers that run while the window is up may drop the owner's last reference, so the dialog
  // holds itself until the call returns.
  const auto alive = shared_from_this();
  is_modal_ ? DoModal() : PresentModeless();
}

void CustomDialog::PresentModeless() {
  Show();
  // Show returns quietly when there is no window, so this tests again. Freezing the parent then
  // would leave it disabled with no dialog to end that.
  if (dialog_wnd_ && CanFreezeParent()) DisableParentWindow();
}

void CustomDialog::Show() {
  if (!HasWindow()) return;
  hv::helper::CenterOnOwner(dialog_wnd_, parent_frame());
  dialog_wnd_->Show(SW_SHOWNORMAL);
  BringFrameWindowToTop(dialog_wnd_);
}

void CustomDialog::DoModal() {
  if (!HasWindow()) return;
  // Present is not the only way in: TitleContentButtonsDialog::ShowModal calls this directly, and
  // its callback resets the holder while RunModal is still on the stack.
  const auto alive = shared_from_this();
  // Only now, with its texts in it, does the window have its size.
  hv::helper::CenterOnOwner(dialog_wnd_, parent_frame());
  BringFrameWindowToTop(dialog_wnd_);
  dialog_wnd_->RunModal(parent_frame()->GetHwnd());
}

void CustomDialog::LoadDialog(std::wstring_view name) {
  const std::wstring skin = L"platformxtml:DialogWnd.xml|" + std::wstring(name);
  dialog_wnd_ = LoadSkin<IHVStandardWin>(skin, parent_frame());
  dialog_wnd_->SetFixedPosition(true);
}

void CustomDialog::OnFrameDestoryed(IHVFrame* /*root*/) {
  dialog_wnd_.Reset();
  if (CanFreezeParent()) RestoreParentWindow();
}

void CustomDialog::ReportResult(Result result, const Variant& extra) {
  // A copy, because the owner may replace the callback from inside it.
  if (const ResultCallback callback = result_callback_) {
    // A click without a callback is dropped. The dialog does not close itself here; that is left
    // to the callback.
    callback(handle(), static_cast<int>(result), extra);
  }
}

void CustomDialog::ReportOnClick(std::wstring_view button, Result result) {
  OnClick(button, [this, result] { ReportResult(result); });
}

void CustomDialog::PlaceTitle(int extra_shift) {
  constexpr int kShiftWithoutContent = 36;
  const bool has_content = !content_->GetText().empty();
  content_->SetHidden(!has_content);
  // Without content the title moves down into the free space: a shift of -16 gives a top margin of
  // 36 - 16 = 20. With content the margin is 0 and `extra_shift` has no effect.
  title_->SetMargin({.top = has_content ? 0 : kShiftWithoutContent + extra_shift});
}

bool CustomDialog::HasWindow() const {
  if (!dialog_wnd_) ORVANE_LOG(Error) << "dialog_wnd_ is nullptr.";
  return dialog_wnd_ != nullptr;
}

bool CustomDialog::CanFreezeParent() const {
  if (frozen_mode_ && !parent_frame()) ORVANE_LOG(Error) << "parent_frame_ is nullptr.";
  return frozen_mode_ && parent_frame();
}

void SetTextFromVariant(const hv::Ref<IHVStatic>& element, const framework::Variant& data,
                        std::string_view key) {
  element->SetText(data.GetWStr(key));
}
