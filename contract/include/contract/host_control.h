#pragma once

#include "contract/model_id.h"

// The host's bars under the member panel's two lists: mute all, unmute all and a menu of further
// commands under the meeting's list, and remove all, admit all and the waiting room's settings
// under the waiting list. Both bars have a model of this id, which each attaches with kBar.
namespace contract::host_control {

inline constexpr ModelId kModelId{106};

enum class Action {
  kMuteAll = 1,
  kUnmuteAll = 2,
  kChoose = 4,  // kId of the chosen entry of kMoreMenu.
  kRemoveAllFromWaitingRoom = 8,
  kAdmitAll = 9,
  kLimitJoining = 10,  // kType: the chosen Limit.
};

enum class Property {
  kHidden = 170025,  // Bool: hides the whole bar.
  // kMuteAllText and kUnmuteAllText.
  kMuteAllTexts = 170027,
  kMuteAllEmphasized = 170028,  // Bool: the mute-all button has the main look.
  // Array of entries: kIsSeparator, or kChecked, kTitle and kId; the entry of MenuId::kEnableable
  // also kIsEnable and kHoverTips; one entry may carry the limit submenu, with kLimitAll,
  // kLimitInternal and kSelectId.
  kMoreMenu = 170029,
  kWaitingTexts = 170032,  // kRemoveAllText and kAdmitAllText.
  kLimitChecks = 170033,   // Array of kType and kChecked.
};

// Who may join the meeting, as the limit submenu offers it.
enum class Limit {
  kEveryone = 0,
  kInternal = 2,
};

// Which bar the model serves, in the context that it is attached with.
enum class Bar {
  kMeeting = 0,
  kWaitingRoom = 1,
};

// The one entry of the more menu that may be disabled, with a tool tip that says why.
inline constexpr int kEnableableEntry = 13;

inline constexpr char kBar[] = "bar";  // Bar.

inline constexpr char kMuteAllText[] = "mute_all_text";
inline constexpr char kUnmuteAllText[] = "ummute_all_text";
inline constexpr char kRemoveAllText[] = "all_remove_from_waiting_room";
inline constexpr char kAdmitAllText[] = "all_allow_into_meeting_room";

inline constexpr char kIsSeparator[] = "is_separator";  // Bool.
inline constexpr char kChecked[] = "checked";           // Bool.
inline constexpr char kTitle[] = "title";
inline constexpr char kId[] = "id";
inline constexpr char kIsEnable[] = "is_enable";    // Bool, true when absent.
inline constexpr char kHoverTips[] = "hover_tips";  // Why the entry is disabled.
inline constexpr char kLimitAll[] = "content_membership_all";
inline constexpr char kLimitInternal[] = "content_membership_internal";
inline constexpr char kSelectId[] = "select_id";  // Limit.
inline constexpr char kType[] = "type";           // Limit.

struct Contract {
  using Action = host_control::Action;
  using Property = host_control::Property;
};

}  // namespace contract::host_control
