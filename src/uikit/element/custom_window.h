#pragma once

#include "hv/window.h"
#include "uikit/element/custom_control.h"

namespace uikit {

// Wraps a pop-up window. See custom_control.h.
class CustomPopupWin : public CustomControl, public virtual IHVPopupWin {
 public:
  BEGIN_COM_MAP(CustomPopupWin)
    COM_INTERFACE_ENTRY(IHVPopupWin)
    COM_INTERFACE_ENTRY(IHVWin)
    COM_INTERFACE_ENTRY_CHAIN(CustomControl)
  END_COM_MAP()

  CustomPopupWin();

  // IHVWin
  HRESULT CreateNative(HWND owner, DWORD style, DWORD ex_style, std::wstring_view name,
                       const RECT& rect) override;
  void Center() override;
  void BringToTop() override;
  void Raise() override;
  void PlaceBelow(HWND other) override;
  void RaiseBeneathOwnWindows() override;
  void Activate() override;
  void ShowBelow(HWND other) override;
  int RunModal(HWND owner) override;
  void Close(int code) override;
  void SetTitle(std::wstring_view title) override;
  std::wstring GetTitle() override;
  void SetTopMost(bool top_most) override;
  bool IsTopMost() override;
  void ModifyStyle(DWORD remove, DWORD add) override;
  void ModifyExStyle(DWORD remove, DWORD add) override;
  void SetFixedPosition(bool fixed) override;
  bool IsFixedPosition() override;
  void SetFixedSize(bool fixed) override;
  void SetToolWindow(bool tool_window) override;
  void SetBorderInsets(const hv::Insets& insets) override;
  hv::Insets GetBorderInsets() override;
  void SetShadowImage(IHVDrawing* drawing) override;
  void SetPerPixelAlpha(bool per_pixel_alpha) override;
  void SetInputOverlay(bool overlay) override;
  void SetClickThrough(bool click_through) override;
  void SetNoActivate(bool no_activate) override;
  void AddHotKey(UINT key) override;
  void Maximize() override;
  void Minimize() override;
  void Restore() override;
  hv::WindowState GetWindowState() override;
  void SetFullScreen(bool full_screen) override;
  bool IsFullScreen() override;

  // IHVPopupWin
  void SetAutoHide(bool auto_hide) override;
  void PlaceBeside(const RECT& anchor, hv::MenuPlacement placement) override;

 protected:
  explicit CustomPopupWin(IHVPopupWin* inner) : CustomControl(inner) {}
};

class CustomStandardWin : public CustomPopupWin, public virtual IHVStandardWin {
 public:
  BEGIN_COM_MAP(CustomStandardWin)
    COM_INTERFACE_ENTRY(IHVStandardWin)
    COM_INTERFACE_ENTRY_CHAIN(CustomPopupWin)
  END_COM_MAP()

  CustomStandardWin();
};

}  // namespace uikit

template <typename Interface = IHVPopupWin>
using THVCustomPopupWin = uikit::WithInterface<uikit::CustomPopupWin, Interface>;

template <typename Interface = IHVStandardWin>
using THVCustomStandardWin = uikit::WithInterface<uikit::CustomStandardWin, Interface>;
