#pragma once

#include <memory>
#include <optional>

#include "contract/whiteboard.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting.h"
#include "demo/whiteboard/board.h"
#include "xvisor/canvas.h"

namespace demo {

// For BoardModel: `&BoardOf<AnnotationBoard>`.
template <class Surface>
Board& BoardOf() {
  return World::Get<Surface>();
}

// Draws a board into the pixels that its view lends, a segment at a time as strokes grow, and the
// whole of it after the view's bitmap was made anew; turns the user's pointer into strokes. The
// whiteboard window, the annotation overlay and the co-editing board each have one, over a board
// of their own.
class BoardModel : public ModelOf<contract::whiteboard::Contract> {
 public:
  // The world's board, which `board` finds each time: it may be replaced by a new world.
  using BoardOfWorld = Board& (*)();
  BoardModel(BoardOfWorld board, xvisor::Color paper);

 protected:
  void OnDetach() override;

  Board& board() { return board_; }
  Meeting& meeting() { return meeting_; }
  const std::string& me() const { return meeting_.roster.me().id; }

 private:
  void PublishTool();
  void PublishTextStyle();
  void TakeBitmap(const Variant& bitmap);
  void OnPointer(const Variant& event);

  xvisor::PointF ToBoard(int x, int y) const;
  float ToBoardLength(float logical) const;
  xvisor::PointF ToPixels(xvisor::PointF point) const;
  float WidthOf(const Stroke& stroke) const;

  void DrawGrowth(size_t index);
  void Redraw();

  Meeting& meeting_ = World::Get<Meeting>();
  const BoardOfWorld board_of_world_;
  Board& board_;
  const xvisor::Color paper_;
  std::unique_ptr<xvisor::Canvas> canvas_;
  std::optional<uint64_t> own_stroke_;
  bool erasing_ = false;
  float scale_ = 1;
};

}  // namespace demo
