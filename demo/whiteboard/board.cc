/*
 * Keeps the strokes in drawing order, and for each member a history of steps done and undone.
 * Whatever adds or takes away strokes changes the list, records a step and then signals the
 * listeners, which paint from the list. Strokes are known by id, as their places in the list shift
 * when others go. A timer plays another member by the same calls that the user's own strokes take.
 */
#include "demo/whiteboard/board.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "demo/core/world.h"
#include "demo/meeting/meeting.h"

namespace demo {
namespace {

constexpr int kMemberPenMs = 16;
constexpr int kMemberSteps = 120;
constexpr xvisor::Color kMemberColor = 0xFFFF801A;
constexpr float kMemberWidth = 0.0025F;

// The other member writes a wave across the upper part of the board.
xvisor::PointF MemberPoint(int step) {
  // Steps 0 to 120 move x from 0.1 to 0.45, while the sine runs through two full waves and keeps y
  // between 0.08 and 0.16.
  const float t = static_cast<float>(step) / kMemberSteps;
  return {0.1F + 0.35F * t, 0.12F + 0.04F * std::sin(t * 4 * std::numbers::pi_v<float>)};
}

// Projects p on the line and clamps t to the segment, so that beyond an end the distance is to
// that end. `length` is the squared length; when it is zero, t stays 0 and the distance is to a,
// which avoids a division by zero.
float DistanceToSegment(xvisor::PointF p, xvisor::PointF a, xvisor::PointF b) {
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  const float length = dx * dx + dy * dy;
  const float t =
      length > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0F, 1.0F) : 0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool Touches(const Stroke& stroke, xvisor::PointF at, float radius) {
  const float reach = radius + stroke.width / 2;
  const std::vector<xvisor::PointF> points = OutlineOf(stroke);
  // A dot or a text has one point and so no segment for the loop below to test.
  if (points.size() == 1) return DistanceToSegment(at, points[0], points[0]) <= reach;
  for (size_t i = 1; i < points.size(); ++i) {
    if (DistanceToSegment(at, points[i - 1], points[i]) <= reach) return true;
  }
  return false;
}

constexpr xvisor::Color kInk = kBrushColors[0];
constexpr xvisor::Color kYellow = kBrushColors[3];

const ServiceRegistration<Board> kRegistration;

}  // namespace

std::vector<xvisor::PointF> OutlineOf(const Stroke& stroke) {
  // Without exactly two points there are no corners to work from, and the points go back as they
  // are.
  if (stroke.shape == Shape::kNone || stroke.shape == Shape::kLine || stroke.points.size() != 2) {
    return stroke.points;
  }
  const xvisor::PointF a = stroke.points[0];
  const xvisor::PointF b = stroke.points[1];
  if (stroke.shape == Shape::kRectangle) return {a, {b.x, a.y}, b, {a.x, b.y}, a};
  constexpr int kSteps = 64;
  // Corners (0.1, 0.2) and (0.5, 0.4) give the center (0.3, 0.3) with radii 0.2 and 0.1. The loop
  // makes 65 points, the last on the first again, which closes the line.
  const xvisor::PointF center{(a.x + b.x) / 2, (a.y + b.y) / 2};
  const float rx = std::abs(b.x - a.x) / 2;
  const float ry = std::abs(b.y - a.y) / 2;
  std::vector<xvisor::PointF> points;
  points.reserve(kSteps + 1);
  for (int step = 0; step <= kSteps; ++step) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / kSteps;
    points.push_back({center.x + rx * std::cos(angle), center.y + ry * std::sin(angle)});
  }
  return points;
}

// A meeting's board ends with the meeting.
Board::Board()
    : phase_connection_(World::Get<Meeting>().phase_changed.Connect([this] {
        if (!World::Get<Meeting>().in_meeting()) Reset();
      })) {
  brushes_ = {{PenTool::kPen, {.color = kInk, .thickness = 4}},
              {PenTool::kHighlighter, {.color = kYellow, .thickness = 16}},
              {PenTool::kText, {.color = kInk, .thickness = 4}},
              {PenTool::kShape, {.color = kBrushColors[5], .thickness = 4}}};
}

