#pragma once

#include "contract/model_id.h"

// The four large buttons of the home page.
namespace contract::home_navigation {

inline constexpr ModelId kModelId{15};

enum class Action {
  kJoin = 1,
  kQuickMeeting = 2,
  kSchedule = 3,  // From the schedule menu: kIsPrivate, true.
  kShare = 4,
};

enum class Property {
  // Command: kSchemeUrl is page::kJoin, page::kSchedule or page::kInMeeting; the last comes with
  // kNickname and kAppendParam.
  kOpenPage = 340102,
  kError = 340103,          // Command: kParam, whose kErrorMessage is shown as a toast.
  kButtonsHidden = 340104,  // kQuickMenuHidden, kScheduleMenuHidden.
  kShareButton = 340106,    // kVisibility; optional kTitle. It also spaces the buttons.
};

struct Contract {
  using Action = home_navigation::Action;
  using Property = home_navigation::Property;
};

inline constexpr char kIsPrivate[] = "is_private";
inline constexpr char kSchemeUrl[] = "scheme_url";
inline constexpr char kNickname[] = "nickname";
inline constexpr char kAppendParam[] = "append_param";  // kMeetingItem, kJoinFrom.
inline constexpr char kMeetingItem[] = "meeting_item";
inline constexpr char kJoinFrom[] = "join_from";
inline constexpr char kParam[] = "param";
inline constexpr char kErrorMessage[] = "error_msg";
// Bool. Counts when the panel is next activated, and then for good.
inline constexpr char kQuickMenuHidden[] = "home_pmi_btn_hidden";
inline constexpr char kScheduleMenuHidden[] = "private_meeting_hidden";  // Bool.
inline constexpr char kVisibility[] = "visibility";                      // Bool.
inline constexpr char kTitle[] = "title";

}  // namespace contract::home_navigation
