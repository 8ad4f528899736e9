#pragma once

#include <string_view>

#include "contract/navigator.h"
#include "framework/variant.h"

// Requests to the UI that need no view, so that plain objects can make them too.
namespace demo {

void PushPage(std::string_view scheme, framework::Variant params = {},
              contract::navigator::PushAction action = contract::navigator::PushAction::kNone);

// With the user's browser, or the Explorer.
void OpenUrl(std::string_view url);
// Selects `file` in the folder, unless it is empty.
void ShowInFolder(std::string_view folder, std::string_view file = {});

}  // namespace demo
