#pragma once

#include <string>

#include "demo/core/signals.h"
#include "demo/core/world.h"
#include "demo/meeting/meeting.h"
#include "framework/variant.h"

namespace demo {

// The meeting's interpretation between English and Chinese. An object of the world.
class Interpretation {
 public:
  struct State {
    bool operator==(const State&) const = default;

    bool running = false;
    int channel = 0;  // That the user listens to; 0 is the original audio.
    bool interpreting = false;
    int spoken_index = 0;
  };

  Observable<State> state;

  // The interpreters that the host set, entries as contract/interpretation.h has them. A meeting
  // starts with those that were booked when it was scheduled.
  framework::Variant interpreters = BookedInterpreters();
  Signal<> interpreters_changed;
  // A member who is no longer among them stops interpreting.
  void SetInterpreters(framework::Variant entries);
  // The languages [from, to] of the member's pair; null when they are not an interpreter.
  framework::Variant PairOf(const std::string& member_id) const;
  // The answer to a check of a member as interpreter: {kRequestId, kErrorCode, kErrorMessage}.
  Signal<const framework::Variant&> member_checked;

 private:
  // Those of the meeting that the user is in, as the host would have typed them: by phone.
  static framework::Variant BookedInterpreters();

  Connection phase_connection_ = World::Get<Meeting>().phase_changed.Connect([this] {
    interpreters = BookedInterpreters();
    state.Set({});
  });
};

}  // namespace demo
