#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "basalt/timer.h"
#include "demo/core/world.h"
#include "demo/meeting/meeting.h"

namespace demo {

// The meeting's live stream: where it goes, what it shows, and whether it runs. An object of the
// world, which starts afresh with each meeting.
//
// It always can go to the meeting's own viewing page, and to at most kMostTargets servers that the
// host adds. Like a server that is slow to wake, each new target fails its first push and takes
// the next one.
class LiveStream {
 public:
  static constexpr char kViewingUrl[] = "https://live.orvane.example/w/";
  static constexpr size_t kMostTargets = 3;
  static constexpr int kSlots = 4;
  static constexpr int kStartMs = 1500;  // Until the stream is on the air, or off.
  static constexpr int kPushMs = 1500;   // Until a target takes the stream, or fails.

  enum class Phase { kOff, kStarting, kLive, kStopping };
  enum class Push { kIdle, kConnecting, kLive, kFailed };

  struct Target {
    bool operator==(const Target&) const = default;

    std::string id;
    std::string title;
    std::string push_url;
    std::string push_secret;
    std::string play_url;  // Empty: the target has no page for viewers.
    bool checked = true;
    Push push = Push::kIdle;
  };

  struct State {
    bool operator==(const State&) const = default;

    Phase phase = Phase::kOff;
    bool agreed = false;     // To the terms of live streaming, once for the meeting.
    bool own_target = true;  // The meeting's own viewing page.
    std::vector<Target> targets;
    // The member of each slot of the layout, the main one first; empty for none.
    std::array<std::string, kSlots> layout;
    std::array<std::string, kSlots> streamed_layout;  // As the viewers see it.
  };

  LiveStream();

  // "https://live.orvane.example/w/100200300".
  std::string viewing_link() const;
  bool on_air() const { return state->phase == Phase::kLive; }
  // The meeting's page or a target of the host's is chosen.
  bool has_destination() const;

  void Start();
  void Stop();
  void SetOwnTarget(bool on);
  // Adds the target, or replaces the one of its id.
  void SaveTarget(Target target);
  void RemoveTarget(const std::string& id);
  void ToggleTarget(const std::string& id);
  void Retry(const std::string& id);
  // Puts the member into the slot, taking him out of another that he held.
  void PutIntoSlot(int slot, const std::string& member_id);
  // The viewers see the layout as it is now.
  void ApplyLayout();

  Observable<State> state;

 private:
  void Reset();
  void GoOnAir();
  void ConnectTargets();
  void FinishPushes();
  const Target* Find(const std::string& id) const;

  Meeting& meeting_ = World::Get<Meeting>();
  std::set<std::string> tried_;  // The targets that had their first push.
  basalt::Timer phase_timer_;
  basalt::Timer push_timer_;
  Connection phase_connection_;
};

}  // namespace demo
