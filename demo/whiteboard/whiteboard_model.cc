#include "demo/whiteboard/board_model.h"
#include "demo/whiteboard/board_painter.h"

namespace demo {
namespace {

// The meeting's whiteboard, in its window.
class WhiteboardModel : public BoardModel {
 public:
  WhiteboardModel() : BoardModel(&BoardOf<Board>, kBoardPaper) {}
};

const ModelRegistration<WhiteboardModel> kRegistration(contract::whiteboard::kModelId);

}  // namespace
}  // namespace demo