// Returns a reference, so the fallback is static. The eraser gets it, having no entry until
// SetBrush makes one.
const Brush& Board::brush(PenTool tool) const {
  static const Brush kNone{};
  const auto found = brushes_.find(tool);
  return found == brushes_.end() ? kNone : found->second;
}

void Board::SetBrush(PenTool tool, const Brush& brush) {
  brushes_[tool] = brush;
  brush_changed.Emit();
}

// While the board is open a second call does nothing: the first sharer stays, and the member's
// wave does not start over.
void Board::Open(std::string member_id) {
  if (open()) return;
  sharer.Set(std::move(member_id));
  if (members_draw_) {
    member_step_ = 0;
    member_pen_.StartRepeating(kMemberPenMs, [this] { DrawAsMember(); });
  }
}

// The strokes and histories stay, so a board that is opened again shows what was drawn before.
void Board::Close() {
  member_pen_.Stop();
  sharer.Set({});
}

// next_id_ keeps counting, so an id held from before the wipe finds no stroke instead of a newer
// one.
void Board::Reset() {
  Close();
  strokes_.clear();
  histories_.clear();
  redrawn.Emit();
  history_changed.Emit();
}

uint64_t Board::BeginStroke(std::string member_id, xvisor::Color color, float width,
                            xvisor::PointF at) {
  const uint64_t id = next_id_++;
  strokes_.push_back({id, member_id, color, width, {at}});
  Record(member_id, {.added = true, .strokes = {strokes_.back()}});
  stroke_grew.Emit(strokes_.size() - 1);
  return id;
}

void Board::ExtendStroke(uint64_t id, xvisor::PointF to) {
  Stroke* const stroke = Find(id);
  // The stroke may have been erased or cleared while its member was still drawing it.
  if (!stroke) return;
  stroke->points.push_back(to);
  stroke_grew.Emit(static_cast<size_t>(stroke - strokes_.data()));
}

// Both corners start at the same point, and MoveShapeEnd moves the second. Listeners are told to
// redraw rather than that a stroke grew, because a moved corner also changes what was painted
// before.
uint64_t Board::BeginShape(std::string member_id, const Brush& brush, float width,
                           xvisor::PointF at) {
  const uint64_t id = next_id_++;
  strokes_.push_back({.id = id,
                      .member_id = member_id,
                      .color = brush.color,
                      .width = width,
                      .points = {at, at},
                      .shape = brush.shape,
                      .filled = brush.filled});
  Record(member_id, {.added = true, .strokes = {strokes_.back()}});
  redrawn.Emit();
  return id;
}

void Board::MoveShapeEnd(uint64_t id, xvisor::PointF to) {
  Stroke* const stroke = Find(id);
  if (!stroke || stroke->points.size() != 2) return;
  stroke->points[1] = to;
  redrawn.Emit();
}

// Searches from the newest, where a stroke that is being drawn usually is. The pointer holds until
// strokes_ is next added to or removed from.
Stroke* Board::Find(uint64_t id) {
  const auto stroke = std::find_if(strokes_.rbegin(), strokes_.rend(),
                                   [id](const Stroke& stroke) { return stroke.id == id; });
  return stroke == strokes_.rend() ? nullptr : &*stroke;
}

void Board::AddText(std::string member_id, xvisor::Color color, float size, xvisor::PointF at,
                    std::wstring text) {
  strokes_.push_back({.id = next_id_++,
                      .member_id = member_id,
                      .color = color,
                      .width = size,
                      .points = {at},
                      .text = std::move(text)});
  Record(member_id, {.added = true, .strokes = {strokes_.back()}});
  redrawn.Emit();
}

void Board::EraseAt(const std::string& member_id, xvisor::PointF at, float radius) {
  Step step{.added = false};
  for (const Stroke& stroke : strokes_) {
    if (Touches(stroke, at, radius)) step.strokes.push_back(stroke);
  }
  // Erasing nothing leaves no step, so that Undo has no empty step to go through and the steps to
  // redo survive.
  if (step.strokes.empty()) return;
  Remove(step.strokes);
  Record(member_id, std::move(step));
  redrawn.Emit();
}

