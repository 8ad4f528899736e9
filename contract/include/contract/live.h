#pragma once

#include "contract/model_id.h"

// The window in which the host sets up and runs a live stream of the meeting: its layout and
// members, the meeting's own viewing link and the host's own push targets. page::kLive.
namespace contract::live {

inline constexpr ModelId kModelId{78};

enum class Action {
  kStartOrStop = 0,       // No argument: the start button, whichever of the two shows.
  kConfirm = 1,           // No argument.
  kChooseMember = 3,      // Integer: the row of kMembers' kMemberList that was chosen.
  kCopied = 4,            // Bool: true for a push target's kPlayUrl, false for kLiveLink.
  kChooseSlot = 5,        // Integer: the preview slot clicked, 0 to 3.
  kAgreement = 6,         // No argument: the agreement's link.
  kRefreshMembers = 7,    // No argument.
  kAdvancedSettings = 8,  // No argument.
  kAddTarget = 9,         // {kPushId}: a new id, for the form that follows.
  kEditTarget = 10,       // {kPushId}.
  kRetryTarget = 11,      // {kPushId}.
  // {kPushId, kPushTitle, kPushUrl, kPushSecret, kPlayUrl} from the form; no argument: Back.
  kSaveTarget = 12,
  kDeleteTarget = 13,     // {kPushId}.
  kToggleOwnTarget = 14,  // No argument: the check box of the meeting's own target.
  kToggleTarget = 15,     // {kPushId}: its check box.
};

enum class Property {
  kTexts = 160009,           // The fixed texts: kPreviewTitle and the keys after it.
  kLiveLink = 160010,        // String: the meeting's viewing link.
  kCopyEnabled = 160011,     // Bool: of the link's copy button.
  kMembers = 160012,         // {kNoMemberTips, kMemberList}.
  kPreview = 160014,         // Array of at most four slots: {kVideoType, kTipsText, kTipsColor,
                             // kIsFocus}; the first is the main one.
  kStartStyle = 160015,      // Integer: StartStyle.
  kStartTitle = 160016,      // String.
  kStartEnabled = 160017,    // Bool.
  kStartLoading = 160018,    // Bool: a start or a stop is on its way.
  kConfirmTitle = 160019,    // String.
  kConfirmEnabled = 160020,  // Bool.
  kConfirmVisible = 160021,  // Bool.
  kConfirmLoading = 160022,  // Bool.
  kCustomPushAvailable = 160023,  // Bool: the host may push to targets of his own.
  kMemberTips = 160024,           // String: under the member list.
  kWindowTitle = 160025,          // String.
  // {kPushId, kPushTitle, kPushUrl, kPushSecret, kPlayUrl, each field's error text and shown
  // flag, kShowDelete: bool}: the push-target form.
  kTargetForm = 160026,
  kShowTargetForm = 160027,  // Bool: the form in place of the live page.
  kTargets = 160028,         // {kEnableAdd: bool, kAddTooltip, kTargetList: array of targets}.
  kOwnTarget = 160029,       // {kIsChecked, kIsPlayUrlHidden, kStatusVisible, kStatusText}.
};

struct Contract {
  using Action = live::Action;
  using Property = live::Property;
};

// Which of the two start buttons shows; any other value hides both.
enum class StartStyle { kBlue = 0, kRed = 1 };

// What a preview slot holds.
enum class VideoType { kNone = 0, kWaitingForMember = 1, kShare = 2, kVideo = 3 };

// In kMembers.
enum class CheckedState { kSelectable = 0, kChosenFixed = 1, kChosen = 2 };

// The fixed texts.
inline constexpr char kPreviewTitle[] = "preview_title";
inline constexpr char kAdvanceSettingTitle[] = "advance_setting_title";
inline constexpr char kLiveName[] = "meeting_live_name";
inline constexpr char kAgreementTip[] = "live_agreement_tip";
inline constexpr char kAgreementContent[] = "live_agreement_content";
inline constexpr char kTitle[] = "title";
inline constexpr char kRefreshTitle[] = "refresh_btn_title";
inline constexpr char kLiveCheckText[] = "live_check_btn_text";
inline constexpr char kDefaultLiveTitle[] = "default_live_title";
inline constexpr char kCustomLiveTitle[] = "custom_live_title";
inline constexpr char kCustomAddText[] = "custom_live_add_text";
inline constexpr char kFormTitle[] = "config_customlive_title";
inline constexpr char kFormBack[] = "config_customlive_back_title";
inline constexpr char kFormNameTitle[] = "config_customlive_name_title";
inline constexpr char kFormNameHint[] = "config_customlive_name_hint";
inline constexpr char kFormNameMaxLength[] = "config_customlive_name_max_length";  // Integer.
inline constexpr char kFormPushUrlTitle[] = "config_customlive_push_url_title";
inline constexpr char kFormPushUrlHint[] = "config_customlive_push_url_hint";
inline constexpr char kFormPushSecretTitle[] = "config_customlive_push_secret_title";
inline constexpr char kFormPushSecretHint[] = "config_customlive_push_secret_hint";
inline constexpr char kFormPlayUrlTitle[] = "config_customlive_play_url_title";
inline constexpr char kFormPlayUrlHint[] = "config_customlive_play_url_hint";
inline constexpr char kFormSave[] = "config_customlive_save_title";
inline constexpr char kFormDelete[] = "config_customlive_del_title";
inline constexpr char kSelectMemberTips[] = "preview_select_from_table_tips";

// A preview slot.
inline constexpr char kVideoType[] = "video_type";  // Integer: VideoType.
inline constexpr char kTipsText[] = "tips_text";
inline constexpr char kTipsColor[] = "tips_color";  // "#RRGGBB".
inline constexpr char kIsFocus[] = "is_focus";

// The members.
inline constexpr char kNoMemberTips[] = "tips";  // Shown in place of an empty list.
inline constexpr char kMemberList[] = "members";
inline constexpr char kNickname[] = "nickname";
// Unsigned, 3 when missing: the units at the end of kNickname that are always shown.
inline constexpr char kPostFixLength[] = "post_fix_length";
inline constexpr char kCheckedState[] = "checked_state";  // Integer: CheckedState.

// The targets: the meeting's own, and those of the list.
inline constexpr char kPushId[] = "push_id";
inline constexpr char kEnableOperate[] = "enable_operate";
inline constexpr char kTargetTitle[] = "title";
inline constexpr char kSettingText[] = "setting_text";
inline constexpr char kStatusVisible[] = "status_visible";
inline constexpr char kStatusText[] = "status_text";
inline constexpr char kErrorVisible[] = "err_visible";
inline constexpr char kErrorTooltip[] = "err_tooltip";
inline constexpr char kRetryVisible[] = "retry_visible";
inline constexpr char kRetryText[] = "retry_text";
inline constexpr char kIsChecked[] = "is_checked";
inline constexpr char kCheckText[] = "check_btn_text";
inline constexpr char kIsPlayUrlHidden[] = "is_play_url_hidden";
inline constexpr char kEnableAdd[] = "enable_custom_add";
inline constexpr char kAddTooltip[] = "custom_add_tooltip";
inline constexpr char kTargetList[] = "custom_list";

// The form, and the saved target.
inline constexpr char kPushTitle[] = "push_title";
inline constexpr char kPushUrl[] = "push_url";
inline constexpr char kPushSecret[] = "push_secret";
inline constexpr char kPlayUrl[] = "play_url";
inline constexpr char kPushTitleError[] = "push_title_error";
inline constexpr char kShowPushTitleError[] = "show_push_title_err";
inline constexpr char kPushUrlError[] = "push_url_error";
inline constexpr char kShowPushUrlError[] = "show_push_url_err";
inline constexpr char kPushSecretError[] = "push_secret_error";
inline constexpr char kShowPushSecretError[] = "show_push_sec_err";
inline constexpr char kPlayUrlError[] = "play_url_error";
inline constexpr char kShowPlayUrlError[] = "show_play_url_err";
inline constexpr char kShowDelete[] = "show_del_btn";

}  // namespace contract::live
