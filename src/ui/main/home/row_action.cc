/*
 * Sends a row's commands as events and translates between menu ids and row actions. One table
 * serves both directions, so a command added there works either way.
 */
#include "ui/main/home/row_action.h"

#include <utility>

namespace home {
namespace {

using contract::home::ItemId;

constexpr std::pair<ItemId, RowAction> kCommands[] = {
    {ItemId::kJoin, RowAction::kJoin},     {ItemId::kInvite, RowAction::kInvite},
    {ItemId::kCancel, RowAction::kCancel}, {ItemId::kRemove, RowAction::kRemove},
    {ItemId::kEdit, RowAction::kEdit},     {ItemId::kOccurrences, RowAction::kOccurrences},
};

}  // namespace

void RaiseRowEvent(IHVElement* row, RowAction action) {
  const auto data = Util::Data::CreateZRData();
  data->SetInt(kRowActionKey, static_cast<int>(action));
  hv::FireEvent(row, kRowEvent, data);
}

RowAction MenuIdToAction(ItemId id) {
  for (const auto& [item, action] : kCommands) {
    if (item == id) return action;
  }
  return RowAction::kNone;
}

std::optional<ItemId> ActionToMenuId(RowAction action) {
  // kMore is kept out of the table: it has a menu id, but MenuIdToAction gives kNone for that id.
  if (action == RowAction::kMore) return ItemId::kMore;
  for (const auto& [item, row_action] : kCommands) {
    if (row_action == action) return item;
  }
  return std::nullopt;
}

}  // namespace home
