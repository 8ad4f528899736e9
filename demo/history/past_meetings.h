#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "demo/chat/chat.h"
#include "demo/core/signals.h"

namespace demo {

// A meeting that the account took part in.
struct PastMeeting {
  uint64_t id = 0;
  std::string subject;
  std::string code;  // Nine digits.
  std::string creator;
  std::time_t begin = 0;
  std::time_t end = 0;
  bool recurring = false;
  bool ended = false;  // Its host ended it for everybody: it cannot be joined any more.
  std::vector<std::string> members;
  std::set<std::string> guests;        // Members who joined without signing in.
  std::vector<std::string> documents;  // Ids of MeetingDocuments' documents shared in it.
  std::vector<std::string> votes;      // Text ids of the questions put to the vote.
  // What was said in it while the user was there, the oldest first. None for the months of history
  // that the demo starts with, whose chat PastChats makes up.
  std::optional<std::vector<ChatMessage>> chat;
};

// The account's meeting history, the latest first: some months of working days. An object of the
// world.
class PastMeetings {
 public:
  PastMeetings();

  // Those whose subject, code or initiator holds `key`, or all for an empty key; the latest first.
  std::vector<const PastMeeting*> Find(std::string_view key) const;
  // Null when there is none of that id.
  const PastMeeting* FindById(uint64_t id) const;
  size_t size() const { return meetings_.size(); }

  // A meeting that has just ended comes first, with an id of its own.
  void Add(PastMeeting meeting);
  // The host ended the meeting of `code` for everybody: what ran of it is over.
  void End(std::string_view code);
  void Remove(const std::set<uint64_t>& ids);
  void RemoveAll();
  // A fresh history of `count` meetings that ended before `now`, for tests and measurements.
  void Generate(size_t count, std::time_t now);

  // What the search box holds; the history shows what it finds.
  const std::string& search_key() const { return search_key_; }
  void SetSearchKey(std::string key);

  Signal<> changed;
  Signal<> search_changed;

 private:
  std::vector<PastMeeting> meetings_;
  std::string search_key_;
};

}  // namespace demo
