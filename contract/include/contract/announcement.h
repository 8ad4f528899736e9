#pragma once

#include "contract/model_id.h"

// The bar with an announcement at the top of the home page. The model drives it by states alone.
namespace contract::announcement {

inline constexpr ModelId kModelId{144};

enum class Action {
  kOpenLink = 0,  // The run that was clicked, with all its keys. Only a run that has kScheme.
  kClose = 1,     // The bar stays until the model enters kHidden.
};

enum class State {
  kShown = 0,  // kIcon, kBackgroundColor, kClosable and kContent, without which the bar hides.
  kHidden = 1,
};

struct Contract {
  using Action = announcement::Action;
  using State = announcement::State;
};

inline constexpr char kIcon[] = "icon_path";                    // One of those below, or none.
inline constexpr char kBackgroundColor[] = "background_color";  // "#RRGGBB"; white by default.
inline constexpr char kClosable[] = "enable_close";             // Bool.
inline constexpr char kContent[] = "content";                   // Array of runs.

// A run of the text.
inline constexpr char kText[] = "text";
inline constexpr char kFontColor[] = "font_color";  // "#RRGGBB"; white by default.
inline constexpr char kScheme[] = "scheme";         // Makes it a link.

inline constexpr char kAnnouncementIcon[] = "icon_announcement";
inline constexpr char kErrorIcon[] = "icon_tips_error_info";
inline constexpr char kReminderIcon[] = "icon_tips_reminder_info";

}  // namespace contract::announcement