void Board::Clear(ClearKind kind, const std::string& member_id) {
  Step step{.added = false};
  for (const Stroke& stroke : strokes_) {
    const bool mine = stroke.member_id == member_id;
    // For kMine the inner comparison is true and picks the member's own strokes; for kOthers it is
    // false and picks those that are not.
    if (kind == ClearKind::kAll || (kind == ClearKind::kMine) == mine)
      step.strokes.push_back(stroke);
  }
  if (step.strokes.empty()) return;
  Remove(step.strokes);
  Record(member_id, std::move(step));
  redrawn.Emit();
}

void Board::Undo(const std::string& member_id) {
  History& history = histories_[member_id];
  if (history.done.empty()) return;
  Step step = std::move(history.done.back());
  history.done.pop_back();
  // Apply comes before the step moves to `undone`, because it brings the step's copies up to date,
  // and Redo puts those back.
  Apply(step, /*forward=*/false);
  history.undone.push_back(std::move(step));
  redrawn.Emit();
  history_changed.Emit();
}

void Board::Redo(const std::string& member_id) {
  History& history = histories_[member_id];
  if (history.undone.empty()) return;
  Step step = std::move(history.undone.back());
  history.undone.pop_back();
  Apply(step, /*forward=*/true);
  history.done.push_back(std::move(step));
  redrawn.Emit();
  history_changed.Emit();
}

bool Board::CanUndo(const std::string& member_id) const {
  const auto history = histories_.find(member_id);
  return history != histories_.end() && !history->second.done.empty();
}

bool Board::CanRedo(const std::string& member_id) const {
  const auto history = histories_.find(member_id);
  return history != histories_.end() && !history->second.undone.empty();
}

void Board::Record(const std::string& member_id, Step step) {
  History& history = histories_[member_id];
  history.done.push_back(std::move(step));
  // A new action ends the chance to redo what was undone before it.
  history.undone.clear();
  history_changed.Emit();
}

// A step keeps its strokes as they were when they went, so that a stroke that grows costs nothing
// in the history.
void Board::Apply(Step& step, bool forward) {
  // Redoing an addition and undoing a removal both put strokes back; the other two cases take them
  // away. What comes back goes to the end of the list, and so above the strokes that stayed.
  if (step.added == forward) {
    strokes_.insert(strokes_.end(), step.strokes.begin(), step.strokes.end());
    return;
  }
  for (Stroke& kept : step.strokes) {
    // A stroke that began with one point and now has fifty is kept with all fifty. One that is no
    // longer on the board leaves its copy as it was.
    if (Stroke* const now = Find(kept.id)) kept = *now;
  }
  Remove(step.strokes);
}

// Compares ids alone, since a kept copy may have fewer points than the stroke on the board.
void Board::Remove(const std::vector<Stroke>& strokes) {
  std::erase_if(strokes_, [&](const Stroke& stroke) {
    return std::any_of(strokes.begin(), strokes.end(),
                       [&](const Stroke& gone) { return gone.id == stroke.id; });
  });
}

// Turning it off stops a wave midway; turning it on takes effect at the next Open.
void Board::SetMembersDraw(bool draw) {
  members_draw_ = draw;
  if (!draw) member_pen_.Stop();
}

void Board::DrawAsMember() {
  const Meeting& meeting = World::Get<Meeting>();
  // The second member writes, so there must be two. Step 120 is still drawn, which makes 121
  // points, and the tick after it stops the timer.
  if (meeting.roster.members().size() < 2 || member_step_ > kMemberSteps) {
    return member_pen_.Stop();
  }
  const xvisor::PointF point = MemberPoint(member_step_);
  if (member_step_++ == 0) {
    member_stroke_ = BeginStroke(meeting.roster.members()[1].id, kMemberColor, kMemberWidth, point);
  } else {
    ExtendStroke(member_stroke_, point);
  }
}

}  // namespace demo
