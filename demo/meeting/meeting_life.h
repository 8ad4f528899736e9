#pragma once

#include "basalt/timer.h"
#include "demo/core/world.h"
#include "demo/meeting/meeting.h"

namespace demo {

// Plays the other people, at a calm pace and always in the same order: they speak in turn, mute,
// raise a hand, drop into a meeting that the user has started, and let the user in from the waiting
// room. An object of the world, which tests keep switched off.
class MeetingLife {
 public:
  static constexpr int kBeatMs = 500;
  static constexpr int kBeatsInWaitingRoom = 16;
  static constexpr int kBeatsPerTurn = 12;

  MeetingLife();

  void SetEnabled(bool enabled);

 private:
  void Restart();
  void Beat();
  void Converse(int turn, int beat_of_turn);
  void RaiseOrLowerHand(int turn);
  void Invite();
  void WriteInChat(int turn);

  Meeting& meeting_ = World::Get<Meeting>();
  bool enabled_ = true;
  int beats_ = 0;
  int arrivals_ = 0;
  basalt::Timer timer_;
  Connection phase_connection_;
};

}  // namespace demo
