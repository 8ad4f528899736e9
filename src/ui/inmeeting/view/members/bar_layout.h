// What the bars under the member panel's lists do alike.
#pragma once

#include <optional>
#include <string_view>

#include "contract/host_control.h"
#include "framework/variant.h"
#include "hv/menu.h"

namespace members_bar {

// A docked panel is narrow: its bar centres its buttons and hides the spacer beside them. A panel
// in a window of its own keeps them at the right, clear of the window's corner.
void SetDocked(IHVFrame* stub, bool docked);

// Opens a bar's menu under its button "moreCtrlButton", or above it where the monitor has no room
// below, as every menu of the client is placed: an offset by the menu's width or margin from the
// button's rectangle would leave it off the monitor at the panel's bottom edge.
void PopupAtMoreButton(IHVMenu* menu, IHVFrame* bar);

// The number that a chosen menu item carries as its name; none for another name.
std::optional<int> ChosenNumber(IZRData* choice);

// A separator row stands for an entry that says kIsSeparator, and carries this name.
inline constexpr wchar_t kSeparatorName[] = L"separator";
bool IsSeparator(IHVMenuItem* item);
bool IsSeparator(const framework::Variant& entry);

// The context that a bar attaches its model with: it says which bar it is.
framework::Variant WithBar(framework::Variant context, contract::host_control::Bar bar);

}  // namespace members_bar
