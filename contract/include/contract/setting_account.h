#pragma once

#include "contract/pay_info.h"

// The settings' Account tab: a banner of the account's edition with an upgrade button, and a list
// of what the account comes with, each row with an optional help tip, button and unfolding
// details. Its model is of the kind of the personal center's account card (contract/pay_info.h),
// and is told apart by kFrom 1 and by action kFold.
namespace contract::setting_account {

inline constexpr ModelId kModelId = pay_info::kModelId;

enum class Action {
  kRefresh = 0,      // None: the tab is shown.
  kClick = 1,        // {kTag: kUpgradeTag or a row's kButtonTag, kFrom: 1}.
  kFold = 2,         // The row object whose fold button was clicked, its kShowDetail flipped.
  kDetailClick = 3,  // None: a detail line's title.
};

enum class Property {
  kCard = 60012,     // {kType, kUpgradeTag, kTypeName, kTypeNameColor, kDescription,
                     // kDescriptionColor, kUpgradeText, kItems}; kItems replaces the rows.
  kDetails = 60013,  // {kRowType: that of a row, kItems: its detail lines}.
};

struct Contract {
  using Action = setting_account::Action;
  using Property = setting_account::Property;
};

// kType: 0 and 1 have banners of their own.
using pay_info::AccountType;
using pay_info::kDescription;
using pay_info::kDescriptionColor;
using pay_info::kItems;
using pay_info::kType;
using pay_info::kTypeName;
using pay_info::kTypeNameColor;
using pay_info::kUpgradeTag;
using pay_info::kUpgradeText;  // Empty: no upgrade button.

// A row of kItems. The tab writes its index under kId.
inline constexpr char kRowType[] = "type";  // Int: a row is known by it.
inline constexpr char kTitle[] = "title";
inline constexpr char kTips[] = "desc";  // The help bubble's text; empty: no help icon.
inline constexpr char kContent[] = "content";
inline constexpr char kContentTips[] = "content_tips";  // The button's tool tip.
inline constexpr char kButtonTitle[] = "btn_title";     // Empty: no button.
inline constexpr char kTitleColor[] = "title_color";
inline constexpr char kContentColor[] = "content_color";
inline constexpr char kButtonColor[] = "btn_title_color";
inline constexpr char kFoldShown[] = "fold_btn_visibility";
inline constexpr char kShowDetail[] = "show_detail";
inline constexpr char kDetails[] = "details";
inline constexpr char kButtonTag[] = "btn_tag";
inline constexpr char kId[] = "id";
// A row of this type shows its content as its button.
inline constexpr int kContentButtonRow = 3;

// A detail line of kDetails: kButtonTitle (empty hides its title), kDate, kTitle, kButtonColor,
// kDateColor, kTitleColor and kFrozen.
inline constexpr char kDate[] = "date";
inline constexpr char kDateColor[] = "date_color";
inline constexpr char kFrozen[] = "freezed";

// kClick.
using pay_info::kFrom;
using pay_info::kTag;
inline constexpr int kFromSettings = 1;

}  // namespace contract::setting_account
