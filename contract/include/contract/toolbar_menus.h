#pragma once

#include "contract/model_id.h"

// What the menus of the toolbar's arrows share. Each opening has a model of its own, which must
// have published its rows by the time that the view attaches.
namespace contract::toolbar_menu {

enum class MenuType {
  kBottom = 0,
  kTop = 1,
  kEmbedded = 2,  // A submenu of the more menu.
};

inline constexpr char kMenuType[] = "menu_type";
inline constexpr char kSelectedId[] = "selected_tab_id";  // The kId of the row that was chosen.
// A request for the audio selection page: {kShow: bool, kSelectedId}.
inline constexpr char kShow[] = "show";

// A row is {kRowType, kText, kId, kChecked: bool}. One of another type is left out.
inline constexpr char kRowType[] = "item_type";
inline constexpr char kText[] = "text";
inline constexpr char kId[] = "id";
inline constexpr char kChecked[] = "is_check";
// A title's type, of each menu's own enum.
inline constexpr char kTitleType[] = "title_type";
inline constexpr char kTitle[] = "title";
inline constexpr char kContent[] = "content";
inline constexpr char kButton[] = "button";
inline constexpr char kSeparator[] = "split";

}  // namespace contract::toolbar_menu

// The menus of sharing, recording and the whiteboard. A row may also have kTextColor: "#RRGGBB",
// and a title toolbar_menu::kTitleType: kTitleWithIcon and kToolTips.
namespace contract::toolbar_item_menu {

inline constexpr char kTextColor[] = "text_color";
inline constexpr char kToolTips[] = "tool_tips";

inline constexpr ModelId kShareModelId{91};
inline constexpr ModelId kRecordModelId{130};
inline constexpr ModelId kRecordButtonModelId{175};
inline constexpr ModelId kShareCooperationModelId{204};

// The button that a menu belongs to; kKind of its params.
enum class Kind {
  kShare = 0,
  kRecord = 1,
  kRecordButton = 2,
  kBoardCooperation = 3,  // These two have no model.
  kBoardClear = 4,
  kShareCooperation = 5,
};

inline constexpr char kKind[] = "toolbar_item_type";

// Both with {kSelectedId}.
enum class Action { kChoose = 0, kChooseCooperation = 430015 };

// Rows that come while the menu is open close it.
enum class Property {
  kRecordRows = 210009,
  kCloseRecordMenu = 210011,
  kRecordButtonRows = 210028,
  kShareRows = 230008,
  kCloseShareMenu = 230009,
  kShareCooperationRows = 430009,
};

struct Contract {
  using Action = toolbar_item_menu::Action;
  using Property = toolbar_item_menu::Property;
};

inline constexpr int kEmbeddedOption = 1;  // SetOption, for MenuType::kEmbedded.
inline constexpr int kTitleWithIcon = 1;

inline constexpr char kRecordContent[] = "content_record";  // A further type of row.

inline constexpr char kEnabled[] = "is_enable";  // Bool; true when missing.
inline constexpr char kDisabledTip[] = "tip";
inline constexpr char kHoverTips[] = "hover_tips";

// kEnabled counts only for these ids. The reason is in kDisabledTip, and in kHoverTips for the
// second.
inline constexpr int kConditionalRow = 2;
inline constexpr int kConditionalRecordRow = 0;

}  // namespace contract::toolbar_item_menu

// The menu of the arrow beside the microphone.
namespace contract::audio_connect_menu {

inline constexpr ModelId kModelId{36};

enum class Action {
  kChoose = 0,  // {kSelectedId}.
};

enum class Property {
  kRows = 120023,
  kAudioSelect = 120024,  // {toolbar_menu::kShow: bool, kSelectedId}: opens that page on that tab.
};

struct Contract {
  using Action = audio_connect_menu::Action;
  using Property = audio_connect_menu::Property;
};

// A title's toolbar_menu::kTitleType.
enum class TitleType { kMicrophone = 1, kSpeaker = 2 };

// Only rows with these ids have kEnabled, and they must.
inline constexpr char kEnabled[] = "is_enable";
inline constexpr int kConditionalRows[] = {1, 2};

}  // namespace contract::audio_connect_menu
