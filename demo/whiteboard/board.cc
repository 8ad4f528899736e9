#include "demo/whiteboard/board.h"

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
  const float t = static_cast<float>(step) / kMemberSteps;
  return {0.1F + 0.35F * t, 0.12F + 0.04F * std::sin(t * 4 * std::numbers::pi_v<float>)};
}

const ServiceRegistration<Board> kRegistration;

}  // namespace

// A meeting's board ends with the meeting.
Board::Board()
    : phase_connection_(World::Get<Meeting>().phase_changed.Connect([this] {
        if (World::Get<Meeting>().in_meeting()) return;
        Close();
        Clear();
      })) {}

void Board::Open(std::string member_id) {
  if (open()) return;
  sharer.Set(std::move(member_id));
  if (members_draw_) {
    member_step_ = 0;
    member_pen_.StartRepeating(kMemberPenMs, [this] { DrawAsMember(); });
  }
}

void Board::Close() {
  member_pen_.Stop();
  sharer.Set({});
}

size_t Board::BeginStroke(std::string member_id, xvisor::Color color, float width,
                          xvisor::PointF at) {
  strokes_.push_back({std::move(member_id), color, width, {at}});
  const size_t index = strokes_.size() - 1;
  stroke_grew.Emit(index);
  return index;
}

void Board::ExtendStroke(size_t index, xvisor::PointF to) {
  if (index >= strokes_.size()) return;
  strokes_[index].points.push_back(to);
  stroke_grew.Emit(index);
}

void Board::Clear() {
  strokes_.clear();
  cleared.Emit();
}

void Board::SetMembersDraw(bool draw) {
  members_draw_ = draw;
  if (!draw) member_pen_.Stop();
}

void Board::DrawAsMember() {
  const Meeting& meeting = World::Get<Meeting>();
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
