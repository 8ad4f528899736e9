#include "demo/whiteboard/board_toolbar_model.h"

namespace demo {
namespace {

using Item = contract::whiteboard::toolbar::Item;

constexpr BoardTool kTools[] = {
    {Item::kBrush, "IDS_DEMO_WHITEBOARD_PEN"},
    {Item::kHighlighter, "IDS_DEMO_WHITEBOARD_HIGHLIGHTER"},
    {Item::kText, "IDS_DEMO_WHITEBOARD_TEXT"},
    {Item::kEraser, "IDS_DEMO_WHITEBOARD_ERASER"},
    {Item::kUndo, "IDS_DEMO_WHITEBOARD_UNDO"},
    {Item::kRedo, "IDS_DEMO_WHITEBOARD_REDO"},
    {Item::kClear, "IDS_DEMO_WHITEBOARD_CLEAR"},
    {Item::kClose, "IDS_DEMO_WHITEBOARD_CLOSE"},
};

// The user's own tools on the meeting's whiteboard.
class WhiteboardToolbarModel : public BoardToolbarModel {
 public:
  WhiteboardToolbarModel() : BoardToolbarModel(World::Get<Board>(), kTools) {}

 private:
  void ChooseOther(Item item) override {
    if (item == Item::kClose) board().Close();
  }
};

const ModelRegistration<WhiteboardToolbarModel> kRegistration(
    contract::whiteboard::kToolbarModelId);

}  // namespace
}  // namespace demo
