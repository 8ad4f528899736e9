// What the toolbar's menus do alike.
#pragma once

#include <string_view>

#include "contract/toolbar_menus.h"
#include "framework/variant.h"
#include "hv/menu.h"

namespace toolbar_menu {

using contract::toolbar_menu::MenuType;

// Appends a row from `skin` with the text and the check mark of `row`. Without a skin, which is how
// an unknown type of row ends up, it logs and answers null.
hv::Ref<IHVMenuItem> AppendRow(IHVMenu* menu, std::wstring_view skin,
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
