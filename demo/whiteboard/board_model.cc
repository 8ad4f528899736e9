#include "demo/whiteboard/board_model.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "xvisor/text.h"

namespace demo {
namespace {

using namespace contract::whiteboard;

constexpr xvisor::Color kInk = 0xFF1F2A44;
constexpr xvisor::Color kHighlight = 0x66FFD000;
// Logical pixels.
constexpr float kPenWidth = 3;
constexpr float kHighlighterWidth = 16;
constexpr float kEraserRadius = 10;
constexpr char kPenCursor[] = "platformres:demo\\whiteboard\\pen.cur";
constexpr char kTextCursor[] = "ibeam";
constexpr int kTextSize = 24;  // Of the text boxes, in the model's units.
constexpr char kEraserCursor[] = "platformres:demo\\whiteboard\\eraser.cur";

bool IsOpaque(xvisor::Color color) { return (color >> 24) == 0xFF; }

}  // namespace

BoardModel::BoardModel(BoardOfWorld board, xvisor::Color paper)
    : board_of_world_(board), board_(board()), paper_(paper) {
  On(Action::kBitmapCreated, &BoardModel::TakeBitmap);
  On(Action::kBitmapResized, &BoardModel::TakeBitmap);
  On(Action::kPointer, &BoardModel::OnPointer);
  Watch(board_.stroke_grew, &BoardModel::DrawGrowth);
  Watch(board_.redrawn, &BoardModel::Redraw);
  Follow(board_.my_tool.changed, &BoardModel::PublishTool);
}

void BoardModel::PublishTool() {
  const PenTool tool = *board_.my_tool;
  const int type = tool == PenTool::kText ? kToolTypeText : kToolTypePen;
  const char* cursor = tool == PenTool::kText     ? kTextCursor
                       : tool == PenTool::kEraser ? kEraserCursor
                                                  : kPenCursor;
  Publish(Property::kToolType, Variant::Object({{kType, type}}));
  Publish(Property::kCursor, Variant::Object({{kToolType, type}, {kFileName, cursor}}));
  Publish(Property::kTextStyle, Variant::Object({{kIsInit, true},
                                                 {kFontSize, kTextSize},
                                                 {kColorInt, static_cast<int>(kInk & 0xFFFFFF)}}));
}

// The view's pixels go with it.
void BoardModel::OnDetach() {
  canvas_.reset();
  own_stroke_.reset();
  if (*board_.sharer == me()) basalt::Post([board = board_of_world_] { board().Close(); });
}

void BoardModel::TakeBitmap(const Variant& bitmap) {
  const int width = bitmap.GetInt32(kWidth);
  const int height = bitmap.GetInt32(kHeight);
  const int row_bytes = bitmap.GetInt32(kRowBytes);
  auto* data = bitmap.GetPtr<xvisor::Pixel>(kData);
  if (!data || width <= 0 || height <= 0 || row_bytes < width * 4) return canvas_.reset();
  canvas_ = std::make_unique<xvisor::Canvas>(
      xvisor::Pixels{data, width, height, row_bytes / static_cast<int>(sizeof(xvisor::Pixel))});
  scale_ = static_cast<float>(bitmap.GetDouble(kScale, 1));
  board_.my_board_width = width;
  Redraw();
}

void BoardModel::OnPointer(const Variant& event) {
  if (!canvas_) return;
  const std::string type = event.GetStr(kEventType);
  const xvisor::PointF at = ToBoard(event.GetInt32(kCx), event.GetInt32(kCy));
  if (*board_.my_tool == PenTool::kText) return;
  if (*board_.my_tool == PenTool::kEraser) {
    if (type == kLeftDown) erasing_ = true;
    if (erasing_ && type != kUpdatePosition) board_.EraseAt(me(), at, ToBoardLength(kEraserRadius));
    if (type == kLeftUp) erasing_ = false;
    return;
  }
  if (type == kLeftDown) {
    const bool highlighter = *board_.my_tool == PenTool::kHighlighter;
    own_stroke_ =
        board_.BeginStroke(me(), highlighter ? kHighlight : kInk,
                           ToBoardLength(highlighter ? kHighlighterWidth : kPenWidth), at);
    return;
  }
  if (!own_stroke_) return;
  if (type == kMove || type == kLeftUp) board_.ExtendStroke(*own_stroke_, at);
  if (type == kLeftUp) own_stroke_.reset();
}

xvisor::PointF BoardModel::ToBoard(int x, int y) const {
  const auto width = static_cast<float>(canvas_->width());
  return {(static_cast<float>(x) + 0.5F) / width, (static_cast<float>(y) + 0.5F) / width};
}

float BoardModel::ToBoardLength(float logical) const {
  return logical * scale_ / static_cast<float>(canvas_->width());
}

xvisor::PointF BoardModel::ToPixels(xvisor::PointF point) const {
  const auto width = static_cast<float>(canvas_->width());
  return {point.x * width, point.y * width};
}

float BoardModel::WidthOf(const Stroke& stroke) const {
  return stroke.width * static_cast<float>(canvas_->width());
}

void BoardModel::DrawGrowth(size_t index) {
  if (!canvas_ || index >= board_.strokes().size()) return;
  const Stroke& stroke = board_.strokes()[index];
  // A see-through stroke would darken where its segments meet, and a see-through paper would
  // keep the edges of the segments beneath.
  if (!IsOpaque(stroke.color) || !IsOpaque(paper_)) return Redraw();
  const size_t count = stroke.points.size();
  const xvisor::PointF to = ToPixels(stroke.points[count - 1]);
  const xvisor::PointF from = count == 1 ? to : ToPixels(stroke.points[count - 2]);
  if (count == 1) {
    canvas_->FillCircle(to, WidthOf(stroke) / 2, stroke.color);
  } else {
    canvas_->DrawLine(from, to, WidthOf(stroke), stroke.color);
  }
  // The segment, with its round ends and the edge of its anti-aliasing.
  const float reach = WidthOf(stroke) / 2 + 2;
  const int left = static_cast<int>(std::floor(std::min(from.x, to.x) - reach));
  const int top = static_cast<int>(std::floor(std::min(from.y, to.y) - reach));
  const int right = static_cast<int>(std::ceil(std::max(from.x, to.x) + reach));
  const int bottom = static_cast<int>(std::ceil(std::max(from.y, to.y) + reach));
  SendCommand(
      Property::kContentChanged,
      Variant::Object({{kX, left}, {kY, top}, {kWidth, right - left}, {kHeight, bottom - top}}));
}

void BoardModel::Redraw() {
  if (!canvas_) return;
  canvas_->Clear({0, 0, canvas_->width(), canvas_->height()}, paper_);
  for (const Stroke& stroke : board_.strokes()) {
    if (!stroke.text.empty()) {
      DrawText(stroke);
      continue;
    }
    std::vector<xvisor::PointF> points;
    points.reserve(stroke.points.size());
    for (const xvisor::PointF point : stroke.points) points.push_back(ToPixels(point));
    if (points.size() == 1) {
      canvas_->FillCircle(points[0], WidthOf(stroke) / 2, stroke.color);
    } else {
      canvas_->DrawPolyline(points, WidthOf(stroke), stroke.color);
    }
  }
  SendCommand(Property::kContentChanged);
}

void BoardModel::DrawText(const Stroke& item) {
  const xvisor::TextLayout layout(item.text, {.size = WidthOf(item)});
  const xvisor::PointF at = ToPixels(item.points[0]);
  layout.Draw(*canvas_, {static_cast<LONG>(at.x), static_cast<LONG>(at.y)}, item.color);
}

}  // namespace demo
