#pragma once

#include <cstdint>
#include <functional>

#include "basalt/timer.h"

// For as long as it lives: keeps the display awake, tells when the user locks or unlocks the
// computer, and logs the GUI handles in use once a minute, since a meeting is where leaks add up.
class DesktopWatch {
 public:
  // Closing the lid and going to sleep count as locking.
  explicit DesktopWatch(const std::function<void(bool locked)>& on_lock_changed);
  DesktopWatch(const DesktopWatch&) = delete;
  DesktopWatch& operator=(const DesktopWatch&) = delete;
  ~DesktopWatch();

 private:
  int64_t token() const { return reinterpret_cast<intptr_t>(this); }

  basalt::Timer gdi_check_timer_;
};
