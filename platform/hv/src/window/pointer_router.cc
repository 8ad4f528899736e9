#include "window/pointer_router.h"

#include <windowsx.h>

#include <cstdlib>
#include <utility>

#include "window/cursor.h"
#include "window/focus_manager.h"
#include "window/window.h"

namespace hv {
namespace {

// Windows tells a window as soon as the pointer has left it, for a child or another window too.
// Wine looks for that on a timer of 400 ms, so the window looks itself, more often.
constexpr int kLeaveCheckMs = 40;

template <typename Predicate>
Element* Nearest(Element* element, Predicate predicate) {
  while (element && !predicate(*element)) element = element->parent();
  return element;
}

void FireOnNearestListened(Element* element, int id) {
  const auto is_listened = [id](Element& candidate) { return candidate.HasListenerFor(id); };
  if (Element* listened = Nearest(element, is_listened)) listened->FireEvent(id);
}

// The texts and pictures in a drag area belong to it, but not what reacts to the pointer itself.
bool IsOnDragArea(Element* element) {
  const Element* decisive = Nearest(element, [](Element& candidate) {
    const bool is_wrapped = candidate.self() != &candidate;
    return candidate.is_drag_area() || candidate.AcceptsClick() || candidate.IsFocusable() ||
           is_wrapped;
  });
  return decisive && decisive->is_drag_area();
}

bool ExceedsDragThreshold(POINT distance) {
  return std::abs(distance.x) > GetSystemMetrics(SM_CXDRAG) ||
         std::abs(distance.y) > GetSystemMetrics(SM_CYDRAG);
}

// The click is performed when the message reaches the element that accepts it, so that those below
// can prevent it and those above see its result.
void SendClick(Element& sender, Element* clickable, POINT point) {
  Message message = {.id = MessageId::kClick, .point = point};
  if (!sender.Preview(message)) return;
  sender.Bubble(message, /*until=*/clickable);
  if (!clickable || message.handled || clickable->IsDestroyed()) return;
  clickable->PerformClick(point);
  clickable->Bubble(message);
}

void ShowCursorOf(Element* element, POINT point) {
  std::wstring name;
  for (; element && name.empty(); element = element->parent()) {
    name = element->CursorAt(element->ScreenToLocal(point));
  }
  SetCursor(FindCursor(name));
}

POINT PointOf(LPARAM lparam) { return {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}; }

UINT RecaptureMessage() {
  static const UINT message = RegisterWindowMessageW(L"HV.Pointer.Recapture");
  return message;
}

// The state of the physical button that acts as the left one.
bool IsLeftButtonHeld() {
  return GetAsyncKeyState(GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON) < 0;
}

// While the activation passes from one window to another, the desktop may be in front for a
// moment, or nothing.
bool IsAnotherProgramInFront() {
  const HWND front = GetForegroundWindow();
  if (!front || front == GetDesktopWindow()) return false;
  DWORD process = 0;
  GetWindowThreadProcessId(front, &process);
  return process != GetCurrentProcessId();
}

}  // namespace

PointerRouter::PointerRouter(Window& window, FocusManager& focus)
    : window_(window), focus_(focus), hover_(window) {}

std::optional<LRESULT> PointerRouter::OnNativeMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  const POINT point = PointOf(lparam) + window_.ScreenOrigin();
  switch (message) {
    case WM_MOUSEMOVE:
      OnMove(point);
      return 0;
    case WM_MOUSELEAVE:
      OnLeave();
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      OnLeftDown(point, /*second=*/message == WM_LBUTTONDBLCLK);
      return 0;
    case WM_LBUTTONUP:
      OnLeftUp(point);
      return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      OnRightDown(point);
      return 0;
    case WM_RBUTTONUP:
      OnRightUp(point);
      return 0;
    case WM_NCLBUTTONDOWN:
      window_.Send({.id = MessageId::kNonClientDown, .point = PointOf(lparam)});
      break;
    case WM_CAPTURECHANGED:
      OnCaptureChanged(reinterpret_cast<HWND>(lparam));
      return 0;
    case WM_SETCURSOR:
      if (LOWORD(lparam) != HTCLIENT || reinterpret_cast<HWND>(wparam) != window_.hwnd()) break;
      if (POINT cursor; GetCursorPos(&cursor)) UpdateCursor(cursor);
      return TRUE;
  }
  if (message == RecaptureMessage()) {
    Recapture();
    return 0;
  }
  return std::nullopt;
}

void PointerRouter::SendWheel(POINT point, int delta) {
  tool_tip_.Dismiss();
  Element* target = TargetAt(point);
  if (!target) target = focus_.focused() ? focus_.focused() : &window_;
  target->Send({.id = MessageId::kWheel, .point = point, .wheel_delta = delta});
}

