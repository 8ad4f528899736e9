#pragma once

// Surrounds calls that reach the display driver. A crash on this thread while the guard lives is
// counted with RecordRenderCrash, and then takes its usual course.
class [[maybe_unused]] CrashGuard {
 public:
  CrashGuard();
  CrashGuard(const CrashGuard&) = delete;
  CrashGuard& operator=(const CrashGuard&) = delete;
  ~CrashGuard();

 private:
  const bool was_guarded_;
  void* const handler_;
};
