/*
 * Builds a row's entry from the member's id and name and three texts looked up on each call, so
 * the row gets its wording along with the person it shows.
 */
#include "demo/members/waiting_entries.h"

#include "contract/waiting_members.h"
#include "demo/core/text.h"

namespace demo {

using namespace contract::waiting_members;

framework::Variant WaitingEntry(const Member& member) {
  return framework::Variant::Object({{kUserId, member.id},
                                     {kNickname, member.name},
                                     {kAllowText, Text("IDS_DEMO_WAITING_ALLOW")},
                                     {kRemoveText, Text("IDS_DEMO_WAITING_REMOVE")},
                                     {kBusyWording, Text("IDS_DEMO_WAITING_BUSY")}});
}

}  // namespace demo
