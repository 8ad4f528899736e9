#pragma once

#include "contract/model_id.h"

// The drawing surfaces: the whiteboard window, the annotation overlay and the co-editing board.
// Their models draw; the view lends each one the pixels of a bitmap the size of its board, hands
// it the pointer's input and paints the bitmap when told. Geometry is in physical pixels.
namespace contract::whiteboard {

inline constexpr ModelId kModelId{84};                     // The whiteboard window's board.
inline constexpr ModelId kToolbarModelId{86};              // The whiteboard window's toolbar.
inline constexpr ModelId kTextModelId{177};                // The text boxes of every board.
inline constexpr ModelId kAnnotationModelId{81};           // The overlay over a shared screen.
inline constexpr ModelId kAnnotationToolbarModelId{85};    // Its toolbar.
inline constexpr ModelId kCooperationModelId{134};         // The co-editing board over the video.
inline constexpr ModelId kCooperationToolbarModelId{135};  // Its toolbar.

enum class Action {
  // {kData: pointer to the first row, kWidth, kHeight, kRowBytes, kScale: the DPI scale}: top-down
  // rows of premultiplied 0xAARRGGBB, which the model may draw into until the next announcement.
  kBitmapCreated = 0,
  kBitmapResized = 1,  // As kBitmapCreated, after the board's size changed.
  // {kEventType, kCx, kCy, kIsTouch: bool, left out for the laser pointer}.
  kPointer = 2,
  kDoubleClick = 10,   // {kX, kY}: with the tool kToolTypeShape.
  kTick = 15,          // Every 100 ms while the board is active.
  kBoardChanged = 16,  // The co-editing board only: its bitmap or its tool changed.
  kLaserIcon = 17,     // {kIconName}: answered with Property::kLaserIconPath.
  kWindowState = 18,   // The whiteboard window only: {kIsRestore: true} or {kIsIconic: true}.
  // The overlay only: {kAddWindowId} once its window is up, {kRemoveWindowId} as it goes; the
  // handles as unsigned numbers, for the share to leave out of what it sends.
  kOverlayWindow = 100,
  kOverlayMissing = 101,  // The overlay only: it has no window, so annotating ends.
};

enum class Property {
  // The model drew into the bitmap: optionally {kX, kY, kWidth, kHeight}, the part that changed,
  // else all of it.
  kContentChanged = 270009,
  kCursor = 270010,        // {kToolType, kFileName: a cursor file}.
  kToolSwitched = 270013,  // {kToolTypeId}: may close the text box.
  kTextStyle = 270014,     // {kIsInit (optional), kFontSize (optional), kColorInt (optional)}.
  kToolType = 270015,      // {kType}: the tool now in use.
  // {kWidth, kHeight, kText, kX, kY (double), kFontColor, kFontSize (double)}: reopen a text item.
  kSelectText = 270017,
  kFontScale = 270019,       // The co-editing board only: {kFontScale: double}.
  kRefreshRequest = 270020,  // The co-editing board only: answered with Action::kBoardChanged.
  kLaserIconPath = 270023,   // {kIconPath}: only the first is kept.

  // The overlay only.
  kOverlayInput = 270011,  // Bool: the overlay takes the pointer; else it passes it on.
  // {kLeft, kTop, kRight, kBottom: screen pixels, kCover (optional): false when another window
  // covers the shared one, kIsRestore (optional)}: the shared area.
  kOverlayRect = 270012,
  kRestack = 270016,        // Any: put the overlay and its toolbar back below the share's bar.
  kRestackAgain = 270021,   // As kRestack.
  kOverlayIconic = 270022,  // {kIsIconic}.

