#pragma once

#include "contract/model_id.h"

// The personal center: the card under the user's avatar on home (contract::page::kProfile, with
// the params of contract::profile_page). It shows only what kProfileInfo says, and reports every
// click; which page a click opens is the model's to decide.
namespace contract::profile {

inline constexpr ModelId kModelId{52};

enum class Action {
  kRefresh = 0,  // None: the card is about to be shown, and wants kProfileInfo.
  kUpgrade = 2,  // None.
  // The rows, by CellType; none of them carries anything unless it says.
  kPersonalInfo = 3,
  kEmail = 4,
  kUnbindRuvion = 5,  // kRuvion while the account is bound.
  kSettings = 7,
  kFeedback = 8,
  kMessages = 9,
  kAbout = 10,
  kOpenWeb = 11,  // kUrl: that of the kWeb row.
  kLogout = 12,
  kBindRuvion = 13,    // kRuvion while the account is not bound.
  kEditNickname = 14,  // The name, while kNicknameClickable, or the pen beside it.
  kCheckVersion = 16,  // The card also tells the update page to check.
  kPersonalMeetingCode = 20,
  kSwitchIdentity = 21,
  kPracticeCenter = 22,
  kCards = 24,
};

enum class Property {
  kProfileInfo = 300279,          // kHeader, kList, kPmi, kLogoutButton, kSwitchIdentityButton.
  kRuvionBinding = 300249,        // {kIsRuvionBound: bool}.
  kSwitchIdentityShown = 720010,  // Bool.
  kSwitchIdentityDot = 720014,    // Bool.
};

struct Contract {
  using Action = profile::Action;
  using Property = profile::Property;
};

// What a row of kList is, by its kCellType. Only the clickable ones report a click.
enum class CellType {
  kSeparator = 0,
  kPersonalInfo = 1,
  kEmail = 2,
  kRuvion = 3,
  kSettings = 5,
  kFeedback = 6,
  kAbout = 7,
  kHidden = 8,  // Not shown at all.
  kCheckVersion = 9,
  kWeb = 10,
  kPracticeCenter = 11,  // Its texts are the card's own.
  kMessages = 13,
  kPersonalMeetingCode = 14,  // The kPmi row.
  kDotAfterTitle = 15,        // Its red dot follows the title and ignores kRedDot.
  kCards = 17,
};

// kHeader.
inline constexpr char kHeader[] = "header";
inline constexpr char kNickname[] = "nick_name";
inline constexpr char kNicknameColor[] = "nick_name_color";  // "#RRGGBB".
inline constexpr char kNicknameClickable[] = "nick_name_can_click";
inline constexpr char kCanRename[] = "can_click";  // Bool: the pen beside the name.
inline constexpr char kPayTagShown[] = "pay_tag_visible";
inline constexpr char kPayTag[] = "pay_tag";           // A PayTag.
inline constexpr char kPayTagIcon[] = "pay_tag_icon";  // For any other tag: a picture's path.
inline constexpr char kCompanyShown[] = "corp_name_visible";
inline constexpr char kCompanyName[] = "corp_name";
inline constexpr char kCompanyColor[] = "corp_name_color";
inline constexpr char kAccountCardShown[] = "account_card_visibility";  // contract/pay_info.h.
// Bool: contract::message_center_entrance.
inline constexpr char kMessagesShown[] = "message_center_entrance_visibility";

enum class PayTag { kEnterprise = 2, kTeam = 11 };

// A row of kList, or kPmi.
inline constexpr char kList[] = "list";
inline constexpr char kPmi[] = "pmi";
inline constexpr char kCellType[] = "cell_type";
inline constexpr char kTitle[] = "title";
inline constexpr char kText[] = "text";
inline constexpr char kTextColor[] = "text_color";  // "#RRGGBB".
inline constexpr char kRedDot[] = "red_dot";
inline constexpr char kTipIcon[] = "tip_icon";  // A TipIcon.
inline constexpr char kTipIconPath[] = "tip_icon_free_img_path";
inline constexpr char kClickable[] = "can_click";
inline constexpr char kUrl[] = "url";
inline constexpr char kMeetingCodeType[] = "meeting_code_type";  // 1: a chosen code.
inline constexpr char kChosenCodeTips[] = "beautiful_code_tips";
inline constexpr int kChosenCode = 1;

enum class TipIcon { kNone = 0, kNew = 1, kPicture = 2 };

// kLogoutButton and kSwitchIdentityButton: {kTitle}; the second also {kVisible: bool}.
inline constexpr char kLogoutButton[] = "logout_btn";
inline constexpr char kSwitchIdentityButton[] = "switch_identity_btn";
inline constexpr char kVisible[] = "visible";

inline constexpr char kIsRuvionBound[] = "is_bind_ruvion";

// The queries of contract::page::kProfile and of the pages opened from it.
inline constexpr char kWindowHandleQuery[] = "get_window_handle";  // Pointer: its HWND, or null.

}  // namespace contract::profile
