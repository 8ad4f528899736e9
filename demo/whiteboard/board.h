// The meeting's whiteboard: who shares it and what everybody has drawn on it. Points are kept in
// units of the board's width, so that a board of any size shows the same drawing.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "basalt/timer.h"
#include "demo/core/signals.h"
#include "demo/meeting/observable.h"
#include "xvisor/types.h"

namespace demo {

// What a stroke is when it is not a free line or a text.
enum class Shape { kNone = 0, kRectangle = 1, kEllipse = 2, kLine = 3 };

struct Stroke {
  uint64_t id = 0;
  std::string member_id;
  xvisor::Color color = 0;
  float width = 0;  // In units of the board's width.
  std::vector<xvisor::PointF> points;
  std::wstring text;  // A text item: its first point is its top left, its width its font size.
  Shape shape = Shape::kNone;  // A shape's two points are its corners, or a line's ends.
  bool filled = false;
};

// The tools of the user's own pen, by the toolbar's item ids.
enum class PenTool { kPen = 5, kHighlighter = 6, kText = 7, kShape = 8, kEraser = 10 };

// How a tool of the user's draws. Lengths are logical pixels.
struct Brush {
  xvisor::Color color = 0;
  int thickness = 0;
  Shape shape = Shape::kRectangle;
  bool filled = false;
  int font_size = 24;
};

// What the brush-state pop-up offers.
inline constexpr xvisor::Color kBrushColors[] = {0xFF1F2A44, 0xFFFF3C33, 0xFFFF801A, 0xFFFFD000,
                                                 0xFF1DB954, 0xFF006FFF, 0xFF8A4FFF, 0xFF939699};
inline constexpr int kBrushThicknesses[] = {2, 4, 8, 16};
inline constexpr Shape kBrushShapes[] = {Shape::kRectangle, Shape::kEllipse, Shape::kLine};
inline constexpr int kBrushFontSizes[] = {16, 24, 36};

// The line around a shape, closed for a rectangle and an ellipse; the points of any other stroke.
std::vector<xvisor::PointF> OutlineOf(const Stroke& stroke);

class Board {
 public:
  enum class ClearKind { kAll = 1, kMine = 2, kOthers = 3 };

  Board();

  // The board is shown in every member's client while somebody shares it.
  Observable<std::string> sharer;  // A member's id; empty while nobody shares the board.
  Observable<PenTool> my_tool{PenTool::kPen};
  // The brush of each of the user's tools; it changes by SetBrush alone.
  const Brush& brush(PenTool tool) const;
  void SetBrush(PenTool tool, const Brush& brush);
  Signal<> brush_changed;

  void Open(std::string member_id);
  void Close();
  // Closes it and takes away all that is drawn, with every member's history.
  void Reset();
  bool open() const { return !sharer->empty(); }

  // A stroke grows point by point, as its member draws it.
  uint64_t BeginStroke(std::string member_id, xvisor::Color color, float width, xvisor::PointF at);
  void ExtendStroke(uint64_t id, xvisor::PointF to);
  // A shape is drawn from one corner, and its other corner follows the pointer.
  uint64_t BeginShape(std::string member_id, const Brush& brush, float width, xvisor::PointF at);
  void MoveShapeEnd(uint64_t id, xvisor::PointF to);
  void AddText(std::string member_id, xvisor::Color color, float size, xvisor::PointF at,
               std::wstring text);
  // Takes away the strokes that pass within `radius` of `at`.
  void EraseAt(const std::string& member_id, xvisor::PointF at, float radius);
  void Clear(ClearKind kind, const std::string& member_id);

  // What a member did last, strokes and erasing, is undone and redone for that member alone.
  void Undo(const std::string& member_id);
  void Redo(const std::string& member_id);
  bool CanUndo(const std::string& member_id) const;
  bool CanRedo(const std::string& member_id) const;

  const std::vector<Stroke>& strokes() const { return strokes_; }

  // The size in pixels of the user's own board, which the text boxes are placed on.
  int my_board_width = 0;
  int my_board_height = 0;

  Signal<size_t> stroke_grew;  // By its index; its last segment is new.
  Signal<> redrawn;            // Strokes went or came back.
  Signal<> history_changed;

  // For the other members: one of them draws a wave while the board is open.
  void SetMembersDraw(bool draw);

 private:
  // Strokes that a member added or took away. An added stroke is kept as it began until it is
  // undone.
  struct Step {
    bool added = false;
    std::vector<Stroke> strokes;
  };
  struct History {
    std::vector<Step> done;
    std::vector<Step> undone;
  };

  void Record(const std::string& member_id, Step step);
  void Apply(Step& step, bool forward);
  void Remove(const std::vector<Stroke>& strokes);
  void DrawAsMember();
  Stroke* Find(uint64_t id);

  std::vector<Stroke> strokes_;
  std::map<PenTool, Brush> brushes_;
  std::map<std::string, History> histories_;
  uint64_t next_id_ = 1;
  Connection phase_connection_;
  bool members_draw_ = true;
  basalt::Timer member_pen_;
  uint64_t member_stroke_ = 0;
  int member_step_ = 0;
};

// The text boxes of every board share one model: what the user writes goes on the board whose
// text tool opened the box.
struct TextBoxTarget {
  Board& (*board)() = nullptr;
};

}  // namespace demo
