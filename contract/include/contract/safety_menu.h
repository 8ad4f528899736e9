#pragma once

#include "contract/model_id.h"

// The menu of the toolbar's security button. Its rows are those of contract/toolbar_menus.h.
namespace contract::safety_menu {

inline constexpr ModelId kModelId{40};

enum class Action {
  kChoose = 0,  // {toolbar_menu::kSelectedId}.
};

enum class Property {
  kRows = 120092,  // An open menu keeps the rows that it has.
};

struct Contract {
  using Action = safety_menu::Action;
  using Property = safety_menu::Property;
};

// A title's toolbar_menu::kTitleType. Any other has no icon.
enum class TitleType { kMeetingControl = 1, kAuthority = 2, kRecord = 3 };

}  // namespace contract::safety_menu
