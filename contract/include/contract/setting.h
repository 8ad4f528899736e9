#pragma once

#include "contract/model_id.h"

// The settings window: a bar of tabs beside the page of the chosen one. The page (page::kSetting)
// takes "show" and "domodal" with {kSelectedTabId, kSelectedTabFromMenu, param::kParentFrame,
// kParentView ("domodal" only)}; every other key is handed to the chosen tab's page.
namespace contract::setting {

inline constexpr ModelId kModelId{58};

enum class Action {
  kSelectTab = 0,                 // {kType}: a click on a tab, or Up and Down on the bar.
  kVirtualBackgroundClicked = 1,  // {kFromWhere}: just before the kSelectTab of that click.
};

enum class Property {
  // Array of tab objects: the tabs it names are shown, in the state given; the others hide.
  kTabs = 80103,
  kClose = 80106,  // Any: the window closes, as by its close box.
  kTitle = 80108,  // String: the window's title.
};

struct Contract {
  using Action = setting::Action;
  using Property = setting::Property;
};

// The tabs, in the order of the bar. The lab has no page.
enum class Tab {
  kMeeting = 0,
  kVideo = 1,
  kAudio = 2,
  kRecord = 3,
  kLab = 4,
  kVirtualBackground = 5,
  kAccount = 6,
  kNetworkDetect = 7,
  kQuality = 8,
  kProxy = 9,
  kAbout = 10,
};
inline constexpr int kTabCount = 11;

// A tab object.
inline constexpr char kType[] = "type";  // Integer: a Tab.
inline constexpr char kName[] = "name";  // String: the tab's label.
inline constexpr char kSelected[] = "selected";
inline constexpr char kRedDotPath[] = "red_dot_path";  // String: the badge's path; none when empty.
// Read for Tab::kVirtualBackground only.
inline constexpr char kIsShow[] = "is_show";
inline constexpr char kIsSupport[] = "is_support";  // Bool: the tab can be chosen.
inline constexpr char kNeedToolTips[] = "need_tool_tips";
inline constexpr char kToolTips[] = "tool_tips";
inline constexpr char kShowNewHint[] = "show_new_hint";

inline constexpr char kFromWhere[] = "from_where";  // "1" when opened from a menu, else "0".
inline constexpr char kFromMenu[] = "1";
inline constexpr char kNotFromMenu[] = "0";

// The show params.
inline constexpr char kSelectedTabId[] = "selected_tab_id";  // Integer: a Tab; 0 when absent.
inline constexpr char kSelectedTabFromMenu[] = "selected_tab_from_menu";  // Present: from a menu.
// Pointer to a std::weak_ptr<AppBaseView> that lives through the call: the view whose window
// owns the modal window. Without it, or when that view has gone, the window has no owner.
inline constexpr char kParentView[] = "parent_view";

// The view event that the window sends the chosen tab's page with the show params.
enum class PageEvent { kShowParams = 1000 };

}  // namespace contract::setting

// The general tab: a list of options, most of them switches, with the interface language.
namespace contract::setting_meeting {

inline constexpr ModelId kModelId{60};

enum class Action {
  // {kId} for a switch, the model knowing its new state; {kId: kLanguageRow, kType: the
  // language's}; {kId: kRadioRow, kSelectedType}.
  kChange = 0,
};

enum class Property {
  kRestartRequired = 80150,  // Bool: true quits for a restart, in which the change takes hold.
  kItems = 80151,            // Array of row objects, in the order shown.
  kLanguage = 80152,         // String: the language to start in from now on.
};

struct Contract {
  using Action = setting_meeting::Action;
  using Property = setting_meeting::Property;
};

// The rows that are not plain switches.
inline constexpr int kLanguageRow = 6;
inline constexpr int kRadioRow = 13;
inline constexpr int kWideSwitchRow = 14;

// A row object.
inline constexpr char kId[] = "id";
inline constexpr char kName[] = "name";
inline constexpr char kDesc[] = "desc";
inline constexpr char kChecked[] = "checked";
inline constexpr char kEnable[] = "enable";  // True when absent.
// Of the radio row: the option chosen.
inline constexpr char kSelectedType[] = "selected_type";  // Integer.
// Of the language and radio rows: the options, each {kTitle, kType}, a language's also kChecked
// when it is the one in use. A language's type is its code, a string; a radio option's an integer.
inline constexpr char kList[] = "list";
inline constexpr char kTitle[] = "title";
inline constexpr char kType[] = "type";

}  // namespace contract::setting_meeting
