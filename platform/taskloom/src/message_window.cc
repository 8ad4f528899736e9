/*
 * Ties a message-only window to a C++ object: the constructor stores the object's address in the
 * window's user data, and the window procedure reads it back to find the handler for each message.
 */
#include "taskloom/message_window.h"

#include <utility>

namespace TaskLoom {

MessageWindow::MessageWindow(const wchar_t* class_name, Handler handler)
    : handler_(std::move(handler)) {
  WNDCLASSEXW window_class = {};
  window_class.cbSize = sizeof(window_class);
  window_class.lpfnWndProc = &WindowProc;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = class_name;
  RegisterClassExW(&window_class);  // Fails, harmlessly, for every window but the first.

  // Messages that arrive during creation find no address yet, so they get default handling.
  window_ = CreateWindowExW(0, class_name, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            window_class.hInstance, nullptr);
  if (window_) SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

MessageWindow::~MessageWindow() {
  if (!window_) return;
  // Cleared first, because DestroyWindow sends further messages to WindowProc, which must no
  // longer reach the handler. DestroyWindow works only on the thread that made the window.
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
}

bool MessageWindow::Post(UINT message, WPARAM wparam, LPARAM lparam) const {
  return window_ && PostMessageW(window_, message, wparam, lparam);
}

LRESULT CALLBACK MessageWindow::WindowProc(HWND window, UINT message, WPARAM wparam,
                                           LPARAM lparam) {
  const auto* self = reinterpret_cast<MessageWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // The handler is copied because it may destroy this object.
  if (self && Handler(self->handler_)(message, wparam, lparam)) return 0;
  // The object may be gone by now, so only the parameters are used.
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace TaskLoom
