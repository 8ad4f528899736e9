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

struct Stroke {
  uint64_t id = 0;
  std::string member_id;
  xvisor::Color color = 0;
  float width = 0;  // In units of the board's width.
  std::vector<xvisor::PointF> points;
  std::wstring text;  // A text item: its first point is its top left, its width its font size.
};

// The tools of the user's own pen, by the toolbar's item ids.
enum class PenTool { kPen = 5, kHighlighter = 6, kText = 7, kEraser = 10 };

class Board {
 public:
  enum class ClearKind { kAll = 1, kMine = 2, kOthers = 3 };

  Board();

  // The board is shown in every member's client while somebody shares it.
  Observable<std::string> sharer;  // A member's id; empty while nobody shares the board.
  Observable<PenTool> my_tool{PenTool::kPen};

  void Open(std::string member_id);
  void Close();
  // Closes it and takes away all that is drawn, with every member's history.
  void Reset();
  bool open() const { return !sharer->empty(); }

  // A stroke grows point by point, as its member draws it.
  uint64_t BeginStroke(std::string member_id, xvisor::Color color, float width, xvisor::PointF at);
  void ExtendStroke(uint64_t id, xvisor::PointF to);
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

  // The width in pixels of the user's own board, which the text boxes are placed on.
  int my_board_width = 0;

  Signal<size_t> stroke_grew;  // By its index; its last segment is new.
  Signal<> redrawn;            // Strokes went or came back.
  Signal<> history_changed;

  // For the other members: one of them draws a wave while the board is open.
  void SetMembersDraw(bool draw);

 private:
  // Strokes that a member added or took away.
  struct Step {
    bool added = false;
    std::vector<Stroke> strokes;
  };
  struct History {
    std::vector<Step> done;
    std::vector<Step> undone;
  };

  void Record(const std::string& member_id, Step step);
  void Apply(const Step& step, bool forward);
  void Remove(const std::vector<Stroke>& strokes);
  void DrawAsMember();

  std::vector<Stroke> strokes_;
  std::map<std::string, History> histories_;
  uint64_t next_id_ = 1;
  Connection phase_connection_;
  bool members_draw_ = true;
  basalt::Timer member_pen_;
  uint64_t member_stroke_ = 0;
  int member_step_ = 0;
};

}  // namespace demo
