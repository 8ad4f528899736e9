#pragma once

#include "demo/meeting/observable.h"

namespace demo {

// The messages that the service has sent the user, and how many are unread. An object of the
// world.
struct Inbox {
  Observable<int> unread{2};
};

}  // namespace demo
