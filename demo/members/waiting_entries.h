#pragma once

#include "demo/meeting/member.h"
#include "framework/variant.h"

namespace demo {

// An entry of the waiting room's list (contract/waiting_members.h): who waits, and the texts of
// their row. The member panel's model lists these; the row's own model says the rest.
framework::Variant WaitingEntry(const Member& member);

}  // namespace demo
