#include "contract/toolbar_menus.h"
#include "contract/whiteboard.h"
#include "demo/core/model.h"
#include "demo/core/text.h"
#include "demo/meeting/meeting.h"
#include "demo/whiteboard/board.h"

namespace demo {
namespace {

using namespace contract::whiteboard::toolbar;
namespace menu = contract::toolbar_menu;

struct Tool {
  Item item;
  const char* title;
};

constexpr Tool kTools[] = {
    {Item::kBrush, "IDS_DEMO_WHITEBOARD_PEN"},
    {Item::kHighlighter, "IDS_DEMO_WHITEBOARD_HIGHLIGHTER"},
    {Item::kText, "IDS_DEMO_WHITEBOARD_TEXT"},
    {Item::kEraser, "IDS_DEMO_WHITEBOARD_ERASER"},
    {Item::kUndo, "IDS_DEMO_WHITEBOARD_UNDO"},
    {Item::kRedo, "IDS_DEMO_WHITEBOARD_REDO"},
    {Item::kClear, "IDS_DEMO_WHITEBOARD_CLEAR"},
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

// The user's own tools on the meeting's whiteboard.
class WhiteboardToolbarModel : public ModelOf<Contract> {
 public:
  WhiteboardToolbarModel() {
    On(Action::kItem, &WhiteboardToolbarModel::Choose);
    On(Action::kClear, [this](const Variant& clear) {
      board_.Clear(clear.GetEnum<Board::ClearKind>(kClearType), me());
    });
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
    switch (choice.GetEnum<Item>(kId)) {
      case Item::kBrush:
        return board_.my_tool.Set(PenTool::kPen);
      case Item::kHighlighter:
        return board_.my_tool.Set(PenTool::kHighlighter);
      case Item::kText:
        return board_.my_tool.Set(PenTool::kText);
      case Item::kEraser:
        return board_.my_tool.Set(PenTool::kEraser);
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

  void PublishHistory() {
    Publish(Property::kUndoEnabled, board_.CanUndo(me()));
    Publish(Property::kRedoEnabled, board_.CanRedo(me()));
  }

  Meeting& meeting_ = World::Get<Meeting>();
  Board& board_ = World::Get<Board>();
  bool clear_menu_open_ = false;
};

const ModelRegistration<WhiteboardToolbarModel> kRegistration(
    contract::whiteboard::kToolbarModelId);

}  // namespace
}  // namespace demo