  // The co-editing board only.
  kCooperationInput = 490009,  // Bool: the board takes the pointer; else the video below does.
  // {kBoardWidth, kBoardHeight, kBoardLeft, kBoardTop: numbers}: where the board lies, in the
  // meeting window's frame; a position of 0 or below, or a size of 0 or below, takes the big
  // video tile's.
  kCooperationRect = 490010,
};

struct Contract {
  using Action = whiteboard::Action;
  using Property = whiteboard::Property;
};

// Which surface a board is.
enum class BoardKind { kWindow = 0, kAnnotation = 1, kCooperation = 2 };

// Tools that the boards treat apart; the model numbers the others.
inline constexpr int kToolTypeNone = 0;  // The window shows the arrow.
inline constexpr int kToolTypePen = 1;
inline constexpr int kToolTypeSelect = 2;  // Keeps a reopened text item open.
inline constexpr int kToolTypeLaser = 4;
inline constexpr int kToolTypeShape = 5;  // Its double click is reported.
inline constexpr int kToolTypeText = 7;
// The tools whose strokes come from the touch messages while a finger or a pen hides the cursor.
inline constexpr int kTouchDrawingToolTypes[] = {1, 2, 3, 6};

inline constexpr char kData[] = "data";
inline constexpr char kWidth[] = "width";
inline constexpr char kHeight[] = "height";
inline constexpr char kRowBytes[] = "rowbytes";
inline constexpr char kScale[] = "scale";

inline constexpr char kEventType[] = "event_type";
inline constexpr char kCx[] = "cx";
inline constexpr char kCy[] = "cy";
inline constexpr char kIsTouch[] = "is_touch";
inline constexpr char kLeftDown[] = "lbutton_down";
inline constexpr char kMove[] = "move";
inline constexpr char kLeftUp[] = "lbutton_up";
inline constexpr char kDoubleClickEvent[] = "lbutton_dbl";
inline constexpr char kUpdatePosition[] = "updatepos";

inline constexpr char kX[] = "x";
inline constexpr char kY[] = "y";
inline constexpr char kToolType[] = "tool_type";
inline constexpr char kFileName[] = "file_name";
inline constexpr char kToolTypeId[] = "tool_type_id";
inline constexpr char kIsInit[] = "is_init";
inline constexpr char kFontSize[] = "font_size";
inline constexpr char kColorInt[] = "color_int";
inline constexpr char kType[] = "type";
inline constexpr char kText[] = "text";
inline constexpr char kFontColor[] = "font_color";
inline constexpr char kFontScale[] = "font_scale";
inline constexpr char kIconPath[] = "icon_path";
inline constexpr char kIconName[] = "icon_name";
inline constexpr char kLaserIconName[] = "Cursor_Laser_Pointer.ico";
inline constexpr char kIsRestore[] = "is_restore";
inline constexpr char kIsIconic[] = "is_iconic";

// The overlay's page (page::kAnnotation): "show" takes {kOverlayType, kSharedWindow for
// kFollowsWindow, kToolbarWindow for kStandsAlone}, the handles as unsigned numbers.
inline constexpr char kOverlayType[] = "type";
inline constexpr char kSharedWindow[] = "window_id";
inline constexpr char kToolbarWindow[] = "toolbar_wnd";
enum class OverlayType { kFollowsWindow = 1, kStandsAlone = 2 };
inline constexpr char kAddWindowId[] = "add_window_id";
inline constexpr char kRemoveWindowId[] = "remove_window_id";
inline constexpr char kLeft[] = "left";
inline constexpr char kTop[] = "top";
inline constexpr char kRight[] = "right";
inline constexpr char kBottom[] = "bottom";
inline constexpr char kCover[] = "cover";
inline constexpr char kHidden[] = "hidden";

// The co-editing board's rectangle: integer keys, as its back end sends them.
inline constexpr int kBoardWidth = 490013;
inline constexpr int kBoardHeight = 490014;
inline constexpr int kBoardLeft = 490015;
inline constexpr int kBoardTop = 490016;

// The text-box page (page::kWhiteboardText): its commands, queries and answer.
inline constexpr char kAddEdit[] = "add_edit";        // {kParentFrame, kX, kY, kType, kFontScale}.
inline constexpr char kSelectEdit[] = "select_edit";  // Property::kSelectText's, with the frame.
inline constexpr char kRelease[] = "release";
inline constexpr char kEditAssign[] = "edit_assign";
inline constexpr char kRequestFocus[] = "request_focus";
inline constexpr char kUpdateTextSize[] = "update_text_size";    // {kFontSize}.
inline constexpr char kUpdateTextColor[] = "update_text_color";  // {kFontColor}.
inline constexpr char kIsSuccess[] = "is_success";               // Bool: the answer of each query.

// The text boxes of every board (kTextModelId). The box reports through DoAction.
namespace text {

enum class Action {
  kNewText = 7,       // {kX, kY, kDrawingText}: the whole text of a new box.
  kReleased = 8,      // No argument: the box was closed.
  kItemLines = 9,     // Array of {kText: one line as shown, kX, kY}: the text of a reopened item.
  kSizeChanged = 14,  // No argument: the font size of a reopened item changed.
};

enum class Property {
  kBoxSize = 270018,  // {kWidth, kHeight}: each taken only when positive.
};

struct Contract {
  using Action = text::Action;
  using Property = text::Property;
};

inline constexpr char kDrawingText[] = "DrawingText";

}  // namespace text

// The toolbar of the whiteboard window (kToolbarModelId), and those of the other boards.
namespace toolbar {

enum class Action {
  kNotify = 0,  // No argument.
  kItem = 2,    // {kId}: a tool button was clicked, or a menu closed.
  kColor = 3,   // {kColorInt}.
  kThickness = 4,
  kSave = 6,   // {kFileName}: the whiteboard window's, to be written by the model.
  kSaved = 7,  // {kFileName}: the screen image was written there.
  kBrushStateClosed = 8,
  kSaveFailed = 9,   // False.
  kClear = 10,       // {kClearType}: a row of the clear menu.
  kShape = 11,       // {kShapeType}.
  kDrawStyle = 12,   // {kDrawStyle}.
  kFontSize = 13,    // {kFontSize}.
  kShiftState = 16,  // {kShiftDown}.
};

enum class Property {
  kItems = 270029,          // Array of {kId, kTitle}: the buttons to show; kClose shows close.
  kBrushState = 270031,     // {kShow, kCurrentItemId, ...}: the brush-state pop-up.
  kToolbarHidden = 270032,  // {kToolbarHidden}.
  kSelection = 270033,      // {kSelectedItemId, kUnselectedItemId}.
  kUndoEnabled = 270034,    // Bool.
  kRedoEnabled = 270035,    // Bool.
  kSaveImage = 270036,      // {kDefaultName, kTitle}: ask where to save the board.
  kClearMenu = 270038,      // {kShow, kClearTypeList}: rows of the menu at the clear button.
  kBrushOptions = 270041,   // {kDrawStyleEnabled, kThicknessEnabled}.
  // {kFileName, kSaved: bool}: the whiteboard window's model answers Action::kSave with it, inside
  // the action. A picture that was not written leaves the save dialog open, saying so.
  kSaveResult = 270042,
};

struct Contract {
  using Action = toolbar::Action;
  using Property = toolbar::Property;
};

// The tool buttons, by the ids that clicks, lists and selections speak.
enum class Item {
  kChoice = 2,
  kLaser = 3,
  kBrush = 5,
  kHighlighter = 6,
  kText = 7,
  kShape = 8,
  kEraser = 10,
  kUndo = 11,
  kRedo = 12,
  kSave = 14,
  kClear = 15,
  kMouse = 16,
  kClose = 17,
  kCooperation = 18,
};

inline constexpr char kId[] = "id";
inline constexpr char kTitle[] = "title";
inline constexpr char kShow[] = "show";
inline constexpr char kCurrentItemId[] = "cur_toolbar_item_id";
inline constexpr char kToolbarHidden[] = "toolbar_hidden";
inline constexpr char kSelectedItemId[] = "selected_item_id";
inline constexpr char kUnselectedItemId[] = "unselected_item_id";
inline constexpr char kDefaultName[] = "default_name";
inline constexpr char kClearTypeList[] = "clear_type_list";
inline constexpr char kClearType[] = "clear_type";
inline constexpr char kDrawStyleEnabled[] = "draw_style_enable";
inline constexpr char kThicknessEnabled[] = "thickness_enable";
inline constexpr char kThickness[] = "thickness";
inline constexpr char kShapeType[] = "shape_type";
inline constexpr char kDrawStyle[] = "drawstyle";
inline constexpr char kShiftDown[] = "shift_down";
inline constexpr char kSaved[] = "saved";

// The brush state of kBrushState: five lists (kColorInt and kFontSize are the board's keys) of
// entries, each marked kSelected or not.
inline constexpr char kColorList[] = "color_list";          // {kColorHex, kColorInt, kSelected}.
inline constexpr char kShapeList[] = "shape_list";          // {kShapeType, kSelected}.
inline constexpr char kDrawStyleList[] = "drawstyle_list";  // {kDrawStyle, kSelected}.
inline constexpr char kThicknessList[] = "thickness_list";  // {kThickness, kSelected}.
inline constexpr char kFontSizeList[] = "font_size_list";   // {kFontSize, kSelected}.
inline constexpr char kColorHex[] = "color_hex";            // "#RRGGBB".
inline constexpr char kSelected[] = "selected";
// Of the pop-up's build params: it opens above the highlighter, and lies further left.
inline constexpr char kIsHighLight[] = "is_high_light";

}  // namespace toolbar

}  // namespace contract::whiteboard
