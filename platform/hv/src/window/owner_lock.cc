/*
 * Keeps one count per owner window in a map shared by all locks, so nested locks touch the
 * window's enabled state only at the first and last.
 */
#include "window/owner_lock.h"

#include <map>

#include "basalt/never_destroyed.h"

namespace hv {
namespace {

struct LockedOwner {
  int locks = 0;
  bool was_enabled = false;
};

std::map<HWND, LockedOwner>& LockedOwners() {
  static basalt::NeverDestroyed<std::map<HWND, LockedOwner>> owners;
  return *owners;
}

}  // namespace

OwnerLock::OwnerLock(HWND owner) : owner_(owner) {
  LockedOwner& locked = LockedOwners()[owner];
  if (locked.locks++ > 0) return;
  locked.was_enabled = IsWindowEnabled(owner);
  EnableWindow(owner, FALSE);
}

OwnerLock::~OwnerLock() {
  LockedOwner& locked = LockedOwners()[owner_];
  if (--locked.locks > 0) return;
  // Copied out first, because erasing the entry leaves the reference dangling.
  const bool enable = locked.was_enabled;
  LockedOwners().erase(owner_);
  if (enable) EnableWindow(owner_, TRUE);
}

}  // namespace hv
