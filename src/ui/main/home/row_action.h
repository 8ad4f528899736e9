#pragma once

#include <optional>

#include "contract/home.h"
#include "hv/frame.h"

namespace home {

// What the user did in a row of the meeting list. The rows number these apart from the model.
enum class RowAction {
  kNone = 0,
  kJoin = 1,
  kInvite = 2,
  kMore = 3,
  kHistory = 4,
  kEdit = 5,
  kCancel = 7,
  kRemove = 8,
  kOccurrences = 9,
};

// The event that a row raises on itself, and the key of its RowAction.
inline constexpr int kRowEvent = 0x10000;
inline constexpr wchar_t kRowActionKey[] = L"action_id";

void RaiseRowEvent(IHVElement* row, RowAction action);

RowAction MenuIdToAction(contract::home::ItemId id);
// None for an action that the model does not hear of as a command.
std::optional<contract::home::ItemId> ActionToMenuId(RowAction action);

}  // namespace home
