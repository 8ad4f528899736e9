#pragma once

#include "demo/meeting/observable.h"

namespace demo {

// Whether the account is tied to a Ruvion account. An object of the world.
struct RuvionLink {
  Observable<bool> bound{false};
};

}  // namespace demo
