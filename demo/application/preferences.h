#pragma once

#include <string>
#include <string_view>

#include "demo/account/account.h"
#include "demo/core/saved_state.h"
#include "demo/core/signals.h"
#include "demo/core/world.h"
#include "framework/variant.h"

namespace demo {

// The user's choices, by name, kept over a restart. Serves the settings channel. An object of the
// world. A choice that several models use gets a constant beside the object that it concerns.
//
// Personal values belong to whoever uses the client: the identity that is signed in, or else the
// guest. As on a server, one's never reaches another: signing out or switching leaves them behind,
// and signing in again finds them.
class Preferences {
 public:
  static constexpr char kCustomNickname[] =
      "custom_nickname";  // Personal: the name last joined with.
  static constexpr char kHardwareAcceleration[] = "hardware_acceleration";

  Preferences();

  // Null until the user has chosen: `Get("mirror_video").AsBool(/*fallback=*/true)`.
  framework::Variant Get(std::string_view name) const;
  void Set(std::string_view name, framework::Variant value);

  framework::Variant GetPersonal(std::string_view name) const;
  void SetPersonal(std::string_view name, framework::Variant value);

  // Only when a value differs from the one before, and whenever another person takes the client.
  Signal<> changed;

 private:
  std::string Owner() const;

  SavedState& saved_state_ = World::Get<SavedState>();
  const Account& account_ = World::Get<Account>();
  std::string owner_ = Owner();
  Connection account_changed_;
};

}  // namespace demo
