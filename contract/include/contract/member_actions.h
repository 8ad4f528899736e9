#pragma once

#include "contract/model_id.h"

// The buttons and menus of the member list's row under the pointer. One model serves the whole
// list: it hears whom the row shows, and answers with what may be done about them.
namespace contract::member_actions {

inline constexpr ModelId kModelId{44};

enum class Action {
  // A member's record (member_row::kUserInfo), or an invitee's entry: whom the buttons now serve.
  kSelectMember = 1,
  kFirstButton = 2,
  kSecondButton = 3,
  kChooseMenuEntry = 4,        // Int32: the entry's index in kMenuEntries.
  kRename = 5,                 // String: the name confirmed in the rename dialog.
  kChooseRightClickEntry = 6,  // Int32: the entry's index in kRightClickEntries.
};

enum class Property {
  kButtons = 180071,            // The keys of the three buttons below.
  kMenuEntries = 180072,        // Array of strings: the menu of the "more" button.
  kRenameDialog = 180075,       // Command, a string: the name to edit.
  kReportPage = 180076,         // Command: the report keys below.
  kRightClickEntries = 180077,  // Array of strings: the menu of a right click. Empty shows none.
};

inline constexpr char kFirstButtonHidden[] = "first_button_hidden";  // Bool.
inline constexpr char kSecondButtonHidden[] = "second_button_hidden";
inline constexpr char kMoreButtonHidden[] = "more_button_hidden";
inline constexpr char kFirstButtonText[] = "first_button_text";
inline constexpr char kSecondButtonText[] = "second_button_text";
inline constexpr char kMoreButtonText[] = "more_button_text";

inline constexpr char kReportUrl[] = "report_violation_url";
inline constexpr char kReportTitle[] = "title";
inline constexpr char kCookieKey[] = "cookie_key";
inline constexpr char kCookieValue[] = "cookie_value";
inline constexpr char kReportDomain[] = "report_violation_domain";
inline constexpr char kReportWidth[] = "width";  // Int32: of the page, in logical pixels.
inline constexpr char kReportHeight[] = "height";

struct Contract {
  using Action = member_actions::Action;
  using Property = member_actions::Property;
};

}  // namespace contract::member_actions
