#pragma once

#include <optional>
#include <set>

#include "core/element.h"

namespace hv {

class FocusManager;
class Window;

// Sends a window's keys to its focused element, and acts on those that nobody handles: Tab, hot
// keys, and Space and Enter on buttons.
class KeyboardRouter {
 public:
  KeyboardRouter(Window& window, FocusManager& focus) : window_(window), focus_(focus) {}

  void AddHotKey(UINT key) { hot_keys_.insert(key); }
  // `source` got the message; it is another window when this one borrows its keyboard.
  std::optional<LRESULT> OnNativeMessage(HWND source, UINT message, WPARAM wparam, LPARAM lparam);

 private:
  Element* Target() const;
  // True when it was handled.
  bool Send(MessageId id, UINT key);
  void OnKeyDown(HWND source, UINT key, bool repeated);
  bool ActOnKey(UINT key, bool repeated);

  Window& window_;
  FocusManager& focus_;
  std::set<UINT> hot_keys_;
};

}  // namespace hv
