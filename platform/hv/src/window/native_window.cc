/*
 * Creates one frameless top-level window and steers it through its handle. Until Create succeeds,
 * style changes collect in initial fields that it hands to the system; later changes go to the
 * handle. Create stores the object's address in the window's extra bytes, where WindowProc looks
 * it up to pass messages to the delegate. Destroy clears that address before the handle goes, so
 * late messages get only the default treatment.
 */
#include "window/native_window.h"

#include <utility>

#include "hv/window.h"

namespace hv {
namespace {

// The window's own bytes, since GWLP_USERDATA is for whoever subclasses it.
constexpr int kSelfOffset = 0;

constexpr UINT kKeepPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

// Null until Create has stored the address and again once Destroy has cleared it, since the system
// zeroes the extra bytes of a new window.
NativeWindow* SelfOf(HWND hwnd) {
  return reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(hwnd, kSelfOffset));
}

BOOL CALLBACK TakeFirstIcon(HMODULE module, LPCWSTR /*type*/, LPWSTR name, LONG_PTR icon) {
  *reinterpret_cast<HICON*>(icon) = LoadIconW(module, name);
  // Stops the enumeration, so the first icon group wins.
  return FALSE;
}

// The icon that the shell shows for the program's file.
HICON ProgramIcon() {
  // Stays null if the program has no icon group; the class then falls back to the system's default
  // icon.
  HICON icon = nullptr;
  EnumResourceNamesW(GetModuleHandleW(nullptr), RT_GROUP_ICON, TakeFirstIcon,
                     reinterpret_cast<LONG_PTR>(&icon));
  return icon;
}

}  // namespace

NativeWindow::Delegate* NativeWindow::DelegateOf(HWND hwnd) {
  // An invalid handle yields thread 0, which is never the current one, so it ends here too.
  if (GetWindowThreadProcessId(hwnd, nullptr) != GetCurrentThreadId()) return nullptr;
  // Only windows of this class are known to hold a NativeWindow address in their extra bytes; the
  // cast in SelfOf relies on that.
  if (GetClassWord(hwnd, GCW_ATOM) != RegisteredClass()) return nullptr;
  NativeWindow* self = SelfOf(hwnd);
  return self ? &self->delegate_ : nullptr;
}

bool NativeWindow::Create(HWND owner, const RECT& rect) {
  if (!RegisteredClass()) return false;
  hwnd_ = CreateWindowExW(initial_ex_style_, kWindowClassName, initial_title_.c_str(),
                          initial_style_, rect.left, rect.top, Width(rect), Height(rect), owner,
                          nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!hwnd_) return false;

  // The system enforces a least size at creation, which WM_GETMINMAXINFO lifts from now on.
  SetRect(rect);
  // Stored last, so the messages sent by the creation and by SetRect find no object and skip the
  // delegate.
  SetWindowLongPtrW(hwnd_, kSelfOffset, reinterpret_cast<LONG_PTR>(this));
  return true;
}

void NativeWindow::Destroy() {
  // The member is emptied first, so a repeated call, such as the destructor's after an explicit
  // one, returns at once.
  const HWND hwnd = std::exchange(hwnd_, nullptr);
  if (!hwnd) return;
  SetWindowLongPtrW(hwnd, kSelfOffset, 0);
  // Once WM_DESTROY has arrived, the destruction is already under way and must not be started
  // again.
  if (!doomed_) DestroyWindow(hwnd);
}

void NativeWindow::ModifyStyle(DWORD remove, DWORD add) {
  // Removal comes before addition, so a bit in both masks ends up set; SetStyleBits relies on
  // this. With style 0110, remove 0010 and add 0011, the result is 0111.
  const DWORD wanted = (style() & ~remove) | add;
  if (!hwnd_) {
    initial_style_ = wanted;
  } else if (wanted != style()) {
    SetWindowLongW(hwnd_, GWL_STYLE, static_cast<LONG>(wanted));
  }
}

