#pragma once

#include <chrono>
#include <string>

namespace test {

// Generous, since it is there to end hangs and the machine may be busy.
inline constexpr std::chrono::seconds kDefaultTimeLimit{120};

// Ends the process, with the calling thread's stack, unless this is called again within `limit`.
// Every test starts with the default; one that is slow by nature calls it for more.
void SetTimeLimit(std::chrono::milliseconds limit);

// Said in the report of a hang: what the test had begun and not finished. Setting the time limit
// again forgets it.
void SetHangNote(std::string note);

}  // namespace test
