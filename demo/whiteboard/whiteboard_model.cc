#include "demo/whiteboard/board_model.h"

namespace demo {
namespace {

constexpr xvisor::Color kPaper = 0xFFFFFFFF;

// The meeting's whiteboard, in its window.
class WhiteboardModel : public BoardModel {
 public:
  WhiteboardModel() : BoardModel(&BoardOf<Board>, kPaper) {}
};

const ModelRegistration<WhiteboardModel> kRegistration(contract::whiteboard::kModelId);

}  // namespace
}  // namespace demo
