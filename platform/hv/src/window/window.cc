// A window's operations, and what it does for its tree.
#include "window/window.h"

#include <algorithm>
#include <ranges>
#include <utility>
#include <vector>

#include "basalt/never_destroyed.h"
#include "core/registry.h"
#include "window/focus_manager.h"
#include "window/keyboard_router.h"
#include "window/message_loop.h"
#include "window/pointer_router.h"
#include "window/screen.h"
#include "window/system_button.h"
#include "window/window_painter.h"
#include "window/window_shape.h"

namespace hv {
namespace {

const KindRegistration kBareWindow = RegisterKind<Window, IHVWin>("bare-window");

// Hidden parts of the tree, a hidden title bar among them, show nothing.
bool ShowsMinimizeButton(const Element& element) {
  for (const Held<>& child : element.children()) {
    if (child->IsHidden()) continue;
    const auto* button = dynamic_cast<const SystemButton*>(child.get());
    if (button ? button->Minimizes() : ShowsMinimizeButton(*child)) return true;
  }
  return false;
}

constexpr int kOpaque = 255;
// These tell a state or a kind, which ShowWindow and its like keep.
constexpr DWORD kReservedStyles =
    WS_POPUP | WS_CHILD | WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE | WS_CLIPCHILDREN;

std::vector<Window*>& WindowList() {
  static basalt::NeverDestroyed<std::vector<Window*>> windows;
  return *windows;
}

constexpr UINT kOrderOnly = SWP_NOMOVE | SWP_NOSIZE;

bool IsTopMostWindow(HWND hwnd) { return (GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

// The shown windows that `owner` owns, the highest first.
std::vector<HWND> ShownOwnedWindows(HWND owner) {
  std::vector<HWND> owned;
  for (HWND window = GetTopWindow(nullptr); window; window = ::GetWindow(window, GW_HWNDNEXT)) {
    if (::GetWindow(window, GW_OWNER) == owner && IsWindowVisible(window)) owned.push_back(window);
  }
  return owned;
}

// Whether no visible window lies above. The walk is short, since a shown window is put on top.
bool IsInFront(HWND hwnd) {
  constexpr int kLongestWalk = 64;
  HWND above = hwnd;
  for (int step = 0; step < kLongestWalk; ++step) {
    above = GetWindow(above, GW_HWNDPREV);
    if (!above) return true;
    if (IsWindowVisible(above)) return false;
  }
  return false;
}

int WithoutActivation(int command) {
  if (command == SW_SHOW) return SW_SHOWNA;
  return command == SW_SHOWNORMAL ? SW_SHOWNOACTIVATE : command;
}

// Only the process that had the last input may take the foreground. No program uses this key.
void EarnForegroundRight() {
  constexpr WORD kUnassignedKey = 0xD9;
  INPUT inputs[2] = {};
  for (INPUT& input : inputs) {
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = kUnassignedKey;
  }
  inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(static_cast<UINT>(std::size(inputs)), inputs, sizeof(INPUT));
}

bool IsForegroundElsewhere() {
  return GetWindowThreadProcessId(GetForegroundWindow(), nullptr) != GetCurrentThreadId();
}

// The whole monitor, task bar included.
RECT MonitorRectOf(HWND hwnd) {
  MONITORINFO info = {.cbSize = sizeof(MONITORINFO)};
  if (GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &info) &&
      !IsRectEmpty(&info.rcMonitor)) {
    return info.rcMonitor;
  }
  return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

void Grow(Extent& extent, int by) {
  if (extent.size) *extent.size += by;
  if (extent.min > 0) extent.min = std::max(extent.min + by, 0);
  if (extent.max < kUnbounded) extent.max += by;
}

void Grow(LayoutParams& params, int width, int height) {
  Grow(params.x, width);
  Grow(params.y, height);
}

}  // namespace

Window::Window()
    : painter_(std::make_unique<WindowPainter>(*this, native_)),
      focus_(std::make_unique<FocusManager>(*this)),
      pointer_(std::make_unique<PointerRouter>(*this, *focus_)),
      keyboard_(std::make_unique<KeyboardRouter>(*this, *focus_)) {
  UpdateHiddenFlag(true);
}

Window::~Window() {
  std::erase(WindowList(), this);
  native_.Destroy();
}

Window* Window::FromHandle(HWND hwnd) {
  return static_cast<Window*>(NativeWindow::DelegateOf(hwnd));
}

std::vector<Held<Window>> Window::All() { return {WindowList().begin(), WindowList().end()}; }

void Window::Enlist() {
  std::erase(WindowList(), this);
  WindowList().insert(WindowList().begin(), this);
}

bool Window::Owns(const Window& other) const {
  HWND owned = other.hwnd();
  while (owned && owned != hwnd()) owned = ::GetWindow(owned, GW_OWNER);
  return owned != nullptr;
}

// ---- Life ---------------------------------------------------------------------------------------

HRESULT Window::CreateNative(HWND owner, DWORD style, DWORD ex_style, std::wstring_view name,
                             const RECT& rect) {
  if (hwnd() || IsDestroyed()) return E_FAIL;
  SetName(name);
  SetTitle(name);
  ModifyStyle(~DWORD{0}, style);
  ModifyExStyle(0, ex_style);
  // The theme's look is for skinned windows.
  SetBackground(nullptr);
  SetBorder(nullptr);
  {
    const CDPIScaleIgnoreHelper device_pixels;
    SetRect(rect);
  }

  const HRESULT result = Create(nullptr, nullptr);
  native_.SetOwner(owner);
  return result;
}

HRESULT Window::OnCreate() {
  followed_owner_ = owner() ? owner()->GetHwnd() : nullptr;
  if (!native_.Create(followed_owner_, InitialRect())) return E_FAIL;
  Enlist();
  UpdateBlending();
  if (!IsEnabled()) EnableWindow(hwnd(), FALSE);
  InvalidateLayout();
  return S_OK;
}

void Window::OnDestroy() {
  // The owner is enabled and activated first, or the activation could go to another program, or
  // to a window of the system's choice; the owner's focus comes back with it.
  owner_lock_.reset();
  GiveActivationToOwner();
  ReleaseInput(this);
  if (Typist() == this) Typist() = nullptr;
  std::erase(WindowList(), this);
  // Windows takes owned windows along, also those whose frames have moved on.
  for (Window* other : All()) other->FollowOwner();
  native_.Destroy();
  settle_timer_.Stop();
  UpdateHiddenFlag(true);
  painter_->DropBuffer();
  while_shown_ = nullptr;
}

void Window::Close(int code) {
  if (IsDestroyed() || std::exchange(closing_, true)) return;
  const Held<> alive(this);
  const int previous_code = std::exchange(close_code_, code);
  const bool cancelled = hv::FireEvent(this, event::kWindowClosing)->GetBool(L"bCancelClose");
  closing_ = false;
  if (cancelled) {
    close_code_ = previous_code;
  } else {
    self()->FinalDestroy();
  }
}

int Window::RunModal(HWND owner) {
  if (!hwnd()) return close_code_;
  const Held<> alive(this);
  const bool locks_owner = owner && owner != hwnd() && !owner_lock_;
  if (locks_owner) {
    if (!native_.owner()) native_.SetOwner(owner);
    owner_lock_.emplace(owner);
  }
  if (IsHidden()) self()->Show(SW_SHOW);
  RunLoopUntil([this] { return IsDestroyed(); });
  if (locks_owner) owner_lock_.reset();
  return close_code_;
}

// ---- Showing ------------------------------------------------------------------------------------

void Window::SetHidden(bool hidden) {
  if (hidden != IsHidden()) Window::Show(hidden ? SW_HIDE : SW_SHOW);
}

void Window::Show(int command) {
  if (!hwnd() || IsDestroyed() || command < SW_HIDE || command > SW_MAX) return;
  const Held<> alive(this);
  if (command != SW_HIDE && IsHidden()) {
    focus_->OnShownAgain();
    OfferMinimizing();
    FollowOwner();
    painter_->PrepareToShow();
  }
  // A pop-up hidden while it has the activation would leave the system to choose the next window;
  // and under X the keyboard focus that it held falls back to the screen, whose late news can take
  // the activation from the window chosen and leave the program with none. It hands the activation
  // to its owner first, as a window that closes does.
  if (command == SW_HIDE && HandsBackActivation()) {
    GiveActivationToOwner();
    if (!hwnd()) return;
  }
  const bool was_minimised = IsIconic(hwnd());
  ShowWindow(hwnd(), IsNoActivate() ? WithoutActivation(command) : command);
  // The system hid the owned windows as this one was minimised and shows them again as it is
  // restored; Wine does so only for its own restore command, not for one through ShowWindow.
  if (was_minimised && hwnd() && !IsIconic(hwnd()) && IsWindowVisible(hwnd())) {
    ShowOwnedPopups(hwnd(), TRUE);
  }
}

void Window::GiveActivationToOwner() {
  const HWND next = native_.owner();
  if (!hwnd() || hwnd() != GetActiveWindow() || !IsWindowEnabled(next) || !IsWindowVisible(next)) {
    return;
  }
  giving_way_ = true;
  SetActiveWindow(next);
  giving_way_ = false;
}

void Window::OfferMinimizing() {
  const bool offered = ShowsMinimizeButton(*this);
  ModifyStyle(offered ? 0 : WS_MINIMIZEBOX, offered ? WS_MINIMIZEBOX : 0);
}

void Window::BringToTop() {
  if (!hwnd() || IsHidden()) return;
  const Held<> alive(this);
  if (IsIconic(hwnd())) Window::Show(SW_RESTORE);
  // Each is a round trip through the system, which a window just shown has no need of.
  if (hwnd() && !IsInFront(hwnd())) {
    SetWindowPos(hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  if (!hwnd() || IsNoActivate() || GetForegroundWindow() == hwnd()) return;
  if (IsForegroundElsewhere()) EarnForegroundRight();
  SetForegroundWindow(hwnd());
}

void Window::Raise() {
  if (hwnd()) SetWindowPos(hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Window::PlaceBelow(HWND other) {
  if (!hwnd() || !other) return;
  SetWindowPos(hwnd(), other, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Under Wine a window moves up on the X server, which routes the pointer, only when it comes to the
// very top of the system's order, and not when it is there already: the X server may have put
// another above it meanwhile, with no message. So one that is at the top steps down first. It does
// not take its owner along, which would then lie above the windows raised before it.
namespace {

void RaiseToTopForPointer(HWND window) {
  constexpr UINT kQuietly = kOrderOnly | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
  if (!::GetWindow(window, GW_HWNDPREV)) {
    if (const HWND next = ::GetWindow(window, GW_HWNDNEXT)) {
      SetWindowPos(window, next, 0, 0, 0, 0, kQuietly);
    }
  }
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, kQuietly);
}

}  // namespace

void Window::RaiseBeneathOwnWindows() {
  if (!hwnd()) return;
  const Held<> alive(this);
  const bool top_most = IsTopMostWindow(hwnd());
  const auto is_own = [](HWND window) {
    return std::ranges::any_of(WindowList(),
                               [&](Window* listed) { return listed->hwnd() == window; });
  };
  std::vector<HWND> own;  // The shown ones of its band, the lowest first.
  for (HWND window = GetTopWindow(nullptr); window; window = ::GetWindow(window, GW_HWNDNEXT)) {
    if (window != hwnd() && IsWindowVisible(window) && IsTopMostWindow(window) == top_most &&
        is_own(window)) {
      own.insert(own.begin(), window);
    }
  }
  RaiseToTopForPointer(hwnd());
  for (const HWND window : own) {
    if (IsWindow(window)) RaiseToTopForPointer(window);
  }
}

// A window manager stacks a window that it is given above every window of its family, its owner's
// dialogs too, whatever place it was shown at. So a window that is to lie beneath others of its
// owner comes to the top first, and those then come above it again, in their order.
void Window::ShowBelow(HWND other) {
  if (!hwnd() || IsDestroyed()) return;
  const Held<> alive(this);
  constexpr UINT kQuietly = kOrderOnly | SWP_NOACTIVATE;
  std::vector<HWND> above;  // Its owner's shown windows from `other` up, the lowest first.
  if (IsHidden()) {
    const HWND owner = ::GetWindow(hwnd(), GW_OWNER);
    for (HWND window = other; owner && window; window = ::GetWindow(window, GW_HWNDPREV)) {
      if (window != hwnd() && ::GetWindow(window, GW_OWNER) == owner && IsWindowVisible(window)) {
        above.push_back(window);
      }
    }
    FollowOwner();
    painter_->PrepareToShow();
    if (!hwnd()) return;
  }
  SetWindowPos(hwnd(), above.empty() ? other : HWND_TOP, 0, 0, 0, 0, kQuietly | SWP_SHOWWINDOW);
  for (const HWND window : above) SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, kQuietly);
}

void Window::SetFullScreen(bool full_screen) {
  if (!hwnd() || IsDestroyed() || full_screen == IsFullScreen()) return;
  const Held<> alive(this);
  if (full_screen) {
    NormalState& normal = full_screen_.emplace();
    GetWindowPlacement(hwnd(), &normal.placement);
    normal.band = band_;
    normal.foreground = GetForeground();
    SetBand({});
    SetForeground(nullptr);
    // A window that counts as maximised would be kept off the task bar.
    native_.SetStyleBits(WS_MAXIMIZE, false);
    const RECT monitor = MonitorRectOf(hwnd());
    // Wine takes a window among the topmost only while it owns no shown window, and it would take
    // those there instead. Its own windows come back above it in their order.
    const std::vector<HWND> owned = ShownOwnedWindows(hwnd());
    for (const HWND window : owned) SetWindowLongPtrW(window, GWLP_HWNDPARENT, 0);
    SetWindowPos(hwnd(), HWND_TOPMOST, monitor.left, monitor.top, Width(monitor), Height(monitor),
                 SWP_NOOWNERZORDER);
    for (const HWND window : owned | std::views::reverse) {
      SetWindowLongPtrW(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(hwnd()));
      if (!IsTopMostWindow(window)) normal.brought_top_most.push_back(window);
      SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0,
                   kOrderOnly | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    }
  } else {
    const NormalState normal = *std::exchange(full_screen_, std::nullopt);
    SetBand(normal.band);
    SetForeground(normal.foreground);
    SetWindowPlacement(hwnd(), &normal.placement);
    SetWindowPos(hwnd(), HWND_NOTOPMOST, 0, 0, 0, 0, kOrderOnly | SWP_NOOWNERZORDER);
    // Lowest first, so that each comes to the top of the others in its order, above this.
    for (const HWND window : normal.brought_top_most) {
      if (IsWindow(window) && ::GetWindow(window, GW_OWNER) == hwnd()) LeaveTopMostBand(window);
    }
  }
}

void Window::SetEnabled(bool enabled) {
  const Held<> alive(this);
  Element::SetEnabled(enabled);
  if (hwnd()) EnableWindow(hwnd(), enabled);
}

// ---- Styles -------------------------------------------------------------------------------------

// A pop-up with a system menu is taken for a window of its own: a window manager stacks it with its
// owner, where one without is left above every window that it stacks. Neither caption nor menu
// shows, since the window has no frame.
void Window::SetStays(bool stays) { native_.SetStyleBits(WS_SYSMENU, stays); }

void Window::SetTopMost(bool top_most) { native_.SetExStyleBits(WS_EX_TOPMOST, top_most); }

void Window::SetToolWindow(bool tool_window) {
  native_.SetExStyleBits(WS_EX_TOOLWINDOW, tool_window);
}

void Window::SetNoActivate(bool no_activate) {
  if (lent_to_typing_) {
    lent_to_typing_ = no_activate;
    return;
  }
  native_.SetExStyleBits(WS_EX_NOACTIVATE, no_activate);
}

Window*& Window::Typist() {
  static Window* typist = nullptr;
  return typist;
}

int64_t& Window::ActivatedAtMs() {
  static int64_t activated_at_ms = 0;
  return activated_at_ms;
}

void Window::OnFocusMoved(const Element* element) {
  pointer_->OnFocusMoved(element);
  const bool typing = element && element->TakesText();
  if (typing == lent_to_typing_ || (typing && !native_.HasExStyle(WS_EX_NOACTIVATE))) return;
  lent_to_typing_ = typing;
  native_.SetExStyleBits(WS_EX_NOACTIVATE, !typing);
  if (typing) Typist() = this;
  if (!typing && Typist() == this) Typist() = nullptr;
}

void Window::ModifyStyle(DWORD remove, DWORD add) {
  native_.ModifyStyle(remove & ~kReservedStyles, add & ~kReservedStyles);
}

void Window::ModifyExStyle(DWORD remove, DWORD add) {
  native_.ModifyExStyle(remove & ~WS_EX_LAYERED, add & ~WS_EX_LAYERED);
  if ((remove | add) & WS_EX_LAYERED) SetPerPixelAlpha((add & WS_EX_LAYERED) != 0);
}

void Window::SetOpacity(int opacity) {
  window_opacity_ = std::clamp(opacity, 0, kOpaque);
  UpdateBlending();
}

void Window::SetPerPixelAlpha(bool per_pixel_alpha) {
  per_pixel_alpha_ = per_pixel_alpha;
  UpdateBlending();
}

void Window::SetInputOverlay(bool overlay) {
  input_overlay_ = overlay;
  UpdateBlending();
}

void Window::SetClickThrough(bool click_through) {
  click_through_ = click_through;
  UpdateBlending();
}

void Window::SetShadowImage(IHVDrawing* drawing) {
  shadow_image_ = drawing;
  Invalidate();
}

void Window::SetBorderInsets(const Insets& insets) { SetBand(dpi::FromCaller(insets)); }

void Window::SetBand(const Insets& band) {
  band_ = band;
  InvalidateLayout();
  UpdateBlending();
}

void Window::UpdateBlending() {
  const bool enabled = !native_.HasStyle(WS_DISABLED);
  painter_->SetBlending({.per_pixel_alpha = per_pixel_alpha_ || input_overlay_ || band_ != Insets{},
                         .solid_to_pointer = input_overlay_ && enabled,
                         .click_through = click_through_ || (input_overlay_ && !enabled),
                         .opacity = window_opacity_});
}

// A skin speaks of the body, whereas the layout holds the whole native rectangle.
bool Window::ApplyAttribute(const Attribute& attribute) {
  Grow(EditLayoutParams(), -band_.Width(), -band_.Height());
  const bool known = ApplyWindowAttribute(attribute) || Element::ApplyAttribute(attribute);
  Grow(EditLayoutParams(), band_.Width(), band_.Height());
  return known;
}

// clang-format off
bool Window::ApplyWindowAttribute(const Attribute& a) {
  if (a.Is("title")) SetTitle(a.AsText());
  else if (a.Is("shadow")) { band_ = a.AsInsets(); UpdateBlending(); }
  else if (a.Is("transparent")) SetPerPixelAlpha(a.AsBool());
  else if (a.Is("resizable")) native_.SetStyleBits(WS_THICKFRAME | WS_MAXIMIZEBOX, a.AsBool());
  else if (a.Is("topmost")) SetTopMost(a.AsBool());
  else if (a.Is("activate")) SetNoActivate(!a.AsBool());
  else if (a.Is("click-through")) SetClickThrough(a.AsBool());
  else if (a.Is("tool-window")) SetToolWindow(a.AsBool());
  else if (a.Is("stays")) SetStays(a.AsBool());
  else return false;
  return true;
}
// clang-format on

// ---- Geometry -----------------------------------------------------------------------------------

void Window::Center() {
  const Held<> alive(this);
  if (IsHidden()) {
    // Without a position it stays centred while it is being filled.
    LayoutParams& params = EditLayoutParams();
    params.x.position.reset();
    params.y.position.reset();
    EnsureLayout();
  } else {
    const CDPIScaleIgnoreHelper device_pixels;
    const RECT area = WorkAreaOf(MonitorFromWindow(hwnd(), MONITOR_DEFAULTTONEAREST));
    SetPosition(OriginOf(CenterInside(GetSize(), area)));
  }
}

Insets Window::ContentInsets() const {
  const Insets padding = Element::ContentInsets();
  return {padding.left + band_.left, padding.top + band_.top, padding.right + band_.right,
          padding.bottom + band_.bottom};
}

RECT Window::ResolveRootBounds() {
  if (imposed_rect_) return *std::exchange(imposed_rect_, std::nullopt);
  return Place(Element::ResolveRootBounds(), native_.owner() ? native_.owner() : hwnd());
}

RECT Window::Place(const RECT& bounds, HWND reference) const {
  if (layout_params().IsPinned()) return bounds;
  const RECT area = WorkAreaOf(MonitorFromWindow(reference, MONITOR_DEFAULTTOPRIMARY));
  return CenterInside(SizeOf(bounds), area);
}

// Moving a native window is a round trip through the system, so it is made in its place.
RECT Window::InitialRect() {
  const LayoutParams& params = layout_params();
  if (!params.x.size || !params.y.size) return bounds();
  return Place(Element::ResolveRootBounds(), followed_owner_);
}

void Window::OnGeometrySet() {
  if (hwnd()) EnsureLayout();
}

void Window::OnLaidOut() {
  if (!hwnd() || IsDestroyed() || IsIconic(hwnd())) return;
  const SIZE asked = SizeOf(bounds());
  if (asked_count_ == 0 || asked_sizes_[0] != asked) {
    std::copy_backward(asked_sizes_.begin(), asked_sizes_.end() - 1, asked_sizes_.end());
    asked_sizes_[0] = asked;
    asked_count_ = std::min(asked_count_ + 1, asked_sizes_.size());
  }
  native_.SetRect(bounds());
  FollowNativeRect();  // A listener or the system may have had its way.
  focus_->OnLaidOut();
}

// ---- Painting -----------------------------------------------------------------------------------

void Window::SchedulePaint(const RECT& rect_in_window) {
  painter_->Invalidate(rect_in_window);
  if (painter_->blending().per_pixel_alpha && !IsHidden()) ScheduleUpdate();
}

// The window's opacity is applied when it is put on the screen, and being disabled does not dim it.
int Window::PaintOpacity() const { return kOpaque; }

void Window::OnStatesChanged() {
  if (HasStatefulFrame()) Invalidate();
}

void Window::PaintOverlay(xvisor::Canvas& canvas) {
  Element::PaintOverlay(canvas);
  if (!painter_->blending().per_pixel_alpha) return;
  FinishWindowShape(canvas, {local_bounds(), BodyRect(), corner_radius(), shadow_image_});
}

// ---- Input --------------------------------------------------------------------------------------

Element* Window::HitTest(POINT local_point) {
  Element* hit = Element::HitTest(local_point);
  return hit == this && !hv::Contains(BodyRect(), local_point) ? nullptr : hit;
}

void Window::AddHotKey(UINT key) { keyboard_->AddHotKey(key); }
void Window::SetFocus() { focus_->Focus(focus_->focused() ? focus_->focused() : this); }
bool Window::HasFocus() { return hwnd() && GetFocus() == hwnd(); }
void Window::SetFocusedElement(Element* element) { focus_->Focus(element); }
Element* Window::focused_element() const { return focus_->focused(); }
bool Window::IsFocusVisible() const { return focus_->is_focus_visible(); }
void Window::OnPointerHintsChanged(Element* element) { pointer_->RefreshHints(*element); }

// Only for the element that has the focus, or lies around or within it.
void Window::ShowKeyboardToolTip(Element* element, const RECT& beside) {
  const Element* focused = focus_->focused();
  if (!element || !focused || !(element->Contains(focused) || focused->Contains(element))) return;
  pointer_->ShowToolTipBeside(*element, beside);
}

void Window::ReleaseInput(Element* subtree) {
  const Held<> alive(this);
  pointer_->Release(*subtree);
  focus_->Release(*subtree);
}

POINT CursorPosition() {
  POINT point = {};
  GetCursorPos(&point);
  return point;
}

bool KeyboardIsInUse() { return KeyHandlingScope::keyboard_in_use(); }

void FocusByKeyboard(IHVFrame* frame) {
  const KeyHandlingScope as_by_a_key;
  if (frame) frame->SetFocus();
}

}  // namespace hv
