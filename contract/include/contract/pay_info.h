#pragma once

#include "contract/model_id.h"

// The account card in the personal center: which kind of account the user has, what it comes
// with, the way to upgrade, and a pop-up with the plan's dated entries.
namespace contract::pay_info {

inline constexpr ModelId kModelId{66};

enum class Action {
  kRefresh = 0,      // None: the card is shown.
  kClick = 1,        // {kTag, kFrom: 0}: the upgrade button, or a row's link or button.
  kRebuilt = 2,      // {kType: 2}, after every new kCard. The settings' Account tab sends the
                     // row of its fold button here (contract/setting_account.h).
  kDetailClick = 3,  // None: an entry's button in the pop-up.
};

enum class Property {
  kCard = 60012,       // See below.
  kDetails = 60013,    // {kTitle, kTitleColor, kItems: [{kTitle, kContent, kTitleColor, kDate,
                       // kDateColor, kButtonTitle}]}.
  kCardAgain = 60014,  // As kCard.
};

struct Contract {
  using Action = pay_info::Action;
  using Property = pay_info::Property;
};

// The kinds of account, by kType.
enum class AccountType { kFree = 0, kPro = 1, kEnterprise = 2, kTeam = 11, kEnterpriseTrial = 15 };

// kCard.
inline constexpr char kType[] = "type";
inline constexpr char kTypeName[] = "type_str";
inline constexpr char kTypeNameColor[] = "type_str_color";
inline constexpr char kDescription[] = "desc";  // Free and pro accounts.
inline constexpr char kDescriptionColor[] = "desc_color";
inline constexpr char kDetailShown[] = "detail_btn_visibility";
inline constexpr char kUpgradeTag[] = "upgrade_btn_tag";
inline constexpr char kUpgradeText[] = "upgrade_btn_text";    // Empty: no upgrade button.
inline constexpr char kCompanyShown[] = "crop_name_visible";  // The other kinds.
inline constexpr char kCompanyName[] = "crop_name_text";
inline constexpr char kCompanyColor[] = "crop_name_text_color";
inline constexpr char kBadgeShown[] = "pay_tag_visible";
inline constexpr char kBadgeUrl[] = "pay_tag_icon_url";
inline constexpr char kBackgroundUrl[] = "pay_tag_backgroud_url";
inline constexpr char kItems[] = "item_list";

// A row of kItems.
inline constexpr char kTitle[] = "title";
inline constexpr char kTitleColor[] = "title_color";
inline constexpr char kContent[] = "content";
inline constexpr char kContentColor[] = "desc_color";
inline constexpr char kContentClickable[] = "content_is_clickable";
inline constexpr char kContentTips[] = "content_tips";
inline constexpr char kButtonTag[] = "btn_tag";
inline constexpr char kButtonShown[] = "fold_btn_visibility";
inline constexpr char kButtonTitle[] = "btn_title";
inline constexpr char kButtonColor[] = "btn_title_color";

// An entry of kDetails.
inline constexpr char kDate[] = "date";
inline constexpr char kDateColor[] = "date_color";

// kClick.
inline constexpr char kTag[] = "tag";
inline constexpr char kFrom[] = "from";

}  // namespace contract::pay_info
