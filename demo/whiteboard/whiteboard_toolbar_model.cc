#include <cstdio>
#include <filesystem>
#include <string>

#include "contract/toolbar_menus.h"
#include "contract/whiteboard.h"
#include "demo/core/log_file.h"
#include "demo/core/model.h"
#include "demo/core/text.h"
#include "demo/meeting/meeting.h"
#include "demo/whiteboard/board.h"
#include "demo/whiteboard/board_painter.h"
#include "xvisor/texture.h"

namespace demo {
namespace {

using namespace contract::whiteboard::toolbar;
namespace wb = contract::whiteboard;
namespace menu = contract::toolbar_menu;

// A board that was never shown is saved at this size.
constexpr SIZE kSavedSize = {1280, 720};
constexpr int kOutline = 1;
constexpr int kFilled = 2;

struct Tool {
  Item item;
  const char* title;
};

constexpr Tool kTools[] = {
    {Item::kBrush, "IDS_DEMO_WHITEBOARD_PEN"},
    {Item::kHighlighter, "IDS_DEMO_WHITEBOARD_HIGHLIGHTER"},
    {Item::kText, "IDS_DEMO_WHITEBOARD_TEXT"},
    {Item::kShape, "IDS_DEMO_WHITEBOARD_SHAPE"},
    {Item::kEraser, "IDS_DEMO_WHITEBOARD_ERASER"},
    {Item::kUndo, "IDS_DEMO_WHITEBOARD_UNDO"},
    {Item::kRedo, "IDS_DEMO_WHITEBOARD_REDO"},
    {Item::kClear, "IDS_DEMO_WHITEBOARD_CLEAR"},
    {Item::kSave, "IDS_DEMO_WHITEBOARD_SAVE"},
    {Item::kClose, "IDS_DEMO_WHITEBOARD_CLOSE"},
};

Variant DescribeItems() {
  auto items = Variant::Array();
  for (const Tool& tool : kTools) {
    items.Append(Variant::Object({{kId, static_cast<int>(tool.item)}, {kTitle, Text(tool.title)}}));
  }
  return items;
}

Variant DescribeClearRows() {
  auto rows = Variant::Array();
  const std::pair<Board::ClearKind, const char*> kinds[] = {
      {Board::ClearKind::kAll, "IDS_DEMO_WHITEBOARD_CLEAR_ALL"},
      {Board::ClearKind::kMine, "IDS_DEMO_WHITEBOARD_CLEAR_MINE"},
      {Board::ClearKind::kOthers, "IDS_DEMO_WHITEBOARD_CLEAR_OTHERS"}};
  for (const auto& [kind, text] : kinds) {
    rows.Append(Variant::Object({{menu::kRowType, menu::kButton},
                                 {menu::kText, Text(text)},
                                 {menu::kId, static_cast<int>(kind)}}));
  }
  return rows;
}

std::string HexOf(xvisor::Color color) {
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

std::filesystem::path PathOf(const std::string& utf8) {
  return std::u8string(utf8.begin(), utf8.end());
}

// The user's own tools on the meeting's whiteboard.
class WhiteboardToolbarModel : public ModelOf<Contract> {
 public:
  WhiteboardToolbarModel() {
    On(Action::kItem, &WhiteboardToolbarModel::Choose);
    On(Action::kClear, [this](const Variant& clear) {
      board_.Clear(clear.GetEnum<Board::ClearKind>(kClearType), me());
    });
    On(Action::kColor, [this](const Variant& pick) {
      ChangeBrush([&](Brush& brush) {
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
    On(Action::kSave, [this](const Variant& save) { SaveBoard(save.GetStr(wb::kFileName)); });
    Watch(board_.history_changed, &WhiteboardToolbarModel::PublishHistory);
    Watch(board_.my_tool.changed, &WhiteboardToolbarModel::PublishSelection);
  }

 private:
  void OnAttach() override {
    Publish(Property::kItems, DescribeItems());
    PublishSelection();
    PublishHistory();
  }

  const std::string& me() const { return meeting_.roster.me().id; }

  void Choose(const Variant& choice) {
    const Item item = choice.GetEnum<Item>(kId);
    if (item != Item::kUndo && item != Item::kRedo) HideBrush();
    switch (item) {
      case Item::kBrush:
        return ChooseDrawingTool(PenTool::kPen);
      case Item::kHighlighter:
        return ChooseDrawingTool(PenTool::kHighlighter);
      case Item::kText:
        return ChooseDrawingTool(PenTool::kText);
      case Item::kShape:
        return ChooseDrawingTool(PenTool::kShape);
      case Item::kEraser:
        return board_.my_tool.Set(PenTool::kEraser);
      case Item::kSave:
        return SendCommand(Property::kSaveImage,
                           Variant::Object({{kDefaultName, Text("IDS_DEMO_WHITEBOARD_FILE_NAME")},
                                            {kTitle, Text("IDS_DEMO_WHITEBOARD_SAVE_TITLE")}}));
      case Item::kUndo:
        return board_.Undo(me());
      case Item::kRedo:
        return board_.Redo(me());
      case Item::kClear:
        // The menu's closing reports the button again, which then opens nothing.
        if (std::exchange(clear_menu_open_, !clear_menu_open_)) return;
        return SendCommand(Property::kClearMenu,
                           Variant::Object({{kShow, true}, {kClearTypeList, DescribeClearRows()}}));
      case Item::kClose:
        return board_.Close();
      default:
        return;
    }
  }

  void PublishSelection() {
    const int chosen = static_cast<int>(*board_.my_tool);
    for (const Tool& tool : kTools) {
      const int id = static_cast<int>(tool.item);
      if (id == chosen) continue;
      Publish(Property::kSelection,
              Variant::Object({{kSelectedItemId, chosen}, {kUnselectedItemId, id}}));
    }
  }

  // A drawing tool opens its brush above its button.
  void ChooseDrawingTool(PenTool tool) {
    board_.my_tool.Set(tool);
    Variant state = DescribeBrush(board_.brush(tool));
    state.Set(kShow, true);
    state.Set(kCurrentItemId, static_cast<int>(tool));
    brush_shown_ = true;
    SendCommand(Property::kBrushState, state);
  }

  void HideBrush() {
    if (!std::exchange(brush_shown_, false)) return;
    SendCommand(Property::kBrushState, Variant::Object({{kShow, false}}));
  }

  template <typename Change>
  void ChangeBrush(Change change) {
    Brush brush = board_.brush(*board_.my_tool);
    change(brush);
    board_.SetBrush(*board_.my_tool, brush);
  }

  // The board as the user's own client shows it.
  void SaveBoard(const std::string& file) {
    const bool shown = board_.my_board_width > 0 && board_.my_board_height > 0;
    xvisor::Canvas canvas(shown ? board_.my_board_width : kSavedSize.cx,
                          shown ? board_.my_board_height : kSavedSize.cy);
    PaintBoard(canvas, board_);
    const xvisor::TexturePtr picture = canvas.ToTexture();
    if (!picture || !xvisor::SavePng(*picture, PathOf(file))) {
      WriteLog(basalt::LogLevel::kFailure, "the whiteboard could not be saved");
    }
  }

  void PublishHistory() {
    Publish(Property::kUndoEnabled, board_.CanUndo(me()));
    Publish(Property::kRedoEnabled, board_.CanRedo(me()));
  }

  Meeting& meeting_ = World::Get<Meeting>();
  Board& board_ = World::Get<Board>();
  bool clear_menu_open_ = false;
  bool brush_shown_ = false;
};

const ModelRegistration<WhiteboardToolbarModel> kRegistration(
    contract::whiteboard::kToolbarModelId);

}  // namespace
}  // namespace demo
