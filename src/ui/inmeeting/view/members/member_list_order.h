#pragma once

#include "framework/variant.h"

// The order of the member list's entries: a member's key, or an invitee's object.
namespace member_list_order {

// Whether two entries name one person. An invitee's entry carries a status that changes: the
// person is the same while the id is.
bool IsSameEntry(const framework::Variant& a, const framework::Variant& b);

// The entries of `incoming`, in the order in which `shown` lists them: those still there keep
// their places among themselves, with their new contents, those gone leave, and newcomers follow
// at the end in the order of `incoming`. The list shows this while the pointer rests on it, so
// that no row moves under the pointer as people speak or raise a hand.
framework::Variant HoldOrder(const framework::Variant& shown, const framework::Variant& incoming);

}  // namespace member_list_order
