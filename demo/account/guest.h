#pragma once

#include "demo/account/account.h"
#include "demo/core/signals.h"
#include "demo/meeting/meeting_directory.h"

namespace demo {

// The user while not signed in. A confirmed phone number holds until the next start. An object of
// the world.
struct Guest {
  bool MustConfirmPhoneFor(const MeetingInfo& meeting) const {
    return meeting.checks_guests && !phone_confirmed && !World::Get<Account>().signed_in();
  }

  bool phone_confirmed = false;
  // The page of the check has been left, with or without success.
  Signal<> check_ended;
};

}  // namespace demo