void PointerRouter::Refresh() {
  if (inside_) Track(point_);
}

void PointerRouter::RefreshHints(const Element& element) {
  if (!inside_) return;
  if (element.Contains(hover_.target())) ShowCursorOf(hover_.target(), point_);
  window_.ScheduleUpdate();
}

void PointerRouter::Release(Element& subtree) {
  const auto lies_inside = [&](Element* element) { return element && subtree.Contains(element); };
  if (lies_inside(last_pressed_)) last_pressed_ = nullptr;
  if (lies_inside(right_pressed_)) right_pressed_ = nullptr;
  if (lies_inside(press_.element)) CancelPress();
  if (&subtree == &window_) {
    inside_ = false;
    leave_check_.Stop();
  }
  tool_tip_.Release(subtree);
  if (lies_inside(hover_.target())) hover_.MoveTo(subtree.parent(), point_);
  if (inside_) window_.ScheduleUpdate();
}

Element* PointerRouter::HitAt(POINT point) {
  window_.EnsureLayout();
  return window_.IsDestroyed() ? nullptr : window_.HitTest(window_.ScreenToLocal(point));
}

Element* PointerRouter::TargetAt(POINT point) {
  return Nearest(HitAt(point), [](Element& element) { return element.IsEnabledInTree(); });
}

void PointerRouter::WatchForLeave() {
  inside_ = true;
  TRACKMOUSEEVENT track = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, window_.hwnd()};
  TrackMouseEvent(&track);
  leave_check_.StartRepeating(kLeaveCheckMs, [this] {
    POINT cursor = {};
    if (press_.element || !GetCursorPos(&cursor)) return;
    if (WindowFromPoint(cursor) != window_.hwnd()) OnLeave();
  });
}

void PointerRouter::Track(POINT point) {
  point_ = point;
  if (!inside_) WatchForLeave();

  Element* target = TargetAt(point);
  if (press_.element) {
    // A held pointer can leave elements, but lights up no others.
    Element* held = press_.clickable ? press_.clickable : press_.element;
    const bool is_on_held = target && held->Contains(target);
    if (!is_on_held) target = Nearest(target, [&](Element& e) { return e.Contains(held); });
    if (press_.clickable) ShowPressed(is_on_held || press_.clickable->FollowsDrag());
  }
  hover_.MoveTo(target, point);
  tool_tip_.Follow(inside_ ? HitAt(point) : nullptr, point);
  if (press_.element) tool_tip_.Dismiss();
}

void PointerRouter::OnMove(POINT point) {
  if (press_.grip && (press_.dragging || ExceedsDragThreshold(point - press_.start))) {
    return DragWindow(point);
  }
  Track(point);
  if (Element* target = press_.element ? press_.element.get() : hover_.target()) {
    target->Send({.id = MessageId::kPointerMove, .point = point});
  }
}

void PointerRouter::OnLeave() {
  inside_ = false;
  leave_check_.Stop();
  if (press_.element) return;
  GetCursorPos(&point_);
  tool_tip_.Follow(nullptr, point_);
  hover_.MoveTo(nullptr, point_);
}

void PointerRouter::OnLeftDown(POINT point, bool second) {
  KeyHandlingScope::NotePointerPress();
  CancelPress();
  Track(point);
  tool_tip_.Dismiss();
  const Held<> target = TargetAt(point);
  if (!target) return;

  const bool is_enabled = target.get() == HitAt(point);
  const bool is_double = std::exchange(last_pressed_, target).get() == target.get() && second;
  const bool drags = is_enabled && IsOnDragArea(target);
  Element* clickable =
      is_enabled ? Nearest(target, [](Element& e) { return e.AcceptsClick(); }) : nullptr;
  const bool is_caption = drags && !clickable;
  if (is_caption && is_double) return OnCaptionDoubleClick();

  press_ = {.element = target, .clickable = clickable, .may_click = is_enabled, .start = point};
  if (drags && !window_.IsFixedPosition()) press_.grip = point - window_.ScreenOrigin();
  SetCapture(window_.hwnd());

  Message message = {.id = is_caption ? MessageId::kNonClientDown : MessageId::kLeftDown,
                     .point = point};
  if (!target->Preview(message)) {
    EndPress();
    return;
  }
  if (is_enabled && !is_caption) {
    if (press_.element) ShowPressed(true);
    focus_.FocusByPointer(*target);
  }
  target->Bubble(message);
  if (!is_enabled || is_caption) return;
  FireOnNearestListened(target, event::kPointerDown);
  if (is_double) target->Send({.id = MessageId::kDoubleClick, .point = point});
}

void PointerRouter::OnCaptionDoubleClick() {
  Message message = {.id = MessageId::kCaptionDoubleClick, .point = point_};
  window_.Send(message);
  if (message.handled || !window_.IsMaximizable()) return;
  window_.PostSystemCommand(IsZoomed(window_.hwnd()) ? SC_RESTORE : SC_MAXIMIZE);
}

