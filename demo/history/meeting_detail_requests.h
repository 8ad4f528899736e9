#pragma once

#include <string>

#include "demo/core/signals.h"

namespace demo {

// What the sub rows of a meeting's detail ask of its window, whose model carries it out. An
// object of the world.
struct MeetingDetailRequests {
  Signal<const std::string&> copy;  // A text to put on the clipboard.
};

}  // namespace demo
