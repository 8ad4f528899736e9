#include <filesystem>
#include <string>

#include "demo/core/log_file.h"
#include "demo/whiteboard/board_painter.h"
#include "demo/whiteboard/board_toolbar_model.h"
#include "xvisor/texture.h"

namespace demo {
namespace {

namespace wb = contract::whiteboard;
using Item = wb::toolbar::Item;

// A board that was never shown is saved at this size.
constexpr SIZE kSavedSize = {1280, 720};

constexpr BoardTool kTools[] = {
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

std::filesystem::path PathOf(const std::string& utf8) {
  return std::u8string(utf8.begin(), utf8.end());
}

// The user's own tools on the meeting's whiteboard, which its model saves as a picture.
class WhiteboardToolbarModel : public BoardToolbarModel {
 public:
  WhiteboardToolbarModel() : BoardToolbarModel(World::Get<Board>(), kTools) {
    On(Action::kSave, [this](const Variant& save) { SaveBoard(save.GetStr(wb::kFileName)); });
    // The user closed the board's window: the board closes as by the Close tool, once the window
    // has finished closing, since closing the board closes the window's page too.
    On(Action::kNotify, [] { basalt::Post([] { World::Get<Board>().Close(); }); });
  }

 private:
  void ChooseOther(Item item) override {
    if (item == Item::kClose) return board().Close();
    if (item != Item::kSave) return;
    SendCommand(Property::kSaveImage,
                Variant::Object({{wb::toolbar::kDefaultName, Text("IDS_DEMO_WHITEBOARD_FILE_NAME")},
                                 {wb::toolbar::kTitle, Text("IDS_DEMO_WHITEBOARD_SAVE_TITLE")}}));
  }

  // The board as the user's own client shows it. The view hears whether it was written before the
  // action returns, and the user where it went.
  void SaveBoard(const std::string& file) {
    const Board& board = World::Get<Board>();
    const bool shown = board.my_board_width > 0 && board.my_board_height > 0;
    xvisor::Canvas canvas(shown ? board.my_board_width : kSavedSize.cx,
                          shown ? board.my_board_height : kSavedSize.cy);
    PaintBoard(canvas, board);
    const xvisor::TexturePtr picture = canvas.ToTexture();
    const bool saved = picture && xvisor::SavePng(*picture, PathOf(file));
    SendCommand(Property::kSaveResult,
                Variant::Object({{wb::kFileName, file}, {wb::toolbar::kSaved, saved}}));
    if (!saved) return WriteLog(basalt::LogLevel::kFailure, "the whiteboard could not be saved");
    Toast(Text("IDS_DEMO_WHITEBOARD_SAVED", {file}));
  }
};

const ModelRegistration<WhiteboardToolbarModel> kRegistration(
    contract::whiteboard::kToolbarModelId);

}  // namespace
}  // namespace demo
