/*
 * Turns the model's rows into menu items, and a chosen row back into something the model
 * understands. AppendRow does what the menus have in common and returns the item, to which each
 * menu adds its own icons, states and handlers.
 */
#include "ui/inmeeting/view/toolbar/menu_rows.h"

#include "contract/pages.h"
#include "pages/controller_manager.h"
#include "uikit/element/element_helpers.h"
#include "util/log.h"

namespace toolbar_menu {

using contract::toolbar_menu::kChecked;
using contract::toolbar_menu::kId;
using contract::toolbar_menu::kRowType;
using contract::toolbar_menu::kSelectedId;
using contract::toolbar_menu::kShow;
using contract::toolbar_menu::kText;
using framework::Variant;

// The first entry with the type wins.
std::wstring_view SkinOf(std::span<const RowSkin> skins, std::string_view type) {
  for (const RowSkin& row_skin : skins) {
    if (row_skin.type == type) return row_skin.skin;
  }
  return {};
}

hv::Ref<IHVMenuItem> AppendRow(IHVMenu* menu, std::span<const RowSkin> skins, const Variant& row) {
  const std::wstring_view skin = SkinOf(skins, row.GetStr(kRowType));
  // A null menu, an unknown type and a skin that fails to load all end in null, so callers need a
  // single check.
  const hv::Ref<IHVMenuItem> item =
      menu && !skin.empty() ? CreateHVMenuItemByXtml(skin, menu) : nullptr;
  if (!item) {
    ORVANE_LOG(Trace) << "the menu_item is null, menu_type is " << row.GetStr(kRowType);
    return nullptr;
  }
  item->SetText(row.GetWStr(kText));
  item->SetChecked(row.GetBool(kChecked));
  return item;
}

void DisableRow(const hv::Ref<IHVMenuItem>& item, std::wstring_view reason) {
  item->SetEnabled(false);
  item->SetToolTip(reason);
}

// Only the id travels: a row with id 7 becomes an object whose kSelectedId is 7.
Variant DescribeChoice(const Variant& row) {
  return Variant::Object({{kSelectedId, row.GetInt32(kId)}});
}

hv::MenuPlacement PlacementOf(MenuType type) {
  // Every type other than kBottom opens downwards.
  return type == MenuType::kBottom ? hv::MenuPlacement::kAboveCentered
                                   : hv::MenuPlacement::kBelowCentered;
}

void OpenAudioSelect(const Variant& request, IHVFrame* host) {
  // A property that is merely reset, with "show" off, must not open the page.
  if (!request.GetBool(kShow)) return;
  CallPage(contract::page::kAudioSelect, contract::command::kShow,
           Variant::Object({{kSelectedId, request.GetInt32(kSelectedId)},
                            {contract::param::kParentFrame, host}}));
}

}  // namespace toolbar_menu
