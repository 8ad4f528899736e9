#include "contract/whiteboard.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting.h"
#include "demo/whiteboard/board.h"
#include "hv/dpi.h"

namespace demo {
namespace {

using namespace contract::whiteboard::text;
namespace wb = contract::whiteboard;

// The box's text starts inside its border and padding.
constexpr int kTextInset = 3;

// Puts what the user typed into a box on the board once the box closes.
class WhiteboardTextModel : public ModelOf<Contract> {
 public:
  WhiteboardTextModel() {
    OnDo(Action::kNewText, [this](const Variant& typed) { typed_ = typed; });
    OnDo(Action::kReleased, &WhiteboardTextModel::Commit);
  }

 private:
  void Commit() {
    const Variant typed = std::exchange(typed_, {});
    const std::wstring text = typed.GetWStr(kDrawingText);
    auto* const target = World::Get<TextBoxTarget>().board;
    Board& board = target ? target() : World::Get<Board>();
    const auto width = static_cast<float>(board.my_board_width);
    if (text.find_first_not_of(L" \r\n") == std::wstring::npos || width <= 0) return;
    const float scale = hv::dpi::GetDPIScale();
    const float inset = kTextInset * scale;
    // In the text tool's brush, as the box showed it.
    const Brush& brush = board.brush(PenTool::kText);
    const auto size = static_cast<float>(brush.font_size);
    board.AddText(World::Get<Meeting>().roster.me().id, brush.color, size * scale / width,
                  {(static_cast<float>(typed.GetInt32(wb::kX)) + inset) / width,
                   (static_cast<float>(typed.GetInt32(wb::kY)) + inset) / width},
                  text);
  }

  Variant typed_;
};

const ModelRegistration<WhiteboardTextModel> kRegistration(contract::whiteboard::kTextModelId);

}  // namespace
}  // namespace demo
