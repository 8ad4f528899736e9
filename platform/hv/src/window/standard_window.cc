#include <dwmapi.h>

#include "core/registry.h"
#include "window/popup_window.h"

namespace hv {
namespace {

// <window>.
class StandardWindow : public Kind<IHVStandardWin, PopupWindow> {
 public:
  StandardWindow() {
    SetToolWindow(false);
    // No caption is drawn, but the task bar and the system's animations look for these. A
    // minimise box comes with a system-button bar that shows a minimise button.
    ModifyStyle(0, WS_CAPTION | WS_SYSMENU);
  }

 protected:
  HRESULT OnCreate() override {
    if (const HRESULT result = Window::OnCreate(); FAILED(result)) return result;
    if (!native().HasExStyle(WS_EX_LAYERED)) AskForSystemShadow();
    return S_OK;
  }

 private:
  // The desktop draws one around any window that has a frame, however thin and covered.
  void AskForSystemShadow() {
    const MARGINS frame = {.cyTopHeight = 1};
    DwmExtendFrameIntoClientArea(hwnd(), &frame);
  }
};

const KindRegistration kWindow = RegisterKind<StandardWindow, IHVStandardWin>("window");

}  // namespace
}  // namespace hv
