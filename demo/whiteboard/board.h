// The meeting's whiteboard: who shares it and what everybody has drawn on it. Points are kept in
// units of the board's width, so that a board of any size shows the same drawing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "basalt/timer.h"
#include "demo/core/signals.h"
#include "demo/meeting/observable.h"
#include "xvisor/types.h"

namespace demo {

struct Stroke {
  std::string member_id;
  xvisor::Color color = 0;
  float width = 0;  // In units of the board's width.
  std::vector<xvisor::PointF> points;
};

class Board {
 public:
  Board();

  // The board is shown in every member's client while somebody shares it.
  Observable<std::string> sharer;  // A member's id; empty while nobody shares the board.

  void Open(std::string member_id);
  void Close();
  bool open() const { return !sharer->empty(); }

  // Answers the stroke's index. A stroke grows point by point, as its member draws it.
  size_t BeginStroke(std::string member_id, xvisor::Color color, float width, xvisor::PointF at);
  void ExtendStroke(size_t index, xvisor::PointF to);
  void Clear();

  const std::vector<Stroke>& strokes() const { return strokes_; }

  Signal<size_t> stroke_grew;  // Its last segment is new.
  Signal<> cleared;

  // For the other members: one of them draws a few lines while the board is open.
  void SetMembersDraw(bool draw);

 private:
  void DrawAsMember();

  std::vector<Stroke> strokes_;
  Connection phase_connection_;
  bool members_draw_ = true;
  basalt::Timer member_pen_;
  size_t member_stroke_ = 0;
  int member_step_ = 0;
};

}  // namespace demo
