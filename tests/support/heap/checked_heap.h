#pragma once

#include <cstdint>

// In the checked build, memory that any of our binaries deletes is filled with a pattern and kept
// from reuse for a while. A pointer read from it faults when it is followed; a write to it and a
// second delete end the process with a message.
namespace test {

inline constexpr uint64_t kFreedMemoryPattern = 0xDDDD'DDDD'DDDD'DDDD;

// Releases the memory that is held back, and ends the process if any of it was written to.
extern "C" void VerifyFreedMemory();

}  // namespace test
