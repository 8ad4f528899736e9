#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "basalt/timer.h"
#include "demo/core/signals.h"
#include "demo/core/world.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/moderation.h"

namespace demo {

// The host's commands on one member of the waiting room take a moment, as a server's answer does.
// While one is under way, its member is busy, and nobody starts another on them:
//
//   operations.Start(roster.me().id, "member-9", WaitingOperation::kAdmit,
//                    [](CommandResult result) { ... });
//
// The command itself is Moderation's, with its refusals. An object of the world.
enum class WaitingOperation {
  kAdmit,
  kDismiss,
  kDismissForGood,  // They are not let into the waiting room again.
};

class WaitingRoomOperations {
 public:
  static constexpr int kDelayMs = 800;

  using Done = std::function<void(CommandResult result)>;

  WaitingRoomOperations();

  // False, and nothing starts, while the member is busy or is not in the waiting room.
  bool Start(std::string_view by, std::string_view member_id, WaitingOperation operation,
             Done done = nullptr);
  bool IsBusy(std::string_view member_id) const { return pending_.contains(member_id); }
  // Whether the meeting keeps them out.
  bool IsBarred(std::string_view member_id) const { return barred_.contains(member_id); }

  // When a member turns busy or idle.
  Signal<> changed;

 private:
  struct Pending {
    std::string by;
    WaitingOperation operation = WaitingOperation::kAdmit;
    Done done;
    basalt::Timer timer;
  };

  void Finish(const std::string& member_id);

  Meeting& meeting_ = World::Get<Meeting>();
  Moderation& moderation_ = World::Get<Moderation>();
  std::map<std::string, Pending, std::less<>> pending_;
  std::set<std::string, std::less<>> barred_;
  Connection phase_connection_;
  Connection waiting_connection_;
};

}  // namespace demo
