#pragma once

#include <cstdint>

#include "contract/model_id.h"

// The virtual-background tab of the settings window: a preview of the user's camera, a grid of
// backgrounds to apply, add and delete, a mirror switch and a green screen (chroma key) whose
// colour the user picks in the preview. The preview's own model is render_view's.
namespace contract::setting_virtual_background {

inline constexpr ModelId kModelId{104};

enum class Action {
  kAddFile = 0,      // {kPath, kFileSize, kIndex}: a file chosen in the open dialog.
  kApply = 1,        // A background object; of a picture or video also with kFileSize.
  kDelete = 2,       // A background object: its delete button was clicked.
  kAddClicked = 3,   // The add tile's background object: open the dialog (Property::kOpenFile).
  kMirror = 4,       // {kSwitchEnable}: the user toggled the mirror switch.
  kExposure = 5,     // Array of tile indices that the user has had in view for a second.
  kTipsHover = 6,    // {kHoverFlag, kFromIcon}: the pointer entered or left the info icon or tips.
  kChromaKey = 7,    // {kSwitchEnable}: the green screen switch changed.
  kColorPicked = 8,  // {kFrameWidth, kFrameHeight, kPointX, kPointY, kRenderMode}; a DoAction.
  kPickColor = 9,    // {kSelectColorStart}: picking began, or was cancelled.
  kResetColor = 10,  // No argument.
};

enum class Property {
  kStreamId = 80081,         // String: the camera stream of the preview; empty for none.
  kBackgrounds = 80084,      // Array of background objects, in the grid's order.
  kOpenFile = 80086,         // {kTitleText, kLastDir, kEnableVideo, kEnablePic}: shows the dialog.
  kChromaKeyTexts = 80087,   // Object of the green screen's texts, below.
  kMirror = 80088,           // Bool: the mirror switch.
  kThumbnail = 80089,        // {kPath, kThumb}: a video background's first picture.
  kChromaKeyOn = 80094,      // Bool: the green screen switch.
  kChromaKeyTips = 80095,    // Bool: shows or hides the tips bubble over the info icon.
  kChromaKeyShown = 80096,   // Bool: the green screen switch and its info icon.
  kColorPanelShown = 80097,  // Bool: the colour picker and reset.
};

struct Contract {
  using Action = setting_virtual_background::Action;
  using Property = setting_virtual_background::Property;
};

// A background's kind, for its tile.
enum class TileType {
  kText = 0,      // A label on a plain tile, as "None".
  kLabelled = 1,  // A picture with a label, as "Blur".
  kBundled = 2,   // Pictures and videos of the client: 2, 3, 6 and 7.
  kBundledVideo = 3,
  kOwn = 4,  // The user's own, which can be deleted: 4 and 5.
  kOwnVideo = 5,
  kThemed = 6,
  kThemedVideo = 7,
  kAdd = 8,   // The add tile.
  kLogo = 9,  // A logo that can be deleted.
};

// A background object.
inline constexpr char kType[] = "type";  // TileType.
inline constexpr char kPath[] = "path";  // UTF-8: its file; names it for kThumbnail.
inline constexpr char kLogo[] =
    "logo";  // UTF-8: a picture for kLogo, and for a video without kThumb.
inline constexpr char kIsVideo[] = "is_video";
// {kBmp: pointer to width * height * 3 bytes R, G, B, row after row, kWidth, kHeight}.
inline constexpr char kThumb[] = "thumb";
inline constexpr char kBmp[] = "bmp";
inline constexpr char kWidth[] = "width";
inline constexpr char kHeight[] = "height";
inline constexpr char kIsSelected[] = "is_selected";
inline constexpr char kIsNew[] = "is_new";
inline constexpr char kText[] = "text";  // The label of kText and kLabelled; the add tile's text.
inline constexpr char kTooltips[] = "tooltips";
inline constexpr char kDelTooltips[] = "del_tooltips";
inline constexpr char kTheme[] = "theme";
inline constexpr char kIndex[] = "index";  // Integer: its place in the list, written by the grid.
inline constexpr char kFileSize[] = "file_size";  // Unsigned 64-bit.

// Of kOpenFile.
inline constexpr char kTitleText[] = "title_text";
inline constexpr char kLastDir[] = "last_dir";
inline constexpr char kEnableVideo[] = "enable_video";
inline constexpr char kEnablePic[] = "enable_pic";

// Of kChromaKeyTexts.
inline constexpr char kChromaKeyTitle[] = "chroma_key_title";
inline constexpr char kChooseColorTip[] = "chroma_key_choose_color_tip";
inline constexpr char kColorPickTooltip[] = "chroma_key_color_pick_tooltip";
inline constexpr char kColorResetTooltip[] = "chroma_key_color_reset_tooltip";
inline constexpr char kTitleTips[] = "chroma_key_title_tips";
inline constexpr char kMoreTips[] = "chroma_key_title_more_tips";
inline constexpr char kMoreUrl[] = "chroma_key_title_more_url";
inline constexpr char kMoreTipsShow[] = "chroma_key_title_more_tips_show";
inline constexpr char kCursorPath[] = "chroma_key_cursor_path";

// Of the actions.
inline constexpr char kSwitchEnable[] = "switch_enable";
inline constexpr char kHoverFlag[] = "hover_flag";
inline constexpr char kFromIcon[] = "from_icon";
inline constexpr char kSelectColorStart[] = "select_color_start";
inline constexpr char kFrameWidth[] = "frame_width";
inline constexpr char kFrameHeight[] = "frame_height";
inline constexpr char kPointX[] = "point_x";
inline constexpr char kPointY[] = "point_y";
inline constexpr char kRenderMode[] = "render_mode";
inline constexpr int kPreviewRenderMode = 2;

}  // namespace contract::setting_virtual_background
