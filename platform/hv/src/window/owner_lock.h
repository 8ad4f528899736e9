#pragma once

#include <windows.h>

namespace hv {

// Disables the owner of a modal window. Locks on one owner may end in any order: the last one
// enables it again, unless it was disabled before the first.
class OwnerLock {
 public:
  explicit OwnerLock(HWND owner);
  OwnerLock(const OwnerLock&) = delete;
  OwnerLock& operator=(const OwnerLock&) = delete;
  ~OwnerLock();

 private:
  const HWND owner_;
};

}  // namespace hv
