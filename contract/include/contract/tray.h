#pragma once

#include "contract/model_id.h"
#include "contract/pages.h"

// The icon in the notification area, contract::page::kTray, and its menu, page::kTrayMenu.
//
// The icon's page is shown once at start-up and stays until the process ends. The view only shows
// what kUiData says and reports the pointer; the model decides what each click opens.
namespace contract::tray {

inline constexpr ModelId kModelId{197};

enum class Action {
  kLeftClick = 860019,
  kRightClick = 860020,    // Object: kCursorX and kCursorY, in screen pixels.
  kPointerMoved = 860021,  // Object: kPointerX and kPointerY. Only while no desktop tips are open.
  kPointerLeft = 860022,
  kTaskbarCreated = 860023,  // The shell came back; the model answers with kUiData again.
};

enum class Property {
  kUiData = 860009,  // Object: UiData.
};

struct Contract {
  using Action = tray::Action;
  using Property = tray::Property;
};

enum class UiData {
  kVisible = 860011,  // Bool: whether the icon is in the notification area.
  kTip = 860012,      // String: at most 127 characters are shown.
};

// The keys of kRightClick, which are those that the menu's "show" reads.
enum class Cursor { kX = 860025, kY = 860026 };

inline constexpr char kPointerX[] = "cursor_x";
inline constexpr char kPointerY[] = "cursor_y";

}  // namespace contract::tray

// The menu over the icon. "show" takes tray::Cursor and pops the menu up there; the position is
// read only when the page's view is made, so the model closes the page after kClosed.
namespace contract::tray_menu {

inline constexpr ModelId kModelId{198};

enum class Action {
  kChosen = 870030,  // Integer: the Entry::kId of the row.
  kClosed = 870031,
};

enum class Property {
  kEntries = 870009,      // Array of Entry, for the next "show".
  kCheckUpdate = 870010,  // Any value: the update page starts a check.
  kRedDot = 870011,       // Entry with kId and kRedDot, for the open menu.
};

struct Contract {
  using Action = tray_menu::Action;
  using Property = tray_menu::Property;
};

enum class Entry {
  kId = 870013,      // Integer: names the row, and chooses its icon (EntryId).
  kText = 870014,    // String.
  kKind = 870015,    // EntryKind; rows of other kinds are left out.
  kRedDot = 870016,  // Bool.
};

enum class EntryKind { kSeparator = 1, kItem = 2 };

// The ids that have an icon. A model may use others.
enum class EntryId { kJoin = 1, kQuickMeeting = 2, kSchedule = 3, kQuit = 4, kEndMeeting = 5 };

}  // namespace contract::tray_menu
