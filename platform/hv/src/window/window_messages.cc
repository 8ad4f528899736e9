// How a window follows its native window, and tells its listeners.
#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "window/focus_manager.h"
#include "window/keyboard_router.h"
#include "window/pointer_router.h"
#include "window/screen.h"
#include "window/window.h"
#include "window/window_painter.h"

namespace hv {
namespace {

constexpr int kResizeReach = 5;
constexpr WPARAM kSystemCommandMask = 0xFFF0;  // The system uses the low bits itself.

UINT UpdateMessage() {
  static const UINT message = RegisterWindowMessageW(L"HV.Window.Update");
  return message;
}

POINT PointOf(LPARAM lparam) { return {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}; }
SIZE SizeFrom(LPARAM lparam) { return {LOWORD(lparam), HIWORD(lparam)}; }

WindowState StateOf(HWND hwnd) {
  if (IsIconic(hwnd)) return WindowState::kMinimized;
  return IsZoomed(hwnd) ? WindowState::kMaximized : WindowState::kRestored;
}

}  // namespace

WindowState Window::GetWindowState() { return StateOf(hwnd()); }

std::optional<LRESULT> Window::OnNativeMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  const Held<> alive(this);
  if (message == WM_DESTROY) {
    // Somebody else destroys the handle, or that of its owner.
    self()->FinalDestroy();
    return 0;
  }
  if (IsDestroyed()) return std::nullopt;

  const CDPIScaleIgnoreResetHelper logical_units;
  for (const auto handler : {&Window::OnInputMessage, &Window::OnPlacementMessage,
                             &Window::OnActivationMessage, &Window::OnCommandMessage}) {
    if (const std::optional<LRESULT> result = (this->*handler)(message, wparam, lparam)) {
      return result;
    }
    if (IsDestroyed()) return 0;
  }
  return std::nullopt;
}

// ---- Input --------------------------------------------------------------------------------------

std::optional<LRESULT> Window::OnInputMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_NCHITTEST:
      return HitTestNative(PointOf(lparam));
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
      if (AnnouncePress(PointOf(lparam) + ScreenOrigin())) return 0;
      break;
    case WM_NCLBUTTONDOWN:
      if (AnnouncePress(PointOf(lparam))) return 0;
      break;
    case WM_MOUSEWHEEL: {
      // Older systems send the wheel to the focus, but it is meant for what is under the pointer.
      const Held<Window> under = FromHandle(WindowFromPoint(PointOf(lparam)));
      Window& receiver = under && IsWindowEnabled(under->hwnd()) ? *under.get() : *this;
      receiver.pointer_->SendWheel(PointOf(lparam), GET_WHEEL_DELTA_WPARAM(wparam));
      return 0;
    }
    case WM_TOUCH: {
      Message touch = {.id = MessageId::kTouch,
                       .touch_count = LOWORD(wparam),
                       .touch_input = reinterpret_cast<HTOUCHINPUT>(lparam)};
      Send(touch);
      if (touch.handled) return 0;
      break;
    }
    case WM_KEYDOWN:
      pointer_->DismissToolTip();
      if (wparam == VK_ESCAPE && CancelHeldPress()) return 0;
      [[fallthrough]];
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_CHAR:
    case WM_IME_STARTCOMPOSITION:
    case WM_IME_COMPOSITION:
    case WM_IME_ENDCOMPOSITION:
    case WM_IME_SETCONTEXT:
    case WM_IME_NOTIFY:
    case WM_IME_REQUEST:
    case WM_IME_CHAR: {
      const Held<Window> receiver = &KeyReceiver();
      return receiver->keyboard_->OnNativeMessage(hwnd(), message, wparam, lparam);
    }
  }
  return pointer_->OnNativeMessage(message, wparam, lparam);
}

// Escape lets go of what the held button holds, in whichever of the program's windows that is.
bool Window::CancelHeldPress() {
  const Held<Window> holder = FromHandle(GetCapture());
  return holder && holder->pointer_->CancelHeldPress();
}

