/*
 * Keeps one spinner window for the process and freezes the window of its parent frame while it is
 * up. ShowLoadingDialog builds the view when the shared holder has no frame, and otherwise shows
 * the existing one again. Show centres the window before it freezes the host, and OnFrameDestoryed
 * lifts the freeze.
 */
#include "uikit/dialog/loading_dialog.h"

#include "basalt/never_destroyed.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"

namespace {

ViewHolder<LoadingDialog>& SharedDialog() {
  // Created on the first call and not destroyed at exit, so no window is torn down among the
  // static destructors.
  static basalt::NeverDestroyed<ViewHolder<LoadingDialog>> dialog;
  return *dialog;
}

}  // namespace

hv::Ref<IHVFrame> LoadingDialog::BuildFrame(IHVFrame* host, const Variant& params) {
  target_frame_ = params.GetPtr<IHVFrame>(kTargetFrame);
  return CreateMainWnd(L"platformxtml:DialogWnd.xml|LoadingDialog", host);
}

// It has no owner that the system would hand the keyboard back to. Once it has gone, another
// program may have got it.
void LoadingDialog::DestroyFrame() {
  // When the spinner is not the active window nothing is raised, so the user is not pulled away
  // from other work. The host is enabled first, because a disabled window takes no input.
  if (hv::helper::IsFrameWindowActive(root_frame())) {
    FreezeHostWindow(false);
    hv::Ref<IHVWin>(target_frame_->GetWindow())->BringToTop();
  }
  HVUIView::DestroyFrame();
}

void LoadingDialog::OnFrameDestoryed(IHVFrame* /*root*/) { FreezeHostWindow(false); }

bool LoadingDialog::Show(const Variant& /*params*/) {
  ORVANE_LOG(Trace) << "show";
  if (!window()) {
    ORVANE_LOG(Error) << "main_wnd_ is nullptr.";
    return false;
  }
  if (IHVWin* target = target_frame_->GetWindow()) {
    hv::helper::CenterWindow(window(), target);
  } else {
    hv::helper::CenterWindow(window());
  }
  window()->Show(SW_SHOW);
  window()->BringToTop();
  FreezeHostWindow(true);
  return false;
}

void LoadingDialog::FreezeHostWindow(bool frozen) {
  const hv::Ref<IHVWin> host_window = parent_frame()->GetWindow();
  // Both states are set outright and not counted, so lifting the freeze in DestroyFrame and again
  // in OnFrameDestoryed has the same effect as doing it once.
  host_window->SetEnabled(!frozen);
  host_window->SetFixedPosition(frozen);
}

void ShowLoadingDialog(IHVFrame* target_frame) {
  ViewHolder<LoadingDialog>& dialog = SharedDialog();
  if (!dialog.HasFrame()) {
    dialog = MakeView<LoadingDialog>(nullptr);
    dialog->Init({}, nullptr,
                 framework::Variant::Object({{LoadingDialog::kTargetFrame, target_frame}}));
  }
  dialog->Show();
}

void DestroyLoadingDialog() { SharedDialog().Reset(); }
