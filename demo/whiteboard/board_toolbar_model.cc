/*
 * Serves a board's tool buttons: the view's actions change the board or its brushes, and the
 * board's change events publish the new state back. Choosing a drawing tool sets the board's
 * current tool and sends the pop-up its lists; what the user picks there goes through ChangeBrush
 * to the brush of whichever tool is current. Undo, redo and clear are finished here, while the
 * other items end in ChooseOther, where a derived toolbar adds its part.
 */
#include "demo/whiteboard/board_toolbar_model.h"

#include <cstdio>

#include "contract/toolbar_menus.h"
#include "demo/core/text.h"

namespace demo {
namespace {

using namespace contract::whiteboard::toolbar;
namespace wb = contract::whiteboard;
namespace menu = contract::toolbar_menu;

// Draw styles as the view numbers them; the brush itself keeps only a bool.
constexpr int kOutline = 1;
constexpr int kFilled = 2;

Variant DescribeClearRows() {
  auto rows = Variant::Array();
  const std::pair<Board::ClearKind, const char*> kinds[] = {
      {Board::ClearKind::kAll, "IDS_DEMO_WHITEBOARD_CLEAR_ALL"},
      {Board::ClearKind::kMine, "IDS_DEMO_WHITEBOARD_CLEAR_MINE"},
      {Board::ClearKind::kOthers, "IDS_DEMO_WHITEBOARD_CLEAR_OTHERS"}};
  for (const auto& [kind, text] : kinds) {
    // The id is the ClearKind's number, the enum that the clear action reads back from kClearType.
    rows.Append(Variant::Object({{menu::kRowType, menu::kButton},
                                 {menu::kText, Text(text)},
                                 {menu::kId, static_cast<int>(kind)}}));
  }
  return rows;
}

std::string HexOf(xvisor::Color color) {
  // Room for '#', six digits and the closing null. The mask drops alpha, so six digits are enough:
  // 0xFF00AAFF gives "#00AAFF".
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(color & 0xFFFFFF));
  return text;
}

// The lists of the brush-state pop-up, with the brush's own values marked.
Variant DescribeBrush(const Brush& brush) {
  auto colors = Variant::Array();
  for (const xvisor::Color color : kBrushColors) {
    colors.Append(Variant::Object({{kColorHex, HexOf(color)},
                                   {wb::kColorInt, static_cast<int>(color & 0xFFFFFF)},
                                   {kSelected, (color & 0xFFFFFF) == (brush.color & 0xFFFFFF)}}));
  }
  auto thicknesses = Variant::Array();
  for (const int thickness : kBrushThicknesses) {
    thicknesses.Append(
        Variant::Object({{kThickness, thickness}, {kSelected, thickness == brush.thickness}}));
  }
  auto shapes = Variant::Array();
  for (const Shape shape : kBrushShapes) {
    shapes.Append(Variant::Object(
        {{kShapeType, static_cast<int>(shape)}, {kSelected, shape == brush.shape}}));
  }
  auto styles = Variant::Array();
  for (const int style : {kOutline, kFilled}) {
    // Comparing two bools marks exactly one style: for an unfilled brush, kOutline gives false ==
    // false and is selected, while kFilled gives true == false and is not.
    styles.Append(
        Variant::Object({{kDrawStyle, style}, {kSelected, (style == kFilled) == brush.filled}}));
  }
  auto font_sizes = Variant::Array();
  for (const int size : kBrushFontSizes) {
    font_sizes.Append(
        Variant::Object({{wb::kFontSize, size}, {kSelected, size == brush.font_size}}));
  }
  return Variant::Object({{kColorList, colors},
                          {kThicknessList, thicknesses},
                          {kShapeList, shapes},
                          {kDrawStyleList, styles},
                          {kFontSizeList, font_sizes}});
}

}  // namespace

