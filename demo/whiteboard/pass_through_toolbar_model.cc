/*
 * Toolbar for a surface that lies over shared content, where the board's pen and the surface's
 * pointer_passes flag together decide which button is marked. The base class serves the pens,
 * undo, redo and clear, then calls ChooseOther for what depends on the surface: the pointer, the
 * picture and closing. One template covers both kinds of board, each registered under its own
 * model id.
 */
#include "demo/core/log_file.h"
#include "demo/whiteboard/annotation_boards.h"
#include "demo/whiteboard/board_toolbar_model.h"

namespace demo {
namespace {

namespace wb = contract::whiteboard;
using Item = wb::toolbar::Item;

constexpr BoardTool kTools[] = {
    {Item::kMouse, "IDS_DEMO_ANNOTATION_MOUSE"},
    {Item::kBrush, "IDS_DEMO_WHITEBOARD_PEN"},
    {Item::kHighlighter, "IDS_DEMO_WHITEBOARD_HIGHLIGHTER"},
    {Item::kText, "IDS_DEMO_WHITEBOARD_TEXT"},
    {Item::kShape, "IDS_DEMO_WHITEBOARD_SHAPE"},
    {Item::kEraser, "IDS_DEMO_WHITEBOARD_ERASER"},
    {Item::kUndo, "IDS_DEMO_WHITEBOARD_UNDO"},
    {Item::kRedo, "IDS_DEMO_WHITEBOARD_REDO"},
    {Item::kClear, "IDS_DEMO_WHITEBOARD_CLEAR"},
    {Item::kSave, "IDS_DEMO_ANNOTATION_SAVE"},
    {Item::kClose, "IDS_DEMO_WHITEBOARD_CLOSE"},
};

// The tools over a shared screen, and over another's share in the meeting window. The mouse tool
// lets the pointer through to what is shared; any pen takes it back.
template <class Surface>
class PassThroughToolbarModel : public BoardToolbarModel {
 public:
  PassThroughToolbarModel() : BoardToolbarModel(World::Get<Surface>(), kTools) {
    // The base class watches the pen; the flag needs its own watch, since either can change the
    // marked button.
    Watch(surface_.pointer_passes.changed, &PassThroughToolbarModel::PublishSelection);
    On(Action::kSaved, [this](const Variant& saved) {
      Toast(Text("IDS_DEMO_WHITEBOARD_SAVED", {saved.GetStr(wb::kFileName)}));
    });
    // The save dialog has told the user already, and stays for another try.
    On(Action::kSaveFailed,
       [] { WriteLog(basalt::LogLevel::kFailure, "the share's picture failed"); });
  }

 private:
  // While the pointer passes, the mouse button is marked instead of the pen. The board keeps its
  // pen meanwhile.
  void PublishSelection() override {
    if (!*surface_.pointer_passes) return BoardToolbarModel::PublishSelection();
    Select(static_cast<int>(Item::kMouse));
  }

  void ChooseOther(Item item) override {
    switch (item) {
      case Item::kMouse:
        return surface_.pointer_passes.Set(true);
      // The base class has already set the tool, so only the pointer is left to take back.
      case Item::kBrush:
      case Item::kHighlighter:
      case Item::kText:
      case Item::kShape:
      case Item::kEraser:
        return surface_.pointer_passes.Set(false);
      case Item::kSave:
        // This only asks the view to save; the outcome comes back as kSaved or kSaveFailed.
        return SendCommand(
            Property::kSaveImage,
            Variant::Object({{wb::toolbar::kDefaultName, Text("IDS_DEMO_ANNOTATION_FILE_NAME")},
                             {wb::toolbar::kTitle, Text("IDS_DEMO_ANNOTATION_SAVE_TITLE")}}));
      case Item::kClose:
        return board().Reset();
      default:
        return;
    }
  }

  // Initialized after the base class, which is why the constructor passes World::Get and not this
  // member.
  Surface& surface_ = World::Get<Surface>();
};

const ModelRegistration<PassThroughToolbarModel<AnnotationBoard>> kAnnotationRegistration(
    wb::kAnnotationToolbarModelId);
const ModelRegistration<PassThroughToolbarModel<CooperationBoard>> kCooperationRegistration(
    wb::kCooperationToolbarModelId);

}  // namespace
}  // namespace demo
