#pragma once

#include <cstdint>

#include "basalt/timer.h"
#include "demo/application/preferences.h"
#include "demo/core/world.h"
#include "demo/meeting/meeting.h"

namespace demo {

// Hands out the badge for the first meeting that lasted a while, once for good. An object of the
// world, made when the world starts.
class Awards {
 public:
  static constexpr int64_t kFirstMeetingMs = 5 * 60 * 1000;
  // After the meeting, so that the badge comes over the main window once that is back.
  static constexpr int kDelayMs = 800;

  Awards();

  // Of the meeting that earned the badge.
  int minutes() const { return minutes_; }

 private:
  void OnPhaseChanged();

  Meeting& meeting_ = World::Get<Meeting>();
  Preferences& preferences_ = World::Get<Preferences>();
  Connection connection_;
  int64_t entered_at_ms_ = -1;
  int minutes_ = 0;
  basalt::Timer timer_;
};

}  // namespace demo