void NativeWindow::ModifyExStyle(DWORD remove, DWORD add) {
  const DWORD wanted = (ex_style() & ~remove) | add;
  if (!hwnd_) {
    initial_ex_style_ = wanted;
    return;
  }
  // Holds just the bits that differ. The topmost bit is split off because SetWindowLongW does not
  // move a window between bands; SetWindowPos does.
  const DWORD changed = wanted ^ ex_style();
  if (changed & ~WS_EX_TOPMOST) SetWindowLongW(hwnd_, GWL_EXSTYLE, static_cast<LONG>(wanted));
  if (changed & WS_EX_TOPMOST) {
    if (wanted & WS_EX_TOPMOST) {
      SetWindowPos(hwnd_, HWND_TOPMOST, 0, 0, 0, 0, kKeepPlace | SWP_NOOWNERZORDER);
    } else {
      LeaveTopMostBand();
    }
  }
}

void NativeWindow::LeaveTopMostBand() { hv::LeaveTopMostBand(hwnd_); }

// Wine keeps an owned window among the topmost ones once it is there; it leaves them only while it
// has no owner.
void LeaveTopMostBand(HWND window) {
  // Tells whether the window really left, by reading the style back after the call.
  const auto leave = [window] {
    SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, kKeepPlace | SWP_NOOWNERZORDER);
    return !(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
  };
  const HWND owner = GetWindow(window, GW_OWNER);
  if (leave() || !owner) return;
  // The owner is detached only for the second attempt and put back whatever that attempt yields.
  SetWindowLongPtrW(window, GWLP_HWNDPARENT, 0);
  leave();
  SetWindowLongPtrW(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
}

std::wstring NativeWindow::title() const {
  if (!hwnd_) return initial_title_;
  std::wstring title(GetWindowTextLengthW(hwnd_), L'\0');
  // The reported length may exceed the real one, so the string is cut to the count actually
  // copied. The extra 1 makes room for the terminator.
  title.resize(GetWindowTextW(hwnd_, title.data(), static_cast<int>(title.size()) + 1));
  return title;
}

void NativeWindow::SetTitle(std::wstring_view title) {
  // A view need not end in a null character; this copy supplies one for the call below.
  initial_title_ = title;
  if (hwnd_) SetWindowTextW(hwnd_, initial_title_.c_str());
}

RECT NativeWindow::rect() const {
  RECT rect = {};
  GetWindowRect(hwnd_, &rect);
  return rect;
}

void NativeWindow::SetRect(const RECT& rect) {
  if (!hwnd_ || rect == this->rect()) return;
  SetWindowPos(hwnd_, nullptr, rect.left, rect.top, Width(rect), Height(rect),
               SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOACTIVATE);
}

void NativeWindow::SetOwner(HWND owner) {
  if (!hwnd_ || owner == this->owner()) return;
  // For a top-level window this index sets the owner, not a parent.
  SetWindowLongPtrW(hwnd_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
}

LRESULT CALLBACK NativeWindow::WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_NCCALCSIZE:  // The client area is the whole window.
      return 0;
    case WM_NCACTIVATE:  // -1 keeps the system from drawing a caption.
      return DefWindowProcW(hwnd, message, wparam, -1);
    case WM_ERASEBKGND:
      // Claims the background is erased, so the system does not fill it with a brush.
      return TRUE;
    case WM_GETMINMAXINFO:
      // Leaves the switch instead of returning, so the delegate can still answer this message.
      reinterpret_cast<MINMAXINFO*>(lparam)->ptMinTrackSize = {};
      break;
  }
  if (NativeWindow* self = SelfOf(hwnd)) {
    // Set before the delegate is asked, because it may call Destroy while handling this very
    // message.
    if (message == WM_DESTROY) self->doomed_ = true;
    if (const auto result = self->delegate_.OnNativeMessage(message, wparam, lparam))
      return *result;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

ATOM NativeWindow::RegisteredClass() {
  // Registration runs once, at first use. If it fails, the atom stays 0 and every Create returns
  // false.
  static const ATOM atom = [] {
    const WNDCLASSEXW window_class = {.cbSize = sizeof(WNDCLASSEXW),
                                      .style = CS_DBLCLKS,
                                      .lpfnWndProc = WindowProc,
                                      .cbWndExtra = sizeof(NativeWindow*),
                                      .hInstance = GetModuleHandleW(nullptr),
                                      .hIcon = ProgramIcon(),
                                      .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                      .lpszClassName = kWindowClassName};
    return RegisterClassExW(&window_class);
  }();
  return atom;
}

DWORD NativeWindow::style() const {
  return hwnd_ ? static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_STYLE)) : initial_style_;
}

DWORD NativeWindow::ex_style() const {
  return hwnd_ ? static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_EXSTYLE)) : initial_ex_style_;
}

}  // namespace hv
