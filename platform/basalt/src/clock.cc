/*
 * Tells the time as the system's steady clock plus an offset. While the clock is held, the
 * system's part counts as zero and the offset alone is the time, so holding and resuming only
 * convert the offset and the time does not jump.
 */
#include "clock.h"

#include <algorithm>
#include <chrono>

namespace basalt {

Clock& Clock::Get() {
  static Clock clock;
  return clock;
}

int64_t Clock::Now() const { return SystemTimeIfRunning() + offset_; }

void Clock::Hold() {
  // Read before the count goes up, because afterwards the system time would be left out.
  offset_ = Now();
  ++holds_;
}

void Clock::Resume() {
  --holds_;
  // Held at system time 1000, skipped to 1500 and resumed at 1200, the offset becomes 300 and the
  // clock goes on from 1500. With an outer hold left, this subtracts zero.
  offset_ -= SystemTimeIfRunning();
}

void Clock::SkipTo(int64_t time) { offset_ += std::max<int64_t>(time - Now(), 0); }

int64_t Clock::SystemTimeIfRunning() const {
  if (held()) return 0;
  const auto time = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(time).count();
}

}  // namespace basalt
