#pragma once

#include "contract/model_id.h"

// The options of the next quick meeting, under the arrow of home's "Meet now" button.
namespace contract::quick_meeting_setting {

inline constexpr ModelId kModelId{116};

inline constexpr char kCloseWindowCommand[] = "close_window";  // The same as "close".
inline constexpr char kSubWindowQuery[] = "get_sub_window";    // Pointer: the menu's IHVWin, lent.

enum class Action {
  kSetSwitches = 2,  // The three keys of Property::kSwitches.
  kPersonalIdCopied = 4,
  kCopyInvitation = 5,
  kEditPersonalMeeting = 6,
  kShowing = 7,
};

enum class Property {
  kPersonalMeeting = 80194,  // kPersonalId, kCodeType and kLimitText.
  kSwitches = 80195,         // Bools: kVideoOn, kUsePersonalId and kInternal.
  kTexts = 80196,            // The labels and tips below, and the bool kInternalShown.
  kOpenPage = 80197,         // kSchemeUrl; kAppendParam holds kSelfInfo and kMeetingItem.
};

struct Contract {
  using Action = quick_meeting_setting::Action;
  using Property = quick_meeting_setting::Property;
};

inline constexpr char kPersonalId[] = "personal_meeting_id";
inline constexpr char kCodeType[] = "meeting_code_type";
inline constexpr int kLimitedCodeType = 1;
inline constexpr char kLimitText[] = "beautiful_code_tips";

inline constexpr char kVideoOn[] = "enable_video";
inline constexpr char kUsePersonalId[] = "enable_personal_meeting_id";
inline constexpr char kInternal[] = "enable_internal_meeting";

inline constexpr char kVideoText[] = "video_text";
inline constexpr char kPersonalIdText[] = "personal_meeting_id_text";
inline constexpr char kInternalText[] = "internal_meeting_text";
inline constexpr char kPersonalIdTip[] = "personal_meeting_id_tip_text";
inline constexpr char kInternalTip[] = "internal_meeting_info";
inline constexpr char kInternalShown[] = "internal_meeting_visibility";
inline constexpr char kCopyIdText[] = "copy_personal_meeting_id_text";
inline constexpr char kCopyInvitationText[] = "copy_invitation_text";
inline constexpr char kEditText[] = "modify_personal_meeting_id_text";

inline constexpr char kSchemeUrl[] = "scheme_url";
inline constexpr char kAppendParam[] = "append_param";
inline constexpr char kSelfInfo[] = "self_info";  // Holds kNickname.
inline constexpr char kMeetingItem[] = "meeting_item";
inline constexpr char kNickname[] = "nickname";

}  // namespace contract::quick_meeting_setting