LRESULT Window::HitTestNative(POINT screen_point) const {
  if (painter_->blending().click_through) return HTTRANSPARENT;
  const RECT body = Offset(BodyRect(), ScreenOrigin());
  if (IsResizable() && !IsZoomed(hwnd()) && !hv::IsFullScreen(bounds())) {
    const int border = HitTestBorder(body, screen_point, dpi::Scale(kResizeReach));
    if (border != HTCLIENT) return border;
  }
  return hv::Contains(body, screen_point) ? HTCLIENT : HTTRANSPARENT;
}

bool Window::TakesPointerAt(POINT screen_point) const {
  return native_.HasStyle(WS_VISIBLE) && !IsIconic(hwnd()) &&
         HitTestNative(screen_point) != HTTRANSPARENT &&
         !painter_->IsClearAt(screen_point - ScreenOrigin());
}

bool Window::AnnouncePress(POINT screen_point) {
  bool swallowed = false;
  for (Window* other : All()) {
    if (other->IsVisible() && !other->Owns(*this)) swallowed |= other->OnPressOutside(screen_point);
  }
  return swallowed || IsDestroyed();
}

Window& Window::KeyReceiver() {
  for (Window* window : All()) {
    if (window->IsVisible() && window->BorrowsKeyboard()) return *window;
  }
  return *this;
}

// ---- Place and picture --------------------------------------------------------------------------

std::optional<LRESULT> Window::OnPlacementMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == UpdateMessage()) {
    Update();
    return 0;
  }
  switch (message) {
    case WM_PAINT:
      painter_->OnPaintMessage();
      return 0;
    case WM_GETMINMAXINFO:
      LimitSize(*reinterpret_cast<MINMAXINFO*>(lparam));
      return 0;
    case WM_WINDOWPOSCHANGING:
      OnPosChanging(*reinterpret_cast<WINDOWPOS*>(lparam));
      break;
    case WM_WINDOWPOSCHANGED:
      OnPosChanged(*reinterpret_cast<WINDOWPOS*>(lparam));
      break;
    case WM_SIZE:
      Send({.id = MessageId::kWindowState,
            .window_state = StateOf(hwnd()),
            .size = dpi::Unscale(SizeFrom(lparam)),
            .device_size = SizeFrom(lparam)});
      return 0;
    case WM_DISPLAYCHANGE:
      Send({.id = MessageId::kDisplayChanged, .device_size = SizeFrom(lparam)});
      return 0;
  }
  return std::nullopt;
}

void Window::ScheduleUpdate() {
  if (update_posted_ || !hwnd()) return;
  update_posted_ = PostMessageW(hwnd(), UpdateMessage(), 0, 0);
}

void Window::Update() {
  update_posted_ = false;
  EnsureLayout();
  pointer_->Refresh();
  if (!IsHidden() && !IsIconic(hwnd())) painter_->Flush();
}

void Window::LimitSize(MINMAXINFO& limits) const {
  const LayoutParams& params = layout_params();
  limits.ptMinTrackSize = {params.x.min, params.y.min};
  limits.ptMaxTrackSize = {std::min(params.x.max, xvisor::kMaxDimension),
                           std::min(params.y.max, xvisor::kMaxDimension)};

  // Without a frame, the system would let it cover the task bar.
  MONITORINFO monitor = {.cbSize = sizeof(MONITORINFO)};
  if (!GetMonitorInfoW(MonitorFromWindow(hwnd(), MONITOR_DEFAULTTONEAREST), &monitor)) return;
  const RECT maximized = Inflate(monitor.rcWork, band_);
  limits.ptMaxPosition = OriginOf(maximized) - OriginOf(monitor.rcMonitor);
  limits.ptMaxSize = {Width(maximized), Height(maximized)};
}

void Window::OnPosChanging(WINDOWPOS& pos) {
  const bool showing = (pos.flags & SWP_SHOWWINDOW) && IsHidden();
  const bool hiding = (pos.flags & SWP_HIDEWINDOW) && !IsHidden();
  if (showing || hiding) {
    Message message = {.id = MessageId::kWindowShowing, .shown = showing};
    Send(message);
    if (showing && message.handled) pos.flags = (pos.flags & ~SWP_SHOWWINDOW) | SWP_NOACTIVATE;
  }
  Send({.id = MessageId::kWindowPosChanging, .window_pos = &pos});
}

