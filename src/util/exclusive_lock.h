#pragma once

#include <windows.h>

namespace framework {

// Not recursive: the thread that holds the lock must not take it again.
class ExclusiveLock {
 public:
  ExclusiveLock() { InitializeSRWLock(&lock_); }
  ExclusiveLock(const ExclusiveLock&) = delete;
  ExclusiveLock& operator=(const ExclusiveLock&) = delete;

  void Lock() { AcquireSRWLockExclusive(&lock_); }
  void Unlock() { ReleaseSRWLockExclusive(&lock_); }

 private:
  SRWLOCK lock_;
};

class AutoExclusiveLock {
 public:
  explicit AutoExclusiveLock(ExclusiveLock& lock) : lock_(lock) { lock_.Lock(); }
  AutoExclusiveLock(const AutoExclusiveLock&) = delete;
  AutoExclusiveLock& operator=(const AutoExclusiveLock&) = delete;
  ~AutoExclusiveLock() { lock_.Unlock(); }

 private:
  ExclusiveLock& lock_;
};

}  // namespace framework