void PointerRouter::OnLeftUp(POINT point) {
  const Press press = EndPress();
  point_ = point;
  WatchForLeave();
  const Held<> hit = TargetAt(point);
  const Held<> sender = press.element ? press.element : hit;
  if (!sender) return;

  Element* held = press.clickable ? press.clickable : press.element;
  const bool clicks = press.may_click && !press.dragging && hit && held->Contains(hit);
  Message message = {.id = MessageId::kLeftUp, .point = point};
  if (sender->Preview(message)) {
    sender->Bubble(message);
    if (clicks) FireOnNearestListened(sender, event::kReleased);
    if (clicks && sender->IsEnabledInTree()) SendClick(*sender, press.clickable, point);
  }
  // What lies under the pointer was kept from lighting up while the button was held.
  window_.ScheduleUpdate();
}

void PointerRouter::OnRightDown(POINT point) {
  KeyHandlingScope::NotePointerPress();
  Track(point);
  tool_tip_.Dismiss();
  const Held<> target = TargetAt(point);
  if (!target) return;

  Message message = {.id = MessageId::kRightDown, .point = point};
  if (!target->Preview(message)) return;
  if (target.get() == HitAt(point)) right_pressed_ = target;
  target->Bubble(message);
}

void PointerRouter::OnRightUp(POINT point) {
  const Held<> pressed = std::exchange(right_pressed_, {});
  const Held<> target = TargetAt(point);
  Message message = {.id = MessageId::kRightUp, .point = point};
  if (!target || !target->Preview(message)) return;
  target->Bubble(message);
  if (target.get() == pressed.get()) target->Send({.id = MessageId::kRightClick, .point = point});
}

void PointerRouter::UpdateCursor(POINT point) {
  const Held<> target = press_.element ? press_.element.get() : TargetAt(point);
  Message message = {.id = MessageId::kSetCursor, .point = point};
  if (target) target->Send(message);
  if (!message.handled) ShowCursorOf(target, point);
}

void PointerRouter::DragWindow(POINT point) {
  if (window_.IsResizable()) {
    // The system's own move snaps the window to the screen's edges, and restores a maximised one.
    CancelPress();
    SendMessageW(window_.hwnd(), WM_SYSCOMMAND, SC_MOVE | HTCAPTION, MAKELPARAM(point.x, point.y));
  } else if (!IsZoomed(window_.hwnd())) {
    press_.dragging = true;
    point_ = point;
    const CDPIScaleIgnoreHelper device_pixels;
    window_.SetPosition(point - *press_.grip);
  }
}

void PointerRouter::ShowPressed(bool pressed) {
  if (pressed != shown_pressed_.empty()) return;
  for (const Held<>& element : std::exchange(shown_pressed_, {})) {
    element->SetState(kPressed, false);
  }
  if (!pressed) return;
  for (Element* element = press_.element; element; element = element->parent()) {
    shown_pressed_.emplace_back(element);
    element->SetState(kPressed, true);
    if (element == press_.clickable.get()) break;
  }
}

PointerRouter::Press PointerRouter::EndPress() {
  ShowPressed(false);
  Press press = std::exchange(press_, {});
  if (press.element && GetCapture() == window_.hwnd()) ReleaseCapture();
  return press;
}

// The display server answers an activation some time after the program asked for it, and the
// answer may take the capture away: when it reaches a window of the program in the middle of a
// press, a cancel-mode message releases the capture. So a capture released to no window leaves
// the press as it is until that answer is over; then a press whose button is still held takes the
// capture back, unless another program has come in front meanwhile. A capture that another window
// takes always ends the press.
void PointerRouter::OnCaptureChanged(HWND taker) {
  if (!press_.element || taker == window_.hwnd()) return;
  if (taker || !PostMessageW(window_.hwnd(), RecaptureMessage(), 0, 0)) return CancelPress();
  press_.capture_lapsed = true;
}

void PointerRouter::Recapture() {
  if (!press_.element || !std::exchange(press_.capture_lapsed, false)) return;
  const HWND hwnd = window_.hwnd();
  const bool goes_on = IsLeftButtonHeld() && !IsAnotherProgramInFront() && IsWindowVisible(hwnd) &&
                       IsWindowEnabled(hwnd) && !GetCapture();
  if (!goes_on) return CancelPress();
  SetCapture(hwnd);
}

bool PointerRouter::CancelHeldPress() {
  if (!press_.element) return false;
  CancelPress();
  return true;
}

void PointerRouter::CancelPress() {
  if (const Held<> element = EndPress().element) element->Send({.id = MessageId::kCaptureLost});
}

}  // namespace hv