void Window::OnPosChanged(const WINDOWPOS& pos) {
  constexpr UINT kInPlace = SWP_NOMOVE | SWP_NOSIZE;
  FollowNativeRect();
  FollowNativeVisibility();
  Send({.id = MessageId::kWindowPosChanged});
  if ((pos.flags & kInPlace) != kInPlace) Send({.id = MessageId::kWindowMovedOrSized});
  // Patches over the window stay where they were.
  if (!(pos.flags & SWP_NOMOVE) || (pos.flags & SWP_HIDEWINDOW)) painter_->Settle();

  // Painting now, and not on a later turn, keeps a bare or stale picture off the screen.
  const bool looks_new = (pos.flags & SWP_SHOWWINDOW) || !(pos.flags & SWP_NOSIZE);
  if (looks_new && IsVisible() && !IsIconic(hwnd())) painter_->PaintNow();
}

void Window::FollowNativeRect() {
  if (!hwnd() || IsIconic(hwnd())) return;
  const RECT rect = native_.rect();
  if (rect == bounds()) return;

  const bool late_answer = IsLateAnswer(SizeOf(rect));
  LayoutParams& params = EditLayoutParams();
  params.x.position = rect.left;
  params.y.position = rect.top;
  if (late_answer) {
    // It goes on following its content, and asks again for the size that it wants now.
    EnsureLayout();
    return;
  }
  // A window that was only moved goes on following its content.
  if (Width(rect) != Width(bounds())) params.x.size = Width(rect);
  if (Height(rect) != Height(bounds())) params.y.size = Height(rect);
  imposed_rect_ = rect;
  EnsureLayout();
}

bool Window::IsLateAnswer(SIZE reported) const {
  if (asked_count_ < 2 || reported == asked_sizes_[0] || SizeOf(bounds()) != asked_sizes_[0]) {
    return false;
  }
  const LayoutParams& params = layout_params();
  if (reported.cx != asked_sizes_[0].cx && params.x.size) return false;
  if (reported.cy != asked_sizes_[0].cy && params.y.size) return false;
  return std::find(asked_sizes_.begin() + 1, asked_sizes_.begin() + asked_count_, reported) !=
         asked_sizes_.begin() + asked_count_;
}

void Window::FollowNativeVisibility() {
  const bool hidden = !native_.HasStyle(WS_VISIBLE);
  if (hidden == IsHidden() || IsDestroyed()) return;

  if (hidden) {
    while_shown_ = nullptr;
    painter_->DropBuffer();
  } else {
    while_shown_ = this;
    shown_at_ms_ = basalt::NowMs();
    active_since_shown_ = active_;
    Enlist();
    // From now on it stays where it is when its content grows.
    LayoutParams& params = EditLayoutParams();
    params.x.position = params.x.position.value_or(bounds().left);
    params.y.position = params.y.position.value_or(bounds().top);
  }
  UpdateHiddenFlag(hidden);
  if (!IsHidden()) return;
  ReleaseInput(this);
  // The system says nothing when there is no other window to activate.
  OnActivate(/*active=*/false, nullptr);
}

void Window::FollowOwner() {
  const HWND current = owner() ? owner()->GetHwnd() : nullptr;
  if (std::exchange(followed_owner_, current) != current) native_.SetOwner(current);
}

// ---- Activation ---------------------------------------------------------------------------------

std::optional<LRESULT> Window::OnActivationMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_MOUSEACTIVATE:
      return AnswerMouseActivation();
    case WM_ACTIVATE:
      OnActivate(LOWORD(wparam) != WA_INACTIVE, reinterpret_cast<HWND>(lparam));
      break;
    case WM_ACTIVATEAPP:
      Send({.id = MessageId::kAppActivation, .active = wparam != FALSE});
      if (!wparam) OnActivationLeft();
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      focus_->OnKeyboardChanged(message == WM_SETFOCUS);
      return 0;
    case WM_ENABLE:
      if (!wparam) pointer_->Release(*this);
      UpdateBlending();
      return 0;
  }
  return std::nullopt;
}

