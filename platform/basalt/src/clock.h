#pragma once

#include <cstdint>

namespace basalt {

// A steady clock in milliseconds that tests can hold and move forward. It never goes back.
class Clock {
 public:
  static Clock& Get();

  int64_t Now() const;
  bool held() const { return holds_ > 0; }

  // Holds nest.
  void Hold();
  void Resume();

  // Does nothing for a time that has passed.
  void SkipTo(int64_t time);

 private:
  int64_t SystemTimeIfRunning() const;

  int64_t offset_ = 0;
  int holds_ = 0;
};

}  // namespace basalt
