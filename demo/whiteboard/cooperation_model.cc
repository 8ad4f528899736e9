#include "demo/whiteboard/annotation_boards.h"
#include "demo/whiteboard/board_model.h"

namespace demo {
namespace {

namespace wb = contract::whiteboard;

// Clear, so that the shared screen shows through where nothing is drawn.
constexpr xvisor::Color kClearPaper = 0x00000000;

// The drawing that the members share over a share in the meeting window. It covers the big video
// tile, which the board finds by itself when given no rectangle.
class CooperationModel : public BoardModel {
 public:
  CooperationModel() : BoardModel(&BoardOf<CooperationBoard>, kClearPaper) {
    Follow(cooperation_.pointer_passes.changed,
           [this] { Publish(Property::kCooperationInput, !*cooperation_.pointer_passes); });
  }

 private:
  void OnAttach() override {
    Publish(Property::kCooperationRect, Variant::Object({{wb::kBoardWidth, 0},
                                                         {wb::kBoardHeight, 0},
                                                         {wb::kBoardLeft, 0},
                                                         {wb::kBoardTop, 0}}));
  }

  CooperationBoard& cooperation_ = World::Get<CooperationBoard>();
};

const ModelRegistration<CooperationModel> kRegistration(wb::kCooperationModelId);

}  // namespace
}  // namespace demo
