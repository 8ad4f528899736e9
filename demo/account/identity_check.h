#pragma once

#include "demo/core/signals.h"

namespace demo {

// The other end of an identity verification: the user's phone and the server. An object of the
// world. Left alone, a code that is shown passes after a few seconds.
struct IdentityCheck {
  enum class Outcome { kPassed, kFailed, kExpired };

  static constexpr int kAutomaticScanMs = 5000;

  // Emit it to end the check whose code is on the screen.
  Signal<Outcome> ended;
};

}  // namespace demo
