/*
 * Hosts the window picker in a centred window of its own. The picker is built along with that
 * window from the model given to the constructor, and its close event or Escape disposes of the
 * whole view. OnDeactivate has to run before destruction, as it lets go of the window.
 */
#include "ui/inmeeting/menu/screen_share_menu/screen_share_menu_view.h"

#include "ui/inmeeting/menu/screen_share_menu/window_list_view.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"

ScreenShareMenuView::ScreenShareMenuView(std::shared_ptr<framework::StatefulViewModel> picker_model)
    : picker_model_(std::move(picker_model)) {}

ScreenShareMenuView::~ScreenShareMenuView() {
  if (screen_share_menu_wnd_) ORVANE_LOG(Error) << "screen_share_menu_wnd_ is not nullptr.";
}

hv::Ref<IHVFrame> ScreenShareMenuView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (screen_share_menu_wnd_) return screen_share_menu_wnd_;
  screen_share_menu_wnd_ =
      CreateHVStandardWinByXtml(L"platformxtml:menuWnd.xml|screenShareMenuWnd", host);
  if (!screen_share_menu_wnd_) return nullptr;
  hv::helper::CenterWindow(screen_share_menu_wnd_);
  // The model is handed on here, so picker_model_ must not be used afterwards.
  picker_ = MakeChild<WindowListView>(std::move(picker_model_), screen_share_menu_wnd_);
  // Escape puts it away, as it does any dialog.
  messages_.AddListener(screen_share_menu_wnd_, [this](hv::Message& message) {
    if (message.id == hv::MessageId::kKeyDown && message.key == VK_ESCAPE) Dispose();
  });
  return screen_share_menu_wnd_;
}

void ScreenShareMenuView::Show(bool show) {
  if (!screen_share_menu_wnd_) {
    ORVANE_LOG(Error) << "screen_share_menu_wnd_ is nullptr.";
    return;
  }
  screen_share_menu_wnd_->Show(show ? SW_SHOW : SW_HIDE);
}

void ScreenShareMenuView::OnDeactivate() {
  // The picker lives inside the window, so it is disposed of before the window is released.
  if (picker_) picker_->Dispose();
  screen_share_menu_wnd_ = nullptr;
}

bool ScreenShareMenuView::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event,
                                      const Variant& /*argument*/, Variant* /*reply*/) {
  // Other events are reported as not handled.
  if (!event.Is(WindowListView::Event::kClose)) return false;
  Dispose();
  return true;
}
