#pragma once

#include <algorithm>
#include <vector>

#include "core/element.h"

namespace hv {

// 1 when `message` is a press of Right or Down, -1 for Left or Up, and else 0.
inline int ArrowDirection(const Message& message) {
  if (message.id != MessageId::kKeyDown) return 0;
  if (message.key == VK_RIGHT || message.key == VK_DOWN) return 1;
  return message.key == VK_LEFT || message.key == VK_UP ? -1 : 0;
}

// The next of `choices` after `current`, round the ends, that the user can choose; null for none.
template <typename T>
Held<T> NextChoice(std::vector<Held<T>> choices, const Element* current, int direction) {
  if (direction < 0) std::ranges::reverse(choices);
  const auto position = std::ranges::find(choices, current, &Held<T>::get);
  if (position != choices.end()) std::ranges::rotate(choices, position);

  for (const Held<T>& choice : choices) {
    if (choice.get() != current && choice->IsVisible() && choice->IsEnabledInTree()) return choice;
  }
  return {};
}

}  // namespace hv
