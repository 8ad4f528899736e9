// What the toolbar's menus do alike.
#pragma once

#include <span>
#include <string_view>

#include "contract/toolbar_menus.h"
#include "framework/variant.h"
#include "hv/menu.h"

namespace toolbar_menu {

using contract::toolbar_menu::MenuType;

// The element that shows the rows of one type in a menu's skin.
struct RowSkin {
  std::string_view type;
  std::wstring_view skin;
};

// Empty for a type of row that `skins` do not show.
std::wstring_view SkinOf(std::span<const RowSkin> skins, std::string_view type);

// Appends `row` from the skin of its type, with its text and check mark. A row of a type that
// `skins` do not show is logged and left out, and so is one whose skin fails: the answer is null.
hv::Ref<IHVMenuItem> AppendRow(IHVMenu* menu, std::span<const RowSkin> skins,
                               const framework::Variant& row);

// Shows why under the pointer.
void DisableRow(const hv::Ref<IHVMenuItem>& item, std::wstring_view reason);

// What a model is told when `row` was chosen.
framework::Variant DescribeChoice(const framework::Variant& row);

// Above a button of the bottom bar, and below one of the top bar.
hv::MenuPlacement PlacementOf(MenuType type);

// Opens the audio selection page on the tab that it names, when `request` says "show".
void OpenAudioSelect(const framework::Variant& request, IHVFrame* host);

}  // namespace toolbar_menu
