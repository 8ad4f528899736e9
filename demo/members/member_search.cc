/*
 * Keeps a folded copy of the members' texts and answers searches from it. Roster signals only mark
 * the copy as stale; the next Find rebuilds it, so several changes in a row cost one rebuild.
 */
#include "demo/members/member_search.h"

#include "demo/members/member_order.h"

namespace demo {

MemberSearchIndex::MemberSearchIndex(Roster& roster)
    : roster_(roster),
      membership_connection_(roster.membership_changed.Connect([this] { stale_ = true; })),
      member_connection_(roster.member_changed.Connect(
          [this](const Member& member) { OnMemberChanged(member); })) {}

// The returned pointers lead into entries_, which Rebuild clears, so they must not be kept across
// another Find.
std::vector<const std::string*> MemberSearchIndex::Find(std::string_view folded) {
  if (stale_) Rebuild();
  std::vector<const std::string*> found;
  if (folded.empty()) return found;
  for (const Entry& entry : entries_) {
    if (entry.folded.find(folded) != std::string::npos) found.push_back(&entry.id);
  }
  return found;
}

void MemberSearchIndex::Rebuild() {
  stale_ = false;
  entries_.clear();
  index_of_.clear();
  for (const Member* member :
       OrderForMemberList(roster_.members(), roster_.me().id, Activity::kIgnored)) {
    // The size before the push is the position that the entry is about to take.
    index_of_[member->id] = entries_.size();
    // The line breaks keep a match from running across two fields: name "Ann" and remark "Bob" do
    // not match "nb".
    entries_.push_back({.id = member->id,
                        .name = member->name,
                        .remark = member->remark,
                        .organization = member->organization,
                        .role = member->role,
                        .folded = FoldForSearch(member->name + '\n' + member->remark + '\n' +
                                                member->organization)});
  }
}

void MemberSearchIndex::OnMemberChanged(const Member& member) {
  // The comparison below would overwrite the flag and could cancel a rebuild that is still due.
  if (stale_) return;
  const auto found = index_of_.find(member.id);
  if (found == index_of_.end()) return void(stale_ = true);
  const Entry& entry = entries_[found->second];
  // Only fields that affect the order or the text count; a microphone switched on leaves the index
  // valid.
  stale_ = entry.name != member.name || entry.remark != member.remark ||
           entry.organization != member.organization || entry.role != member.role;
}

}  // namespace demo
