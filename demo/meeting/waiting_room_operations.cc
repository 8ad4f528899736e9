/*
 * Holds each command on a waiting member for kDelayMs and then passes it to Moderation. Start
 * files an entry under the member's id, whose timer calls Finish; the entry's presence is what
 * makes the member busy. A change of phase, or the member leaving the waiting list, drops the
 * entry first, and then its Done is not called.
 */
#include "demo/meeting/waiting_room_operations.h"

#include <algorithm>
#include <utility>

namespace demo {

WaitingRoomOperations::WaitingRoomOperations() {
  // What was under way ends with the meeting, unanswered.
  phase_connection_ = meeting_.phase_changed.Connect([this] {
    // The map is emptied before the signal goes out, so listeners that ask IsBusy already hear no.
    if (!std::exchange(pending_, {}).empty()) changed.Emit();
    if (!meeting_.in_meeting()) barred_.clear();
  });
  // Whom somebody else let in or sent away meanwhile needs nothing more.
  waiting_connection_ = meeting_.waiting_members.changed.Connect([this] {
    const size_t erased = std::erase_if(pending_, [this](const auto& entry) {
      return std::ranges::find(*meeting_.waiting_members, entry.first, &Member::id) ==
             meeting_.waiting_members->end();
    });
    if (erased > 0) changed.Emit();
  });
}

bool WaitingRoomOperations::Start(std::string_view by, std::string_view member_id,
                                  WaitingOperation operation, Done done) {
  const bool waits = std::ranges::find(*meeting_.waiting_members, member_id, &Member::id) !=
                     meeting_.waiting_members->end();
  if (!waits || IsBusy(member_id)) return false;
  const auto [entry, added] = pending_.try_emplace(std::string(member_id));
  entry->second.by = by;
  entry->second.operation = operation;
  entry->second.done = std::move(done);
  // The timer gets its own copy of the id, as the caller's view may not last that long.
  entry->second.timer.StartOnce(kDelayMs, [this, id = entry->first] { Finish(id); });
  changed.Emit();
  return true;
}

void WaitingRoomOperations::Finish(const std::string& member_id) {
  const auto found = pending_.find(member_id);
  if (found == pending_.end()) return;
  // Taken out before the erase, which destroys the entry. With the entry gone first, listeners and
  // Done find the member idle.
  const std::string by = found->second.by;
  const WaitingOperation operation = found->second.operation;
  const Done done = std::move(found->second.done);
  pending_.erase(found);

  const CommandResult result = operation == WaitingOperation::kAdmit
                                   ? moderation_.Admit(by, member_id)
                                   : moderation_.Dismiss(by, member_id);
  // Both kinds of dismissal give Moderation the same command; only this set tells them apart, and
  // a refused one bars nobody.
  if (result == CommandResult::kDone && operation == WaitingOperation::kDismissForGood) {
    barred_.insert(member_id);
  }
  changed.Emit();
  if (done) done(result);
}

}  // namespace demo
