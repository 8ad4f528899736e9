/*
 * Plays a pen stroke on the board through the pointer, and builds the values that a toolbar's
 * model publishes and receives.
 */
#include "whiteboard/board_drawing.h"

namespace test {

namespace tb = contract::whiteboard::toolbar;

void DrawOnBoard(Driver& user, POINT from, POINT to) {
  const RECT board = user.Find("whiteboardFrame")->GetScreenRect();
  user.MoveTo({board.left + from.x, board.top + from.y});
  user.MouseDown();
  for (int step = 1; step <= 8; ++step) {
    // Multiplies before dividing, so whole numbers lose little and step 8 lands exactly on the
    // end: from 100 to 300, step 3 is at 175.
    user.MoveTo({board.left + from.x + (to.x - from.x) * step / 8,
                 board.top + from.y + (to.y - from.y) * step / 8});
  }
  user.MouseUp();
}

framework::Variant ToolbarItems(std::initializer_list<tb::Item> items) {
  auto list = framework::Variant::Array();
  for (const tb::Item item : items) {
    list.Append(
        framework::Variant::Object({{tb::kId, static_cast<int>(item)}, {tb::kTitle, "Tool"}}));
  }
  return list;
}

framework::Variant ItemClicked(tb::Item item) {
  return framework::Variant::Object({{tb::kId, static_cast<int>(item)}});
}

}  // namespace test
