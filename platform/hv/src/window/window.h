#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "basalt/timer.h"
#include "core/element.h"
#include "hv/window.h"
#include "window/native_window.h"
#include "window/owner_lock.h"

namespace hv {

class FocusManager;
class KeyboardRouter;
class PointerRouter;
class WindowPainter;

// What full screen takes away from a window, to be given back.
struct NormalState {
  WINDOWPLACEMENT placement = {.length = sizeof(WINDOWPLACEMENT)};
  Insets band;
  ATL::CComPtr<IHVDrawing> foreground;
  std::vector<HWND> brought_top_most;  // Its own windows that came among the topmost with it.
};

// The root of a tree of elements. It keeps the tree and the native window in step, and hands
// painting, the pointer and the keyboard to one helper each.
class Window : public Kind<IHVWin>, public Host, private NativeWindow::Delegate {
 public:
  Window();
  ~Window() override;

  // Null for a handle that is not HV's.
  static Window* FromHandle(HWND hwnd);
  // Those that have a handle, the one shown last first.
  static std::vector<Held<Window>> All();

  // IHVFrame
  void SetHidden(bool hidden) override;
  void Show(int command) override;
  void SetEnabled(bool enabled) override;
  void SetOpacity(int opacity) override;
  int GetOpacity() override { return window_opacity_; }
  void SetFocus() override;
  bool HasFocus() override;
  // A window draws no focus of its own.
  bool ShowsKeyboardFocus() override { return false; }

  // IHVWin
  HRESULT CreateNative(HWND owner, DWORD style, DWORD ex_style, std::wstring_view name,
                       const RECT& rect) override;
  void Center() override;
  void BringToTop() override;
  void Raise() override;
  void PlaceBelow(HWND other) override;
  void RaiseBeneathOwnWindows() override;
  void Activate() override {
    if (hwnd()) SetForegroundWindow(hwnd());
  }
  void ShowBelow(HWND other) override;
  int RunModal(HWND owner) override;
  void Close(int code) override;
  void SetTitle(std::wstring_view title) override { native_.SetTitle(title); }
  std::wstring GetTitle() override { return native_.title(); }
  void SetTopMost(bool top_most) override;
  bool IsTopMost() override { return native_.HasExStyle(WS_EX_TOPMOST); }
  void ModifyStyle(DWORD remove, DWORD add) override;
  void ModifyExStyle(DWORD remove, DWORD add) override;
  void SetFixedPosition(bool fixed) override { fixed_position_ = fixed; }
  bool IsFixedPosition() override { return fixed_position_; }
  void SetFixedSize(bool fixed) override { fixed_size_ = fixed; }
  void SetToolWindow(bool tool_window) override;
  // Stays shown beside its owner, as a notice does, rather than going with the next click as a
  // menu does.
  void SetStays(bool stays);
  void SetBorderInsets(const Insets& insets) override;
  Insets GetBorderInsets() override { return dpi::ToCaller(band_); }
  void SetShadowImage(IHVDrawing* drawing) override;
  void SetPerPixelAlpha(bool per_pixel_alpha) override;
  void SetInputOverlay(bool overlay) override;
  void SetClickThrough(bool click_through) override;
  void SetNoActivate(bool no_activate) override;
  void AddHotKey(UINT key) override;
  void Maximize() override { PostSystemCommand(SC_MAXIMIZE); }
  void Minimize() override { PostSystemCommand(SC_MINIMIZE); }
  void Restore() override { PostSystemCommand(SC_RESTORE); }
  WindowState GetWindowState() override;
  void SetFullScreen(bool full_screen) override;
  bool IsFullScreen() override { return full_screen_.has_value(); }

  // Element
  Host* AsHost() override { return this; }
  bool ApplyAttribute(const Attribute& attribute) override;
  int PaintOpacity() const override;
  Element* HitTest(POINT local_point) override;
  std::wstring DisplayedText() override { return GetTitle(); }

  // Host
  HWND hwnd() const override { return native_.handle(); }
  POINT ScreenOrigin() const override { return OriginOf(bounds()); }
  void SchedulePaint(const RECT& rect_in_window) override;
  void ScheduleLayout() override { ScheduleUpdate(); }
  void OnLaidOut() override;
  void SetFocusedElement(Element* element) override;
  Element* focused_element() const override;
  bool IsFocusVisible() const override;
  void ReleaseInput(Element* subtree) override;
  void OnPointerHintsChanged(Element* element) override;
  void ShowKeyboardToolTip(Element* element, const RECT& beside) override;

  // The shadow band, in device pixels.
  const Insets& band() const { return band_; }
  bool IsNoActivate() const { return native_.HasExStyle(WS_EX_NOACTIVATE) || lent_to_typing_; }
  // The focus went to `element` or to none. A window that takes no activation takes it while an
  // element that takes text has the focus, so that the system hands it the keys.
  void OnFocusMoved(const Element* element);
  bool IsResizable() const { return native_.HasStyle(WS_THICKFRAME) && !fixed_size_; }
  bool IsMaximizable() const { return native_.HasStyle(WS_MAXIMIZEBOX) && !fixed_size_; }
  // The system menu, the task bar and a window manager offer to minimise the window exactly when
  // its title bar shows a minimise button: a dialog that shows none cannot be minimised.
  void OfferMinimizing();
  void PostSystemCommand(UINT command) {
    if (hwnd()) PostMessageW(hwnd(), WM_SYSCOMMAND, command, 0);
  }
  // On a later turn, brings the layout, the hovered element and a layered picture up to date.
  void ScheduleUpdate();
  // False where it is not, and where the pointer passes through it.
  bool TakesPointerAt(POINT screen_point) const;
  // True for the window itself, and for those that it owns however indirectly.
  bool Owns(const Window& other) const;

