#pragma once

#include <set>
#include <string>

#include "basalt/timer.h"
#include "demo/core/world.h"
#include "demo/meeting/meeting.h"

namespace demo {

// The meeting's phone service, which calls the user's phone so that it carries his audio. An
// object of the world.
//
// Like a person who is not at his desk, a phone lets the first call ring out, and answers the
// next one. A call that connects moves the user's audio to the phone in the roster; when the
// roster says otherwise, as when the user joins with the computer, the call ends.
class PhoneLine {
 public:
  enum class Stage { kIdle, kDialling, kRinging, kNoAnswer, kConnected };

  struct Call {
    bool operator==(const Call&) const = default;
    // "+1 6465550134".
    std::string shown_number() const;

    Stage stage = Stage::kIdle;
    std::string country_code;  // To dial, without a plus sign.
    std::string number;        // Digits only.
  };

  static constexpr int kDialMs = 600;   // Until the phone rings.
  static constexpr int kRingMs = 4000;  // Until it is answered, or rings out.

  PhoneLine();

  // Calls anew, unless a call is ringing or connected.
  void Dial(std::string country_code, std::string number);
  // Stops a call that rings, or ends one that is connected.
  void HangUp();
  // From the outcome of a call back to a new one.
  void Clear();

  Observable<Call> call;

 private:
  void Ring();
  void Answer();
  void FollowRoster(const Member& member);

  Meeting& meeting_ = World::Get<Meeting>();
  std::set<std::string> rung_out_;  // The numbers that let a call ring out.
  basalt::Timer timer_;
  Connection phase_connection_;
  Connection member_connection_;
};

}  // namespace demo
