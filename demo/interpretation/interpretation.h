#pragma once

#include "demo/core/world.h"
#include "demo/meeting/meeting.h"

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

 private:
  Connection phase_connection_ =
      World::Get<Meeting>().phase_changed.Connect([this] { state.Set({}); });
};

}  // namespace demo
