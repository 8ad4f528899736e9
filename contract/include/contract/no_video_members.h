#pragma once

#include "contract/model_id.h"

// The status bar's button for the members without video, and its menu.
namespace contract::no_video_members {

inline constexpr ModelId kModelId{152};

enum class Action {
  kButtonClicked = 0,  // Answered with Property::kOpenMenu.
  kShowMembers = 1,
  kManageMembers = 2,
  kMenuClosed = 3,  // Also after each of the two above.
};

enum class Property {
  kButton = 240060,    // kShown and kContent.
  kOpenMenu = 240061,  // Command: kShowText and kManageText, or null to keep the texts.
};

inline constexpr char kShown[] = "need_hide";  // Bool: true SHOWS the button.
inline constexpr char kContent[] = "content";
inline constexpr char kShowText[] = "show_no_video_members_text";
inline constexpr char kManageText[] = "manage_members_text";

struct Contract {
  using Action = no_video_members::Action;
  using Property = no_video_members::Property;
};

}  // namespace contract::no_video_members
