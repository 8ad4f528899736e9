#pragma once

#include "contract/model_id.h"

// The settings of the user's personal meeting room: its password, who may join, the watermark,
// the switches on entry and the appointed hosts. The view validates nothing; the model says
// which characters a password may not hold and whether Save is accepted. The host box beside it
// has the model of contract::schedule_search.
namespace contract::personal_meeting_setting {

inline constexpr ModelId kModelId{115};

enum class Action {
  kSave = 1,           // The settings: kLoginUsersOnly to kAllowEnterBeforeHostSwitch, in order.
  kSwitchChanged = 2,  // {kSwitchId: 0 (the waiting room), kChecked}. Taken as "set".
  kIdCopied = 4,       // No argument: the room's id is on the clipboard.
  kHostSearchFocused = 6,  // No argument: the host box's edit has gained the keyboard.
  kHostList = 7,  // {kMemberList, kSelectMemberType: 1, kSelectMemberMode: 0}, before kSave.
  kChangeId = 8,  // No argument: the id's change button.
  kEditWorkplaceHosts = 10,  // {kUserType: 1}: open Lattix's host editor on the hosts picked.
  kWorkplaceHostList = 11,   // {kAppointedHostList}: the list that the host editor handed back.
  kSessionFailed = 12,       // Integer: why there is no session with Lattix.
  kPickFailed = 39,          // 64-bit integer: the code of the picker's error.
  kWatermarkPage = 13,    // {kWatermark, kWatermarkType, kFromWhere}: choose the watermark's type.
  kWatermarkSwitch = 14,  // Bool: the watermark switch's new state. Taken as "set".
};

enum class Property {
  kMeeting = 80171,   // {kPersonalMeetingId, kPassword, kMeetingCodeType, kBeautifulCodeTips}.
  kTexts = 80172,     // The window's texts, kMembershipType and kIsShowMembershipLimit.
  kSwitches = 80173,  // {kPasswordSwitch, kLoginUsersOnly, kScreenWaterType, ...}.
  kWatermarkShown = 80174,     // Bool: the watermark switch is offered.
  kPasswordPattern = 80177,    // {kPattern}: what a password may not hold, as a regular expression.
  kHostFrameShown = 80178,     // Bool: the host box is offered.
  kWorkplaceHostMode = 80179,  // Bool: the hosts are picked in Lattix, and shown as avatars.
  kAppointedHosts = 80182,     // {kAppointedHostList}: the hosts that the room has.
  kHostTexts = 80184,          // The host box's texts: kInternalSearchHostTitle to kInfoText.
  kWatermarkTypeShown = 80188,  // Bool: the watermark type's button is offered.
};

struct Contract {
  using Action = personal_meeting_setting::Action;
  using Property = personal_meeting_setting::Property;
};

// The page's own commands, beside "show" and "close".
inline constexpr char kCloseWindow[] = "close_window";
inline constexpr char kUpdateWatermark[] = "update_watermark";  // {kWatermarkType}.

// kMeeting.
inline constexpr char kPersonalMeetingId[] = "personal_meeting_id";
inline constexpr char kPassword[] = "password";
inline constexpr char kMeetingCodeType[] = "meeting_code_type";  // 1: a chosen, limited code.
inline constexpr char kBeautifulCodeTips[] = "beautiful_code_tips";
inline constexpr int kLimitedCodeType = 1;

// kTexts.
inline constexpr char kMainTitle[] = "main_title";
inline constexpr char kPersonalMeetingIdTitle[] = "personal_meeting_id_title";
inline constexpr char kPasswordTitle[] = "password_title";
inline constexpr char kPasswordErrorText[] = "password_error_text";
inline constexpr char kSettingTitle[] = "setting_title";
inline constexpr char kModifiedTipText[] = "context_modified_tip_text";
inline constexpr char kMembershipLimitText[] = "text_membership_limit";
inline constexpr char kButtonApply[] = "button_apply";
inline constexpr char kPasswordText[] = "password_text";
inline constexpr char kWaitingRoomText[] = "allow_auto_enter_waiting_room_text";
inline constexpr char kEnterBeforeHostText[] = "allow_enter_before_host_text";
inline constexpr char kJoinMuteText[] = "member_join_mute_text";
inline constexpr char kWatermarkText[] = "watermark_text";
inline constexpr char kWatermarkButtonText[] = "text_button_watermark";
inline constexpr char kMembershipAllText[] = "text_membership_type_all";
inline constexpr char kMembershipInternalText[] = "text_membership_type_internal";
inline constexpr char kPasswordTip[] = "password_tip";        // The edit's placeholder.
inline constexpr char kMembershipType[] = "membership_type";  // 0, 1 or 2, as kLoginUsersOnly.
inline constexpr char kIsShowMembershipLimit[] = "is_show_membership_limit";
inline constexpr char kChangeIdTitle[] = "change_personal_meeting_id_title";

// Who may join: kLoginUsersOnly and kMembershipType.
enum class Membership { kEverybody = 0, kSignedIn = 1, kOrganisation = 2 };

// kSave and kSwitches.
inline constexpr char kLoginUsersOnly[] = "login_users_only";  // Integer, one of Membership.
inline constexpr char kPasswordSwitch[] = "password_switch";
inline constexpr char kWatermarkSwitch[] = "watermark_switch";
inline constexpr char kWatermarkType[] = "watermark_type";
inline constexpr char kJoinMuteSwitch[] = "member_join_mute_switch";
inline constexpr char kWaitingRoomSwitch[] = "allow_auto_enter_waiting_room_switch";
inline constexpr char kEnterBeforeHostSwitch[] = "allow_enter_before_host_switch";
inline constexpr char kScreenWaterType[] = "pmi_screen_water_type";
inline constexpr char kScreenWaterTypeSupported[] = "pmi_is_support_screen_water_type";

// kSwitchChanged.
inline constexpr char kSwitchId[] = "switch_id";
inline constexpr char kChecked[] = "checked";
inline constexpr int kWaitingRoomSwitchId = 0;

// kHostList and kAppointedHosts. From Lattix's picker the members are {kOpenUserId, kName}, with
// kWorkplacePickMode. The members are the host box's, contract::schedule_search.
inline constexpr char kSelectMemberType[] = "select_member_type";
inline constexpr char kSelectMemberMode[] = "select_member_mode";
inline constexpr int kHostMemberType = 1;
inline constexpr int kInternalSearchMode = 0;
inline constexpr int kWorkplacePickMode = 1;
inline constexpr int kMostHostAvatars = 7;  // The rest stand behind "HostHasMore".
inline constexpr char kAppointedHostList[] = "appointed_host_list";

// kWatermarkPage.
inline constexpr char kWatermark[] = "watermark";
inline constexpr char kFromWhere[] = "from_where";  // This page's scheme.

// kPasswordPattern.
inline constexpr char kPattern[] = "pattern";

// kHostTexts.
inline constexpr char kInternalSearchHostTitle[] = "internal_search_host_title";
inline constexpr char kHostMemberHint[] = "text_host_member_hint";
inline constexpr char kNewVisible[] = "new_visible";
inline constexpr char kInfoText[] = "info_text";
inline constexpr char kInviteListVisibility[] = "invite_list_visibility";  // The underline.
inline constexpr char kInviteCountsOverLimit[] = "invite_counts_over_limit";
inline constexpr char kInviteLimitCountText[] = "invite_limit_count_text";
inline constexpr char kExternalInviteTitleTextHost[] = "external_invite_title_text_host";
inline constexpr char kInviteUnderLineColor[] = "invite_under_line_color";  // Integer, ARGB.
inline constexpr char kTitleForExternalHost[] = "title_for_external_host";

// kEditWorkplaceHosts.
inline constexpr char kUserType[] = "user_type";  // schedule_search::UserType::kHost.

}  // namespace contract::personal_meeting_setting
