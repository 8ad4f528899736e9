#pragma once

#include <cstdint>
#include <optional>

#include "demo/core/signals.h"

namespace demo {

// What the models of the layout window's lists tell the model of its button. An object of the
// world.
struct LayoutWindow {
  Signal<> layout_chosen;
  std::optional<int64_t> closed_at_ms;
};

}  // namespace demo
