#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "demo/chat/chat.h"
#include "demo/core/signals.h"

namespace demo {

struct PastMeeting;

// The saved chat of the past meetings: what the members wrote, and a few pictures. That of a
// meeting that the user was in is what was said there; that of the history that the demo starts
// with is made from the meeting's id and members the first time it is asked for, so it is the same
// on every run. An object of the world.
class PastChats {
 public:
  // The messages of the meeting, the oldest first; none once its record has been cleared.
  const std::vector<ChatMessage>& Of(const PastMeeting& meeting);
  // Empties the meeting's record.
  void Clear(uint64_t meeting_id);

  Signal<uint64_t> cleared;  // The meeting's id.

 private:
  std::map<uint64_t, std::vector<ChatMessage>> chats_;
  std::set<uint64_t> cleared_;
};

// The meeting of that id in the account's history, or null.
const PastMeeting* FindPastMeeting(uint64_t id);

}  // namespace demo
