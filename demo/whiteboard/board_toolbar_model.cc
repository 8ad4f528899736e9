#include "demo/whiteboard/board_toolbar_model.h"

#include "contract/toolbar_menus.h"
#include "demo/core/text.h"

namespace demo {
namespace {

using namespace contract::whiteboard::toolbar;
namespace menu = contract::toolbar_menu;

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

}  // namespace

BoardToolbarModel::BoardToolbarModel(Board& board, std::span<const BoardTool> tools)
    : board_(board), tools_(tools) {
  On(Action::kItem, &BoardToolbarModel::Choose);
  On(Action::kClear, [this](const Variant& clear) {
    board_.Clear(clear.GetEnum<Board::ClearKind>(kClearType), me());
  });
  Watch(board_.history_changed, &BoardToolbarModel::PublishHistory);
  Watch(board_.my_tool.changed, &BoardToolbarModel::PublishSelection);
}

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
  switch (item) {
    case Item::kBrush:
      board_.my_tool.Set(PenTool::kPen);
      break;
    case Item::kHighlighter:
      board_.my_tool.Set(PenTool::kHighlighter);
      break;
    case Item::kText:
      board_.my_tool.Set(PenTool::kText);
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
      return SendCommand(Property::kClearMenu,
                         Variant::Object({{kShow, true}, {kClearTypeList, DescribeClearRows()}}));
    default:
      break;
  }
  ChooseOther(item);
}

void BoardToolbarModel::PublishSelection() { Select(static_cast<int>(*board_.my_tool)); }

// Marks `chosen` and unmarks every other tool.
void BoardToolbarModel::Select(int chosen) {
  for (const BoardTool& tool : tools_) {
    const int id = static_cast<int>(tool.item);
    if (id == chosen) continue;
    Publish(Property::kSelection,
            Variant::Object({{kSelectedItemId, chosen}, {kUnselectedItemId, id}}));
  }
}

void BoardToolbarModel::PublishHistory() {
  Publish(Property::kUndoEnabled, board_.CanUndo(me()));
  Publish(Property::kRedoEnabled, board_.CanRedo(me()));
}

}  // namespace demo
