/*
 * Turns key presses on a button into choices from its closed list. Attach listens for both key
 * messages, OnKey asks the handlers for the present count and choice at each press, and
 * ClosedBoxKey decides from those numbers what the key does.
 */
#include "uikit/control/drop_down_box.h"

#include <algorithm>

namespace uikit {

BoxKey ClosedBoxKey(UINT key, bool alt, int chosen, int count) {
  if (key == VK_F4 || (alt && (key == VK_DOWN || key == VK_UP))) return {BoxKey::Does::kOpen};
  if (alt || count <= 0) return {};
  int index = -1;
  switch (key) {
    case VK_UP:
      // With nothing chosen, either arrow starts at row 0. Otherwise the index stops at the ends:
      // Down on the last of 5 rows gives 4 again, which ends below as nothing to do.
      index = chosen < 0 ? 0 : std::max(chosen - 1, 0);
      break;
    case VK_DOWN:
      index = chosen < 0 ? 0 : std::min(chosen + 1, count - 1);
      break;
    case VK_HOME:
      index = 0;
      break;
    case VK_END:
      index = count - 1;
      break;
    default:
      return {};
  }
  if (index == chosen) return {};
  return {BoxKey::Does::kChoose, index};
}

void DropDownBox::Attach(IHVFrame* button, Handlers handlers) {
  // Listeners of an earlier Attach go first, or one press would reach two sets of handlers.
  keys_.RemoveFrame(button);
  for (const hv::MessageId id : {hv::MessageId::kKeyDown, hv::MessageId::kSysKeyDown}) {
    keys_.AddForSender(button, id,
                       [this, handlers](hv::Message& message) { OnKey(message, handlers); });
  }
}

void DropDownBox::OnKey(hv::Message& message, const Handlers& handlers) {
  const bool alt = message.id == hv::MessageId::kSysKeyDown;
  const int count = handlers.count ? handlers.count() : 0;
  const int chosen = handlers.chosen ? handlers.chosen() : -1;
  const BoxKey does = ClosedBoxKey(message.key, alt, chosen, count);
  if (does.does == BoxKey::Does::kNothing) {
    // The arrows stay with the box at the ends of the list, rather than scroll what holds it.
    const bool arrow = !alt && (message.key == VK_UP || message.key == VK_DOWN);
    if (arrow) message.handled = true;
    return;
  }
  message.handled = true;
  message.result = 0;
  if (does.does == BoxKey::Does::kOpen) {
    if (handlers.open) handlers.open();
  } else if (handlers.choose) {
    handlers.choose(does.index);
  }
}

}  // namespace uikit
