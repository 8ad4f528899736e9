#pragma once

// What the chat panel's pop-ups of private chat tell the view that opened them, which tells the
// chat panel in turn.
enum class PrivateChatEvent {
  kPicked,  // The user has picked a receiver or a permission, and the pop-up has closed.
};
