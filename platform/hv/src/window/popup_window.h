#pragma once

#include "window/window.h"

namespace hv {

// <popup>, and the base of menus and standard windows.
class PopupWindow : public Kind<IHVPopupWin, Window> {
 public:
  PopupWindow();

  // IHVPopupWin
  void SetAutoHide(bool auto_hide) override { auto_hide_ = auto_hide; }

  // Window
  bool ApplyAttribute(const Attribute& attribute) override;
  bool OnPressOutside(POINT screen_point) override;
  // An auto-hiding pop-up goes as if the user had pressed outside.
  bool DismissByEscape() override;

 protected:
  void OnAbandoned() override;
  bool WaitsOutMapping() const override { return true; }

 private:
  bool auto_hide_ = false;
};

}  // namespace hv
