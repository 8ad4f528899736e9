#pragma once

#include <span>

#include "contract/whiteboard.h"
#include "demo/core/model.h"
#include "demo/meeting/meeting.h"
#include "demo/whiteboard/board.h"

namespace demo {

// A tool button as a toolbar's model lists it.
struct BoardTool {
  contract::whiteboard::toolbar::Item item;
  const char* title;
};

// The user's own tools on a board: it lists them, switches the pen and its brush, undoes and
// redoes the user's own steps and serves the clear menu. The surfaces add the items of their own.
class BoardToolbarModel : public ModelOf<contract::whiteboard::toolbar::Contract> {
 public:
  BoardToolbarModel(Board& board, std::span<const BoardTool> tools);

 protected:
  using Item = contract::whiteboard::toolbar::Item;

  void OnAttach() override;
  // An item that this class does not serve.
  virtual void ChooseOther(Item /*item*/) {}
  void Select(int chosen);
  virtual void PublishSelection();

  Board& board() { return board_; }
  const std::string& me() const { return meeting_.roster.me().id; }

 private:
  void Choose(const Variant& choice);
  void ChooseDrawingTool(PenTool tool);
  void HideBrush();
  template <typename Change>
  void ChangeBrush(Change change) {
    Brush brush = board_.brush(*board_.my_tool);
    change(brush);
    board_.SetBrush(*board_.my_tool, brush);
  }
  void PublishHistory();

  Meeting& meeting_ = World::Get<Meeting>();
  Board& board_;
  const std::span<const BoardTool> tools_;
  bool clear_menu_open_ = false;
  bool brush_shown_ = false;
};

}  // namespace demo
