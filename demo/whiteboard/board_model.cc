/*
 * Joins a view to its board in both directions. The view lends a bitmap, which becomes the canvas,
 * and its pointer events change the board alone; the board's signals then lead back here to paint,
 * so that strokes of the user and of others take the same path. Board units turn into pixels by
 * the canvas's width, and so pointer events and painting wait until there is a canvas.
 */
#include "demo/whiteboard/board_model.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "demo/whiteboard/board_painter.h"

namespace demo {
namespace {

using namespace contract::whiteboard;

// 0x66 of 0xFF, or 40 percent opaque.
constexpr xvisor::Color kHighlightAlpha = 0x66;
// Logical pixels.
constexpr float kEraserRadius = 10;
constexpr char kPenCursor[] = "platformres:demo\\whiteboard\\pen.cur";
constexpr char kTextCursor[] = "ibeam";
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
  Watch(board_.brush_changed, &BoardModel::PublishTextStyle);
}

void BoardModel::PublishTool() {
  const PenTool tool = *board_.my_tool;
  // The view knows a text type and a pen type here; shapes and the eraser go as a pen, and the
  // eraser differs by its cursor.
  const int type = tool == PenTool::kText ? kToolTypeText : kToolTypePen;
  const char* cursor = tool == PenTool::kText     ? kTextCursor
                       : tool == PenTool::kEraser ? kEraserCursor
                                                  : kPenCursor;
  Publish(Property::kToolType, Variant::Object({{kType, type}}));
  Publish(Property::kCursor, Variant::Object({{kToolType, type}, {kFileName, cursor}}));
  PublishTextStyle();
}

void BoardModel::PublishTextStyle() {
  const Brush& brush = board_.brush(PenTool::kText);
  // The mask drops the alpha byte, so 0xFF1F2A44 goes out as 0x1F2A44, which fits a signed int.
  Publish(Property::kTextStyle,
          Variant::Object({{kIsInit, true},
                           {kFontSize, brush.font_size},
                           {kColorInt, static_cast<int>(brush.color & 0xFFFFFF)}}));
}

// The view's pixels go with it.
void BoardModel::OnDetach() {
  canvas_.reset();
  own_stroke_.reset();
  // Posted, so that the board closes after the detach and not within it. The task holds the
  // function rather than this model or its board, and looks the board up when it runs.
  if (*board_.sharer == me()) basalt::Post([board = board_of_world_] { board().Close(); });
}

void BoardModel::TakeBitmap(const Variant& bitmap) {
  const int width = bitmap.GetInt32(kWidth);
  const int height = bitmap.GetInt32(kHeight);
  const int row_bytes = bitmap.GetInt32(kRowBytes);
  auto* data = bitmap.GetPtr<xvisor::Pixel>(kData);
  // A row needs four bytes a pixel, so 100 pixels take at least 400. A bitmap that fails the test
  // also drops the old canvas, so that nothing is painted into the former pixels.
  if (!data || width <= 0 || height <= 0 || row_bytes < width * 4) return canvas_.reset();
  // The canvas takes its row length in pixels, while the view gives it in bytes.
  canvas_ = std::make_unique<xvisor::Canvas>(
      xvisor::Pixels{data, width, height, row_bytes / static_cast<int>(sizeof(xvisor::Pixel))});
  scale_ = static_cast<float>(bitmap.GetDouble(kScale, 1));
  board_.my_board_width = width;
  board_.my_board_height = height;
  Redraw();
}

void BoardModel::OnPointer(const Variant& event) {
  // ToBoard divides by the canvas's width, so this check has to come first.
  if (!canvas_) return;
  const std::string type = event.GetStr(kEventType);
  const xvisor::PointF at = ToBoard(event.GetInt32(kCx), event.GetInt32(kCy));
  if (*board_.my_tool == PenTool::kText) {
    // The release opens the box.
    if (type == kLeftUp) World::Get<TextBoxTarget>().board = board_of_world_;
    return;
  }
  if (*board_.my_tool == PenTool::kEraser) {
    // The flag lasts from press to release, so mere hovering erases nothing. It is cleared after
    // EraseAt, and so the point of release is erased too.
    if (type == kLeftDown) erasing_ = true;
    if (erasing_ && type != kUpdatePosition) board_.EraseAt(me(), at, ToBoardLength(kEraserRadius));
    if (type == kLeftUp) erasing_ = false;
    return;
  }
  const PenTool tool = *board_.my_tool;
  if (type == kLeftDown) {
    // A copy, as the highlighter changes the color below: 0xFFFFD000 becomes 0x66FFD000, and the
    // board's own brush stays opaque.
    Brush brush = board_.brush(tool);
    const float width = ToBoardLength(static_cast<float>(brush.thickness));
    if (tool == PenTool::kShape) {
      own_stroke_ = board_.BeginShape(me(), brush, width, at);
      return;
    }
    if (tool == PenTool::kHighlighter) {
      brush.color = (kHighlightAlpha << 24) | (brush.color & 0xFFFFFF);
    }
    own_stroke_ = board_.BeginStroke(me(), brush.color, width, at);
    return;
  }
  // A move without a press before it has no stroke to extend.
  if (!own_stroke_) return;
  if (type == kMove || type == kLeftUp) {
    if (tool == PenTool::kShape) {
      board_.MoveShapeEnd(*own_stroke_, at);
    } else {
      board_.ExtendStroke(*own_stroke_, at);
    }
  }
  if (type == kLeftUp) own_stroke_.reset();
}

// Takes the middle of the pixel and divides both axes by the width, which keeps the units square:
// on a canvas 1000 wide, pixel (499, 249) becomes (0.4995, 0.2495).
xvisor::PointF BoardModel::ToBoard(int x, int y) const {
  const auto width = static_cast<float>(canvas_->width());
  return {(static_cast<float>(x) + 0.5F) / width, (static_cast<float>(y) + 0.5F) / width};
}

// At scale 1.5 on a canvas 1500 pixels wide, 10 logical pixels are 15 real ones, or 0.01 of the
// board.
float BoardModel::ToBoardLength(float logical) const {
  return logical * scale_ / static_cast<float>(canvas_->width());
}

xvisor::PointF BoardModel::ToPixels(xvisor::PointF point) const {
  return ToCanvas(*canvas_, point);
}

float BoardModel::WidthOf(const Stroke& stroke) const { return ToCanvas(*canvas_, stroke.width); }

void BoardModel::DrawGrowth(size_t index) {
  if (!canvas_ || index >= board_.strokes().size()) return;
  const Stroke& stroke = board_.strokes()[index];
  // A see-through stroke would darken where its segments meet.
  if (!IsOpaque(stroke.color)) return Redraw();
  const size_t count = stroke.points.size();
  const xvisor::PointF to = ToPixels(stroke.points[count - 1]);
  const xvisor::PointF from = count == 1 ? to : ToPixels(stroke.points[count - 2]);
  // A stroke that has just begun has no segment yet and shows as a dot as wide as its line.
  if (count == 1) {
    canvas_->FillCircle(to, WidthOf(stroke) / 2, stroke.color);
  } else {
    canvas_->DrawLine(from, to, WidthOf(stroke), stroke.color);
  }
  // The segment, with its round ends and the edge of its anti-aliasing.
  const float reach = WidthOf(stroke) / 2 + 2;
  // Rounds outward, so that partly covered pixels are included. A line from x 10 to 20 that is 4
  // wide has a reach of 4, and gives left 6 and width 18.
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
  // The overlays' paper is clear, and the whiteboard's that of every member's client.
  canvas_->Clear({0, 0, canvas_->width(), canvas_->height()}, paper_);
  // Oldest first, so that later strokes lie on top.
  for (const Stroke& stroke : board_.strokes()) PaintStroke(*canvas_, stroke);
  SendCommand(Property::kContentChanged);
}

}  // namespace demo
