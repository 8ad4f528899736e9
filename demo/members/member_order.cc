/*
 * Sorts members for the list and compares texts for the search. Each member gets a rank, and a
 * sort over rank, folded name and original position gives the order; the result points into the
 * caller's vector and is valid only as long as that is unchanged. Folding touches only the letters
 * A to Z, byte by byte.
 */
#include "demo/members/member_order.h"

#include <algorithm>
#include <tuple>

namespace demo {
namespace {

// The last rank, ordered by name.
constexpr int kByName = 5;

// Lower ranks come first.
int RankOf(const Member& member, std::string_view my_id, Activity activity) {
  // The first test that holds decides: a host who is the user gets 0 and not 1, and a co-host with
  // a raised hand stays at 2.
  if (member.id == my_id) return 0;
  if (member.role == Role::kHost) return 1;
  if (member.role == Role::kCoHost) return 2;
  if (activity == Activity::kIgnored) return kByName;
  if (member.hand_raised) return 3;
  if (member.speaking()) return 4;
  return kByName;
}

}  // namespace

std::vector<const Member*> OrderForMemberList(const std::vector<Member>& members,
                                              std::string_view my_id, Activity activity) {
  struct Entry {
    int rank;
    std::string key;  // Within the first ranks the order of coming stands; the rest go by name.
    size_t index;     // Ties keep the roster's order.
    const Member* member;
  };
  std::vector<Entry> entries;
  entries.reserve(members.size());
  for (const Member& member : members) {
    const int rank = RankOf(member, my_id, activity);
    entries.push_back(
        {rank, rank == kByName ? FoldForSearch(member.name) : "", entries.size(), &member});
  }
  // The index is unique, so no two entries compare equal and the result is fixed although
  // std::ranges::sort is not stable. Two raised hands both have rank 3 and an empty key, so their
  // positions decide.
  std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
    return std::tie(a.rank, a.key, a.index) < std::tie(b.rank, b.key, b.index);
  });
  std::vector<const Member*> order;
  order.reserve(entries.size());
  for (const Entry& entry : entries) order.push_back(entry.member);
  return order;
}

std::string FoldForSearch(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

bool MatchesSearch(std::string_view text, std::string_view folded) {
  if (folded.empty() || text.size() < folded.size()) return false;
  const auto same = [](char a, char b) {
    // Only the text's side is folded here. A capital left in `folded` would never match.
    return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
  };
  return !std::ranges::search(text, folded, same).empty();
}

bool MatchesSearch(const Member& member, std::string_view folded) {
  return MatchesSearch(member.name, folded) || MatchesSearch(member.remark, folded) ||
         MatchesSearch(member.organization, folded);
}

}  // namespace demo