  // While it is shown: a button went down in another of HV's windows, one that this one does not
  // own. Answering true swallows the press.
  virtual bool OnPressOutside(POINT /*screen_point*/) { return false; }
  // Escape went unhandled in this window or in its owner while it was shown. Answering true
  // means that it has gone, and the key with it.
  virtual bool DismissByEscape() { return false; }
  // While true and shown, it is sent the keys of whichever window has the keyboard. Among several,
  // the one shown last wins.
  virtual bool BorrowsKeyboard() const { return false; }

 protected:
  // While it is shown: the user has gone to another program, or from this window to one that it
  // does not own.
  virtual void OnAbandoned() {}
  // Whether a loss of the activation just after the show waits until the window manager has
  // mapped the window.
  virtual bool WaitsOutMapping() const { return false; }
  // Whether, hidden with the activation, it hands that to its owner before it goes.
  virtual bool HandsBackActivation() const { return false; }

  // Element
  HRESULT OnCreate() override;
  void OnDestroy() override;
  Insets ContentInsets() const override;
  RECT ResolveRootBounds() override;
  void OnGeometrySet() override;
  void OnStatesChanged() override;
  void PaintOverlay(xvisor::Canvas& canvas) override;
  RECT BodyRect() const override { return Deflate(local_bounds(), band_); }

  NativeWindow& native() { return native_; }

 private:
  bool ApplyWindowAttribute(const Attribute& attribute);
  void SetBand(const Insets& band);
  // Where the root goes: centred in the work area of `reference`'s monitor, unless it is placed.
  RECT Place(const RECT& bounds, HWND reference) const;
  // Where the first layout will put a window whose size does not wait for its content.
  RECT InitialRect();
  void UpdateBlending();
  // Lists the window in All, in front.
  void Enlist();

  // ---- Following the native window (window_messages.cc) ---------------------------------------

  std::optional<LRESULT> OnNativeMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  std::optional<LRESULT> OnInputMessage(UINT message, WPARAM wparam, LPARAM lparam);
  bool CancelHeldPress();
  std::optional<LRESULT> OnPlacementMessage(UINT message, WPARAM wparam, LPARAM lparam);
  std::optional<LRESULT> OnActivationMessage(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT AnswerMouseActivation();
  // Where it takes the pointer, and no window in front of it does.
  bool IsUnderPointer(POINT screen_point) const;
  // The window that was lent the activation for typing, if one is.
  static Window*& Typist();
  // When one of the program's windows last took the activation, by the program's clock.
  static int64_t& ActivatedAtMs();
  std::optional<LRESULT> OnCommandMessage(UINT message, WPARAM wparam, LPARAM lparam);

  void Update();
  LRESULT HitTestNative(POINT screen_point) const;
  void LimitSize(MINMAXINFO& limits) const;
  void OnPosChanging(WINDOWPOS& pos);
  void OnPosChanged(const WINDOWPOS& pos);
  void OnActivate(bool active, HWND other);
  // The activation has left it for a window that it does not own, or for another program.
  void OnActivationLeft();
  void OnActivationSettled();
  // Hands the activation to the owner, if this window has it and the owner can take it.
  void GiveActivationToOwner();
  // True when another window swallows the press.
  bool AnnouncePress(POINT screen_point);
  Window& KeyReceiver();

  void FollowNativeRect();
  // True when the system reports a size that the window asked for before its latest request, where
  // it follows its content: a window manager answering late, and not a user's resize.
  bool IsLateAnswer(SIZE reported) const;
  void FollowNativeVisibility();
  // The frame that it was made under may have come into a window since, or moved to another.
  void FollowOwner();

  NativeWindow native_{*this};
  const std::unique_ptr<WindowPainter> painter_;
  const std::unique_ptr<FocusManager> focus_;
  const std::unique_ptr<PointerRouter> pointer_;
  const std::unique_ptr<KeyboardRouter> keyboard_;

  Held<> while_shown_;  // The window itself.
  HWND followed_owner_ = nullptr;
  std::optional<OwnerLock> owner_lock_;
  std::optional<RECT> imposed_rect_;  // The native rectangle, for the layout to take as it is.
  // The last sizes that it asked the system for, the latest first.
  std::array<SIZE, 4> asked_sizes_{};
  size_t asked_count_ = 0;
  std::optional<NormalState> full_screen_;

  Insets band_;
  ATL::CComPtr<IHVDrawing> shadow_image_;
  int window_opacity_ = 255;
  bool per_pixel_alpha_ = false;
  bool input_overlay_ = false;
  bool click_through_ = false;
  bool fixed_position_ = false;
  bool fixed_size_ = false;

  bool active_ = false;
  // It is giving the activation back to its owner as it goes, which is not the user leaving it.
  bool giving_way_ = false;
  // It takes no activation, but lets the user's typing have it for now.
  bool lent_to_typing_ = false;
  // When it was last shown by the program's clock, and whether it has had the activation since.
  int64_t shown_at_ms_ = 0;
  bool active_since_shown_ = false;
  basalt::Timer settle_timer_;  // Waits out a window manager's mapping.
  bool update_posted_ = false;
  bool closing_ = false;
  int close_code_ = 0;
};

}  // namespace hv