LRESULT Window::AnswerMouseActivation() {
  Message request = {.id = MessageId::kMouseActivate};
  GetCursorPos(&request.point);
  Send(request);
  if (request.handled) return request.result;
  if (IsNoActivate()) return MA_NOACTIVATE;
  // A window manager offers the activation to a window of its choice, as if it had been clicked,
  // when the one that it thought active goes away, even once the system has handed the activation
  // to that one's owner. Unless the pointer is on this window, the user did not choose it: while
  // the keys are lent to a window that the manager never saw take them, or just after the system
  // handed the activation to another of the program's windows, taking the offer would carry them
  // off, and close a card or a menu that goes when its window is left. Later, an offer to a window
  // that the pointer is not on is the user's choice, made with the keys or the task bar.
  const auto holds = [this](Window* other) { return other && other != this && other->IsVisible(); };
  const bool just_handed =
      holds(FromHandle(GetActiveWindow())) && basalt::NowMs() - ActivatedAtMs() < kMappingSettleMs;
  const bool elsewhere = just_handed || holds(Typist());
  return elsewhere && !IsUnderPointer(request.point) ? MA_NOACTIVATE : MA_ACTIVATE;
}

// The system passes over the windows in front that let the pointer through.
bool Window::IsUnderPointer(POINT screen_point) const {
  const HWND under = WindowFromPoint(screen_point);
  return TakesPointerAt(screen_point) && under && GetAncestor(under, GA_ROOT) == hwnd();
}

void Window::OnActivate(bool active, HWND other) {
  if (std::exchange(active_, active) == active) return;
  if (active) ActivatedAtMs() = basalt::NowMs();
  active_since_shown_ |= active;
  if (!active) pointer_->DismissToolTip();
  Send({.id = MessageId::kWindowActivation, .active = active, .window_state = StateOf(hwnd())});
  Send({.id = active ? MessageId::kWindowActivated : MessageId::kWindowDeactivated});

  const Window* successor = FromHandle(other);
  if (active || giving_way_ || (successor && Owns(*successor))) return;
  // Only a loss to no window may be a window manager's mapping; a window that takes the
  // activation was chosen, by the user or by the program.
  if (other && IsVisible()) return OnAbandoned();
  OnActivationLeft();
}

void Window::OnActivationLeft() {
  if (!IsVisible()) return;
  // A window manager answers the mapping of a window some time after the show, and meanwhile may
  // take the activation away to nothing, hand it back to the owner, or deactivate the whole
  // program for a moment. For a pop-up only where the activation lies once that is over tells
  // what the user did; a press on another of HV's windows is told apart as it happens.
  // By the program's clock, which tests hold, so that what a step does does not depend on how
  // busy the machine is.
  if (WaitsOutMapping() && basalt::NowMs() - shown_at_ms_ < kMappingSettleMs) {
    settle_timer_.StartOnce(kMappingSettleMs, [this] { OnActivationSettled(); });
    return;
  }
  OnAbandoned();
}

void Window::OnActivationSettled() {
  if (!IsVisible() || active_) return;
  DWORD process = 0;
  GetWindowThreadProcessId(GetForegroundWindow(), &process);
  if (process != GetCurrentProcessId()) return OnAbandoned();
  // It was shown to be used with the keyboard: take back what the window manager gave its owner.
  const HWND active = GetActiveWindow();
  const bool with_owner = !active || active == ::GetWindow(hwnd(), GW_OWNER);
  if (active_since_shown_ && with_owner) SetForegroundWindow(hwnd());
}

// ---- Commands -----------------------------------------------------------------------------------

std::optional<LRESULT> Window::OnCommandMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_CLOSE) {
    Message request = {.id = MessageId::kCloseRequest};
    Send(request);
    if (!request.handled) Close(0);
    return 0;
  }
  if (message == WM_SYSCOMMAND) {
    const auto command = static_cast<UINT>(wparam & kSystemCommandMask);
    Send({.id = MessageId::kSystemCommand, .code = command});
    // Alt by itself would wait in a menu bar that is not there.
    const bool refused = (command == SC_MOVE && fixed_position_) ||
                         (command == SC_SIZE && !IsResizable()) ||
                         (command == SC_KEYMENU && lparam != VK_SPACE);
    if (refused) return 0;
  }
  if (message >= WM_USER) Send({.id = MessageId::kNative, .code = message});
  return std::nullopt;
}

}  // namespace hv
