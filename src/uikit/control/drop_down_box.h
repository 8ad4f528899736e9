#pragma once

#include <windows.h>

#include <functional>

#include "hv/frame.h"
#include "uikit/element/message_listener_helper.h"

namespace uikit {

// What a key does to a button that drops a list down while the list is closed, as it does to a
// combo box: Up, Down, Home and End choose the row before or after the chosen one, or the first or
// the last, at once; F4 and Alt+Down open the list. Space and Enter press the button, which opens
// it too. Open, the list itself takes Up, Down, Home and End to mark a row, Enter to choose it and
// Escape to close.
struct BoxKey {
  enum class Does { kNothing, kOpen, kChoose };
  Does does = Does::kNothing;
  int index = -1;  // Of kChoose.

  bool operator==(const BoxKey&) const = default;
};
// `chosen` is -1 when no row is chosen. A key that would choose the row already chosen, or a row of
// an empty list, does nothing.
BoxKey ClosedBoxKey(UINT key, bool alt, int chosen, int count);

// Gives such a button those keys.
class DropDownBox {
 public:
  struct Handlers {
    std::function<int()> chosen;
    std::function<int()> count;
    std::function<void(int index)> choose;
    std::function<void()> open;
  };

  // Replaces what the button had. Ends with the button.
  void Attach(IHVFrame* button, Handlers handlers);
  void Clear() { keys_.Clear(); }

 private:
  void OnKey(hv::Message& message, const Handlers& handlers);

  MessageListeners keys_;
};

}  // namespace uikit
