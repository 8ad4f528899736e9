#pragma once

#include "demo/meeting/observable.h"

namespace demo {

// Whether the "server" can be reached. An object of the world.
struct Network {
  Observable<bool> up{true};
};

}  // namespace demo
