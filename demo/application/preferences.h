#pragma once

#include <string_view>

#include "demo/core/saved_state.h"
#include "demo/core/signals.h"
#include "demo/core/world.h"
#include "framework/variant.h"

namespace demo {

// The user's choices, by name, kept over a restart. Serves the settings channel. An object of the
// world. A choice that several models use gets a constant beside the object that it concerns.
class Preferences {
 public:
  static constexpr char kCustomNickname[] = "custom_nickname";  // The name last joined with.
  static constexpr char kHardwareAcceleration[] = "hardware_acceleration";

  Preferences();

  // Null until the user has chosen: `Get("mirror_video").AsBool(/*fallback=*/true)`.
  framework::Variant Get(std::string_view name) const;
  void Set(std::string_view name, framework::Variant value);

  // Only when a value differs from the one before.
  Signal<> changed;

 private:
  SavedState& saved_state_ = World::Get<SavedState>();
};

}  // namespace demo
