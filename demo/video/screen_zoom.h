#pragma once

#include "demo/core/world.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/observable.h"

namespace demo {

// How large the user sees the screen that a member shares. An object of the world.
class ScreenZoom {
 public:
  static constexpr double kFit = 0;

  ScreenZoom();

  // 1 shows the screen pixel for pixel. Each share begins with kFit.
  Observable<double> scale;

 private:
  Meeting& meeting_ = World::Get<Meeting>();
  std::string sharer_id_ = meeting_.share->member_id;
  Connection share_connection_;
};

}  // namespace demo
