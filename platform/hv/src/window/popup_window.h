#pragma once

#include <optional>

#include "window/window.h"

namespace hv {

// <popup>, and the base of menus and standard windows.
class PopupWindow : public Kind<IHVPopupWin, Window> {
 public:
  PopupWindow();

  // IHVPopupWin
  void SetAutoHide(bool auto_hide) override { auto_hide_ = auto_hide; }
  void PlaceBeside(const RECT& anchor, MenuPlacement placement) override;

  // Window
  bool ApplyAttribute(const Attribute& attribute) override;
  bool OnPressOutside(POINT screen_point) override;
  // Placed beside an anchor, it keeps its place there as its size changes.
  void HandleMessage(Message& message) override;
  // An auto-hiding pop-up goes as if the user had pressed outside.
  bool DismissByEscape() override;

 protected:
  void OnAbandoned() override;
  bool WaitsOutMapping() const override { return true; }
  bool HandsBackActivation() const override { return true; }

 private:
  struct Anchor {
    RECT rect;
    MenuPlacement placement;
  };
  void PlaceByAnchor();

  bool auto_hide_ = false;
  std::optional<Anchor> anchor_;
};

}  // namespace hv