// The tools are held as a span and not copied, so the caller's array must outlive the model.
BoardToolbarModel::BoardToolbarModel(Board& board, std::span<const BoardTool> tools)
    : board_(board), tools_(tools) {
  On(Action::kItem, &BoardToolbarModel::Choose);
  On(Action::kClear, [this](const Variant& clear) {
    board_.Clear(clear.GetEnum<Board::ClearKind>(kClearType), me());
  });
  On(Action::kColor, [this](const Variant& pick) {
    ChangeBrush([&](Brush& brush) {
      // DescribeBrush sends colors without alpha, so full alpha is put back here: 0x00FF8800 is
      // stored as 0xFFFF8800.
      brush.color = 0xFF000000 | static_cast<xvisor::Color>(pick.GetInt32(wb::kColorInt));
    });
  });
  On(Action::kThickness, [this](const Variant& pick) {
    ChangeBrush([&](Brush& brush) { brush.thickness = pick.GetInt32(kThickness); });
  });
  On(Action::kShape, [this](const Variant& pick) {
    ChangeBrush([&](Brush& brush) { brush.shape = pick.GetEnum<Shape>(kShapeType); });
  });
  On(Action::kDrawStyle, [this](const Variant& pick) {
    ChangeBrush([&](Brush& brush) { brush.filled = pick.GetInt32(kDrawStyle) == kFilled; });
  });
  On(Action::kFontSize, [this](const Variant& pick) {
    ChangeBrush([&](Brush& brush) { brush.font_size = pick.GetInt32(wb::kFontSize); });
  });
  On(Action::kBrushStateClosed, [this] { HideBrush(); });
  Watch(board_.history_changed, &BoardToolbarModel::PublishHistory);
  // PublishSelection is virtual, so a derived toolbar's override runs when the pen changes.
  Watch(board_.my_tool.changed, &BoardToolbarModel::PublishSelection);
}

// Gives the attached view the full state: first the items, then the selection and history that
// refer to them.
void BoardToolbarModel::OnAttach() {
  auto items = Variant::Array();
  for (const BoardTool& tool : tools_) {
    items.Append(Variant::Object({{kId, static_cast<int>(tool.item)}, {kTitle, Text(tool.title)}}));
  }
  Publish(Property::kItems, std::move(items));
  PublishSelection();
  PublishHistory();
}

void BoardToolbarModel::Choose(const Variant& choice) {
  const Item item = choice.GetEnum<Item>(kId);
  // Undo and redo leave the brush pop-up open. Any other item closes it first, and a drawing tool
  // then opens it again with its own brush.
  if (item != Item::kUndo && item != Item::kRedo) HideBrush();
  switch (item) {
    case Item::kBrush:
      ChooseDrawingTool(PenTool::kPen);
      break;
    case Item::kHighlighter:
      ChooseDrawingTool(PenTool::kHighlighter);
      break;
    case Item::kText:
      ChooseDrawingTool(PenTool::kText);
      break;
    case Item::kShape:
      ChooseDrawingTool(PenTool::kShape);
      break;
    case Item::kEraser:
      board_.my_tool.Set(PenTool::kEraser);
      break;
    case Item::kUndo:
      return board_.Undo(me());
    case Item::kRedo:
      return board_.Redo(me());
    case Item::kClear:
      // The menu's closing reports the button again, which then opens nothing.
      if (std::exchange(clear_menu_open_, !clear_menu_open_)) return;
      // Reached only when the flag has just turned from false to true. The button's next report
      // turns it back and sends nothing.
      return SendCommand(Property::kClearMenu,
                         Variant::Object({{kShow, true}, {kClearTypeList, DescribeClearRows()}}));
    default:
      break;
  }
  ChooseOther(item);
}

// A drawing tool opens its brush above its button.
void BoardToolbarModel::ChooseDrawingTool(PenTool tool) {
  // The tool is set before the pop-up opens, because ChangeBrush edits the brush of the board's
  // current tool.
  board_.my_tool.Set(tool);
  Variant state = DescribeBrush(board_.brush(tool));
  state.Set(kShow, true);
  state.Set(kCurrentItemId, static_cast<int>(tool));
  brush_shown_ = true;
  SendCommand(Property::kBrushState, state);
}

// Clears the flag as it reads it, so a second call in a row sends nothing.
void BoardToolbarModel::HideBrush() {
  if (!std::exchange(brush_shown_, false)) return;
  SendCommand(Property::kBrushState, Variant::Object({{kShow, false}}));
}

// The PenTool's number is used as an item id, here and in ChooseDrawingTool, so the two enums must
// keep equal numbers for the same tool.
void BoardToolbarModel::PublishSelection() { Select(static_cast<int>(*board_.my_tool)); }

// Marks `chosen` and unmarks every other tool.
void BoardToolbarModel::Select(int chosen) {
  // Each message names the chosen tool and one other: with ten tools listed, nine messages go out.
  // A `chosen` that is not in the list unmarks them all.
  for (const BoardTool& tool : tools_) {
    const int id = static_cast<int>(tool.item);
    if (id == chosen) continue;
    Publish(Property::kSelection,
            Variant::Object({{kSelectedItemId, chosen}, {kUnselectedItemId, id}}));
  }
}

// Both answers concern the user's own steps, so they may differ between members of the same board.
void BoardToolbarModel::PublishHistory() {
  Publish(Property::kUndoEnabled, board_.CanUndo(me()));
  Publish(Property::kRedoEnabled, board_.CanRedo(me()));
}

}  // namespace demo
