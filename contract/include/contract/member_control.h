#pragma once

#include "contract/model_id.h"

// The bar at the foot of the member panel's meeting tab: the raised-hand button, a "more" button
// whose menu the model lists when asked, and a row of buttons that the model lists.
namespace contract::member_control {

inline constexpr ModelId kModelId{43};

enum class Action {
  kMuteMic = 1,     // The microphone button, which the bar never shows.
  kHandsUp = 2,     // The raised-hand button.
  kMore = 3,        // The model answers with Property::kMoreMenu.
  kChooseMore = 4,  // kId: the index of the chosen entry in the last kMoreMenu.
  // The listed buttons send the kAction of their entry, one of these.
  kLowerAllHands = 5,
};

enum class Property {
  kMoreMenu = 180059,    // Command: an array of kTitle; pops the menu up at the more button.
  kHidden = 180061,      // Bool: hides the whole bar.
  kButtons = 180062,     // kControlButtonList: an array of kTitle, kType and kAction.
  kHandsUp = 180063,     // kText, kHidden and kLoading (bool: disabled while a request runs).
  kMoreButton = 180064,  // kText and kHidden.
};

// The look of a listed button.
enum class ButtonType {
  kPlain = 0,
  kMain = 2,
};

inline constexpr char kText[] = "text";
inline constexpr char kHidden[] = "hidden";
inline constexpr char kLoading[] = "loading";
inline constexpr char kTitle[] = "title";
inline constexpr char kControlButtonList[] = "control_button_list";
inline constexpr char kType[] = "type";      // ButtonType.
inline constexpr char kAction[] = "action";  // Action: what the button sends.
inline constexpr char kId[] = "id";

struct Contract {
  using Action = member_control::Action;
  using Property = member_control::Property;
};

}  // namespace contract::member_control
