#pragma once

#include "contract/floating.h"
#include "demo/core/signals.h"
#include "demo/core/world.h"
#include "demo/meeting/meeting.h"

namespace demo {

// What the floating window's models agree on: the content that the user chose, and whether the
// meeting window is out of sight. Starts afresh with every meeting. An object of the world.
class FloatingWindow {
 public:
  using Mode = contract::float_speaking::Mode;

  FloatingWindow();

  // The user's choice; the meeting may only have room for who is speaking.
  Mode mode() const;
  // While the meeting window is minimised or replaced by the share toolbar.
  bool visible() const;

  void Choose(Mode mode);
  void SetMeetingMinimized(bool minimized);
  void SetMeetingActive(bool active);

  Signal<> changed;

 private:
  void Reset();

  Meeting& meeting_ = World::Get<Meeting>();
  Mode chosen_ = Mode::kSpeakingMembers;
  bool minimized_ = false;
  Connection phase_connection_;
};

}  // namespace demo
