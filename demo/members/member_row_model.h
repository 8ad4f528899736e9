#pragma once

#include "demo/meeting/invitees.h"
#include "demo/meeting/meeting.h"
#include "framework/variant.h"

namespace demo {

// What a row of the member list shows of a member, with the keys of contract::member_row.
framework::Variant DescribeMemberRow(const Meeting& meeting, const Member& member);
// An invitee's entry of the member list, with the keys of contract::invitee.
framework::Variant DescribeInvitee(const Invitee& invitee);

}  // namespace demo
