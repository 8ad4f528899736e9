#pragma once

#include <atomic>

namespace ATL {

// Keeps the DLL that contains it from being unloaded. Every DLL has a count of its own.
class ModuleLock {
 public:
  ModuleLock() { Lock(); }
  ModuleLock(const ModuleLock&) = delete;
  ModuleLock& operator=(const ModuleLock&) = delete;
  ~ModuleLock() { Unlock(); }

  static void Lock() { ++count_; }
  static void Unlock() { --count_; }
  static bool IsLocked() { return count_ > 0; }

 private:
  static inline std::atomic<int> count_ = 0;
};

}  // namespace ATL
