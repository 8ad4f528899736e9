#pragma once

#include <functional>

namespace hv {

// Dispatches the thread's messages until `done` holds. A quit message ends the loop too, and is
// posted again for the loops further out.
void RunLoopUntil(const std::function<bool()>& done);

}  // namespace hv
