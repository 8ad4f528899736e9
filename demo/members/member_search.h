#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "demo/core/signals.h"
#include "demo/meeting/roster.h"

namespace demo {

// The members in the order that search results keep, with what a search reads of each folded once.
// It is made again only after somebody has come or gone, or changed name, remark, organisation or
// role, so that typing into the search costs no more than the matching.
class MemberSearchIndex {
 public:
  explicit MemberSearchIndex(Roster& roster);

  // The ids of those whom MatchesSearch finds for `folded`, in order. They last until the roster
  // changes.
  std::vector<const std::string*> Find(std::string_view folded);

 private:
  struct Entry {
    std::string id;
    std::string name;
    std::string remark;
    std::string organization;
    Role role = Role::kAttendee;
    // The three texts folded, one a line, for one search through them all.
    std::string folded;
  };

  void Rebuild();
  void OnMemberChanged(const Member& member);

  Roster& roster_;
  std::vector<Entry> entries_;
  std::unordered_map<std::string, size_t> index_of_;
  bool stale_ = true;
  Connection membership_connection_;
  Connection member_connection_;
};

}  // namespace demo
