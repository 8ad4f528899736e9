#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/variant.h"
#include "ltapi/types.h"

class LattixSDKInstance;

// What a scheduling page hears of a round through Lattix's contact picker.
struct LattixPickHandlers {
  // No session with Lattix: its code (ltapi::kUnknownUser, ltapi::kUnreachable...).
  std::function<void(int code)> session_failed;
  // The picker reported an error.
  std::function<void(int64_t code)> pick_failed;
  // The people picked, as PickedInviteList makes them, and the picker's status code (0).
  std::function<void(const framework::Variant& invite_list, int64_t code)> picked;
};

// Asks Lattix for a session, and once there is one opens its contact picker. The answers come on
// the UI thread, inside the call or later, and are dropped once `alive` has gone.
void PickLattixContacts(std::weak_ptr<const void> alive, LattixPickHandlers handlers);

// The people among `contacts` (contacts of other kinds are left out), in the picker's order, as
// {kOpenUserId, kName}.
framework::Variant PickedInviteList(const std::vector<ltapi::ContactNode>& contacts);

// Lends the pickers another link to Lattix than the process's, for as long as it lives.
class ScopedLattixInstance {
 public:
  explicit ScopedLattixInstance(LattixSDKInstance& instance);
  ScopedLattixInstance(const ScopedLattixInstance&) = delete;
  ScopedLattixInstance& operator=(const ScopedLattixInstance&) = delete;
  ~ScopedLattixInstance();

 private:
  LattixSDKInstance* previous_;
};
