#pragma once

#include "hv/frame.h"
#include "hv/message.h"

namespace hv {

// Where a menu or a pop-up opens beside what opened it. It flips to the other side, and then
// moves, to stay on the monitor.
enum class MenuPlacement {
  kBelow,          // Left edges in line.
  kBelowEnd,       // Right edges in line, from a button at the end of a row.
  kBelowCentered,  // From a bar at the top of a window.
  kAboveCentered,  // From a bar at the bottom of a window.
  kBeside,         // To the right, as a submenu.
};

}  // namespace hv

// A top-level window, and the root frame of all that it shows. It exists, hidden, as soon as it is
// created, and keeps itself alive while it is shown. Its hidden flag and its rectangle are those of
// the native window, also after Win32 calls on GetHwnd(). The rectangle includes the shadow band.
// Until it is given a size it follows its content; until it is given a position it is centred.
struct IHVWin : virtual IHVControl {
  // In place of Create, for a window without a skin. `owner` may belong to another process, `name`
  // is both its name and its title, and `rect` is in device pixels. No style gives it a frame.
  virtual HRESULT CreateNative(HWND owner, DWORD style, DWORD ex_style, std::wstring_view name,
                               const RECT& rect) = 0;

  // In the work area of its monitor; before the first show, of its owner's.
  virtual void Center() = 0;
  // Raises and activates it, and takes the foreground from another program. A hidden window stays
  // hidden.
  virtual void BringToTop() = 0;
  // Both leave the activation where it is. Raise puts it above the other windows of its band,
  // topmost or not; PlaceBelow just below `other`, which may belong to another program.
  virtual void Raise() = 0;
  virtual void PlaceBelow(HWND other) = 0;
  // Raises it, and then the program's other shown windows of its band above it again, in their
  // order, for the pointer too: what lies over the whole screen leaves the program's own windows
  // above it, taking their clicks.
  virtual void RaiseBeneathOwnWindows() = 0;
  // Takes the activation and the foreground, as far as the system lets a program, and neither
  // shows nor restores it.
  virtual void Activate() = 0;
  // Shows it without the activation just below `other`, or at the top of its band for HWND_TOP; one
  // that shows already only moves. The windows of its owner above that place stay above it on the
  // screen too, where a window manager would stack a window that it is given above all of them.
  virtual void ShowBelow(HWND other) = 0;
  // Shows it and dispatches messages until it is closed or destroyed, or the thread is told to
  // quit. `owner`, which may be null, is disabled meanwhile. Answers the code given to Close.
  virtual int RunModal(HWND owner) = 0;
  // Raises kWindowClosing and, unless a listener cancels, destroys the window.
  virtual void Close(int code) = 0;

  virtual void SetTitle(std::wstring_view title) = 0;
  virtual std::wstring GetTitle() = 0;
  virtual void SetTopMost(bool top_most) = 0;
  virtual bool IsTopMost() = 0;
  // WS_THICKFRAME makes it resizable. Bits that tell a state, such as WS_MINIMIZE, are ignored.
  virtual void ModifyStyle(DWORD remove, DWORD add) = 0;
  virtual void ModifyExStyle(DWORD remove, DWORD add) = 0;
  // The user cannot drag it.
  virtual void SetFixedPosition(bool fixed) = 0;
  virtual bool IsFixedPosition() = 0;
  // The user cannot resize or maximise it.
  virtual void SetFixedSize(bool fixed) = 0;
  // A tool window has no button on the task bar.
  virtual void SetToolWindow(bool tool_window) = 0;

  // The band between the native rectangle and the body, in which the shadow lies.
  virtual void SetBorderInsets(const hv::Insets& insets) = 0;
  virtual hv::Insets GetBorderInsets() = 0;
  // Drawn over the whole native rectangle, behind the body, in place of HV's own shadow.
  virtual void SetShadowImage(IHVDrawing* drawing) = 0;
  // What is not painted is see-through, for the pointer too.
  virtual void SetPerPixelAlpha(bool per_pixel_alpha) = 0;
  // A see-through window that takes the pointer even on its clear pixels while it is enabled, and
  // passes all of it on while it is disabled.
  virtual void SetInputOverlay(bool overlay) = 0;
  virtual void SetClickThrough(bool click_through) = 0;
  // Neither showing nor clicking it takes the activation or the keyboard from another window.
  virtual void SetNoActivate(bool no_activate) = 0;

  // While the window has the keyboard, that virtual key sends kHotKey.
  virtual void AddHotKey(UINT key) = 0;

  // The system's commands, as the title bar's buttons give them. Each is posted, so it takes
  // effect on a later turn, after the window's listeners have heard kSystemCommand.
  virtual void Maximize() = 0;
  virtual void Minimize() = 0;
  virtual void Restore() = 0;
  virtual hv::WindowState GetWindowState() = 0;
  // Covers its whole monitor, task bar included, above other windows, without its shadow band and
  // its foreground. Leaving puts it back where and as it was, maximised or not.
  virtual void SetFullScreen(bool full_screen) = 0;
  virtual bool IsFullScreen() = 0;
};

// A window without a button on the task bar. <popup>.
struct IHVPopupWin : virtual IHVWin {
  // A press outside, or a switch to another program, hides it and raises kPopupAutoHidden.
  virtual void SetAutoHide(bool auto_hide) = 0;
  // Moves it beside `anchor`, a rectangle of the screen in device pixels, as a menu opens: on the
  // side where its body has room on the anchor's monitor. Its shadow band lies around the body.
  virtual void PlaceBeside(const RECT& anchor, hv::MenuPlacement placement) = 0;
};

// A main window or a dialog, with the program's icon and a button on the task bar unless it has an
// owner. <window>.
struct IHVStandardWin : virtual IHVPopupWin {};

// The children "minimizebutton", "maximizebutton" and "closebutton", which raise kSysMinimize and
// the like on the bar. It follows its window's state by itself. <system-buttons>.
struct IHVSysButtonBar : virtual IHVControl {
  // Offers to restore.
  virtual void SetMaximizedLook() = 0;
  // Offers to maximise.
  virtual void SetNormalLook() = 0;
};

ATL_INTERFACE_ID(IHVWin, "070D8469-C7A1-489A-ADCD-B234CE528731");
ATL_INTERFACE_ID(IHVPopupWin, "4FF1A1C0-C91E-4322-A068-77DA38B1C3D4");
ATL_INTERFACE_ID(IHVStandardWin, "5EF9D731-6286-480C-9084-7EED19371A70");
ATL_INTERFACE_ID(IHVSysButtonBar, "EB0C3B5C-0E7C-44A7-8037-0F7122632782");

namespace hv {

inline constexpr wchar_t kWindowClassName[] = L"ZRHavelWindow";

// How long a window manager may take over the mapping of a window, and so how long just after the
// activation moved an offer of it is taken for the window manager's rather than the user's.
inline constexpr int kMappingSettleMs = 300;

// Where the pointer is on the screen, in device pixels. It belongs to no window.
HV_EXPORT POINT CursorPosition();

// Whether the user works the program's windows by keyboard: their last press, of a key or of the
// pointer, was a key's.
HV_EXPORT bool KeyboardIsInUse();
// Gives `frame` the focus as Tab does, drawn as focused.
HV_EXPORT void FocusByKeyboard(IHVFrame* frame);

// Sizes what a skin's "size" speaks of, the body, and lets the shadow band lie around it.
inline void SetBodySize(IHVWin* window, SIZE body) {
  const Insets band = window->GetBorderInsets();
  window->SetSize({body.cx + band.Width(), body.cy + band.Height()});
}

}  // namespace hv
