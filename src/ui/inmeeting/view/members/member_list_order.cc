/*
 * Merges a newly published list into the order already on screen: HoldOrder indexes the incoming
 * entries by person, picks up those that the shown list still names, then appends the rest.
 */
#include "ui/inmeeting/view/members/member_list_order.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "contract/member_row.h"

namespace member_list_order {
namespace {

using framework::Variant;

// One key per person, apart for members and invitees: a member's key is never an object.
std::string PersonKey(const Variant& entry) {
  // The prefixes keep an invitee's id from matching a member's key that has the same text.
  if (entry.IsObject()) return "invitee:" + entry.GetStr(contract::invitee::kUserId);
  return "member:" + framework::VariantToString(entry);
}

}  // namespace

bool IsSameEntry(const Variant& a, const Variant& b) {
  if (a.IsObject() && b.IsObject()) {
    return a.GetStr(contract::invitee::kUserId) == b.GetStr(contract::invitee::kUserId);
  }
  return a == b;
}

Variant HoldOrder(const Variant& shown, const Variant& incoming) {
  const auto entries = incoming.AsArray();
  std::unordered_map<std::string, size_t> place_of;
  place_of.reserve(entries.size());
  for (size_t index = 0; index < entries.size(); ++index) {
    // Of two entries with one key the first takes the place; the second stays untaken and ends
    // among the newcomers.
    place_of.try_emplace(PersonKey(entries[index]), index);
  }
  std::vector<bool> taken(entries.size(), false);
  auto held = Variant::Array();
  for (const Variant& entry : shown.AsArray()) {
    // Shown A, B, C with incoming C, D, A gives A, C, then D.
    const auto found = place_of.find(PersonKey(entry));
    if (found == place_of.end() || taken[found->second]) continue;
    taken[found->second] = true;
    held.Append(entries[found->second]);
  }
  for (size_t index = 0; index < entries.size(); ++index) {
    if (!taken[index]) held.Append(entries[index]);
  }
  return held;
}

}  // namespace member_list_order
