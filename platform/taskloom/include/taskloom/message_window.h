#pragma once

#include <windows.h>

#include <functional>

#include "taskloom/export.h"

namespace TaskLoom {

// An invisible, message-only window of the constructing thread. Unlike thread messages, messages
// to a window also arrive while a menu or a dialog runs its own loop.
class TASKLOOM_EXPORT MessageWindow {
 public:
  // Returns true when it has dealt with the message.
  using Handler = std::function<bool(UINT message, WPARAM wparam, LPARAM lparam)>;

  MessageWindow(const wchar_t* class_name, Handler handler);
  MessageWindow(const MessageWindow&) = delete;
  MessageWindow& operator=(const MessageWindow&) = delete;
  ~MessageWindow();

  // Null when the window could not be made.
  HWND handle() const { return window_; }

  // May be called from any thread.
  bool Post(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) const;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  Handler handler_;
  HWND window_ = nullptr;
};

}  // namespace TaskLoom
