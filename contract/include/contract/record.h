// Recording: the toolbar's button, the two indicators and the dialog of the transcoding.
#pragma once

#include "contract/model_id.h"

namespace contract::record_button {

inline constexpr ModelId kModelId{196};

enum class Action {
  kClick = 273,  // No argument, whatever the state.
};

enum class Property {
  kOpenMenu = 260,  // Any value: opens the menu of toolbar_item_menu::kRecordButtonModelId.
  kNewBadge = 261,  // Bool.
  kState = 262,     // An object of Key.
};

enum class Key {
  kState = 265,  // State.
  kText = 266,   // String.
};

// Any other value shows the button without an icon.
enum class State { kHidden = 0, kOn = 1, kPaused = 2, kOff = 3 };

struct Contract {
  using Action = record_button::Action;
  using Property = record_button::Property;
  using State = record_button::State;
};

}  // namespace contract::record_button

// The meeting window and the bar that is shown while sharing each ask for this model.
namespace contract::record_status {

inline constexpr ModelId kModelId{186};

enum class Action {
  kPauseOrResume = 740042,  // No argument.
  kStop = 740043,           // No argument.
};

enum class Property {
  kIndented = 740009,  // Bool: the meeting window's bar leaves room at its left.
  kStatus = 740010,    // An object of Key.
};

enum class Key {
  kHidden = 740015,           // Bool.
  kState = 740016,            // State.
  kText = 740017,             // String.
  kPauseShown = 740021,       // Integer: 0 hides the button.
  kStopShown = 740022,        // Integer: 0 hides the button.
  kPauseToolTip = 740023,     // String.
  kOpacity = 740025,          // Double, 0 to 1. Meeting window only.
  kSolidBackground = 740028,  // Bool. Meeting window only.
};

enum class State { kPaused = 1, kCloudStarting = 2, kCloud = 3, kLocal = 4 };

struct Contract {
  using Action = record_status::Action;
  using Property = record_status::Property;
  using State = record_status::State;
};

}  // namespace contract::record_status

// The dialog of page::kTranscodeProgress.
namespace contract::record_progress {

inline constexpr ModelId kModelId{195};

enum class Action {
  kCancel = 378,  // No argument. The dialog stays until its page is closed.
};

enum class Property {
  kTexts = 359,     // kTitle, kContent, kWindowTitle, kCancelText.
  kProgress = 360,  // kLabel, kPercent.
};

enum class Key {
  kTitle = 363,
  kContent = 364,
  kWindowTitle = 365,
  kCancelText = 366,
  kLabel = 370,
  kPercent = 371,  // Integer; the others are strings.
};

struct Contract {
  using Action = record_progress::Action;
  using Property = record_progress::Property;
};

}  // namespace contract::record_progress
