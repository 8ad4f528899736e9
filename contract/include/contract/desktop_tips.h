#pragma once

#include "contract/model_id.h"

// The card that appears while the pointer rests on the tray icon: contract::page::kDesktopTips.
//
// "show" sends kShowRequested. The window appears when the model publishes kTip; before it does, it
// sends kPlacementNeeded, which the model answers with kWindowRect.
namespace contract::desktop_tips {

inline constexpr ModelId kModelId{194};

// All of these go through DoAction.
enum class Action {
  kSwitchChanged = 520037,  // Bool: true when the check box is not ticked.
  kOpenDetails = 520038,    // The details button or the picture was clicked.
  kShowRequested = 520039,  // The params of "show", with kImageWidth and kImageHeight.
  kClose = 520040,
  kPreviousPage = 520041,
  kNextPage = 520042,
  kPointerInside = 520043,    // Bool.
  kPlacementNeeded = 520045,  // Object: Placement.
};

enum class Property {
  kTip = 520009,         // Object: Tip.
  kWindowRect = 520010,  // Object: Edge.
};

struct Contract {
  using Action = desktop_tips::Action;
  using Property = desktop_tips::Property;
};

enum class TipType { kPicture = 1, kText = 3 };

enum class Tip {
  kType = 520012,  // TipType.
  kTitle = 520013,
  kSubject = 520014,
  kContent = 520015,
  kDetailsText = 520016,
  kPicturePath = 520017,
  kPageText = 520018,
  kHasSwitch = 520019,        // Bool.
  kHasPageBar = 520020,       // Bool.
  kHasPreviousPage = 520021,  // Bool.
  kHasNextPage = 520022,      // Bool.
  kKeepPictureSize = 520023,  // Bool: otherwise the picture is scaled to kTipWidth.
};

// In logical pixels, with the shadow.
enum class Edge { kLeft = 520027, kRight = 520028, kTop = 520029, kBottom = 520030 };

// In device pixels, with the shadow.
enum class Placement {
  kCursorX = 520047,
  kCursorY = 520048,
  kWorkAreaLeft = 520049,
  kWorkAreaRight = 520050,
  kWorkAreaTop = 520051,
  kWorkAreaBottom = 520052,
  kWindowWidth = 520053,
  kWindowHeight = 520054,
  kScreenHeight = 520055,
};

// In logical pixels.
inline constexpr int kTipWidth = 320;
inline constexpr int kShadowWidth = 7;

// The params of "show", all optional.
inline constexpr char kCursorX[] = "cursor_x";
inline constexpr char kCursorY[] = "cursor_y";
inline constexpr char kImagePath[] = "image_path";

// Of the picture at kImagePath; 0 when there is none.
inline constexpr char kImageWidth[] = "image_width";
inline constexpr char kImageHeight[] = "image_height";

}  // namespace contract::desktop_tips
