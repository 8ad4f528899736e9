#pragma once

// What the pages of the invite window tell it.
enum class InviteEvent {
  kSipTabTitle = 0,  // String: the SIP tab's title.
};
