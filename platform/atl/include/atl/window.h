#pragma once

#include <windows.h>

#include <optional>

namespace ATL {

// Gives the messages of a native window, its own or one that it subclasses, to an object. A handler
// may destroy the window, and the object too.
class CWindowImpl {
 public:
  CWindowImpl(const CWindowImpl&) = delete;
  CWindowImpl& operator=(const CWindowImpl&) = delete;

  HWND hwnd() const { return hwnd_; }

 protected:
  CWindowImpl() = default;
  // Only lets go of the window: whoever made one calls DestroyWindow while it can still listen.
  virtual ~CWindowImpl() { UnsubclassWindow(); }

  // Messages arrive from the return on, so WM_CREATE is not among them.
  bool Create(const wchar_t* class_name, HWND parent, DWORD style) {
    const WNDCLASSEXW window_class = {.cbSize = sizeof(WNDCLASSEXW),
                                      .style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS,
                                      .lpfnWndProc = &::DefWindowProcW,
                                      .hInstance = GetModuleHandleW(nullptr),
                                      .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                      .hbrBackground = GetSysColorBrush(COLOR_WINDOW),
                                      .lpszClassName = class_name};
    RegisterClassExW(&window_class);  // Fails, harmlessly, for every window but the first.
    return !hwnd_ &&
           SubclassWindow(CreateWindowExW(0, class_name, nullptr, style, 0, 0, 0, 0, parent,
                                          nullptr, window_class.hInstance, nullptr));
  }

  void DestroyWindow() {
    if (hwnd_) ::DestroyWindow(hwnd_);
  }

  // False for a window that is invalid or has such an object already.
  bool SubclassWindow(HWND window) {
    if (hwnd_ || !IsWindow(window) || FromHandle(window)) return false;
    if (!SetPropW(window, kObjectProperty, this)) return false;
    hwnd_ = window;
    previous_procedure_ = ExchangeProcedure(window, &WindowProc);
    return true;
  }

  // Subclasses of one window go in the reverse order of their coming.
  void UnsubclassWindow() {
    if (!hwnd_) return;
    ExchangeProcedure(hwnd_, previous_procedure_);
    RemovePropW(hwnd_, kObjectProperty);
    hwnd_ = nullptr;
  }

  // No result passes the message on to the window's previous procedure.
  virtual std::optional<LRESULT> ProcessWindowMessage(UINT message, WPARAM wparam,
                                                      LPARAM lparam) = 0;

 private:
  static constexpr wchar_t kObjectProperty[] = L"ATL.CWindowImpl";

  static CWindowImpl* FromHandle(HWND window) {
    return static_cast<CWindowImpl*>(GetPropW(window, kObjectProperty));
  }

  static WNDPROC ExchangeProcedure(HWND window, WNDPROC procedure) {
    return reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
  }

  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    CWindowImpl* const self = FromHandle(window);
    if (!self) return ::DefWindowProcW(window, message, wparam, lparam);

    const WNDPROC previous = self->previous_procedure_;
    if (message == WM_NCDESTROY) {
      self->UnsubclassWindow();
    } else if (const auto result = self->ProcessWindowMessage(message, wparam, lparam)) {
      return *result;
    }
    return CallWindowProcW(previous, window, message, wparam, lparam);
  }

  HWND hwnd_ = nullptr;
  WNDPROC previous_procedure_ = nullptr;
};

}  // namespace ATL
