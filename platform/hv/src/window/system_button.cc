#include "window/system_button.h"

#include <algorithm>
#include <utility>

#include "core/registry.h"

namespace hv {
namespace {

const KindRegistration kSystemButton =
    AddKind({"system-button", GUID{},
             []() -> std::unique_ptr<Element> { return std::make_unique<SystemButton>(); }});

constexpr int kGlyphSize = 10;
constexpr int kRestoreOffset = 2;
constexpr int kFrameRadius = 2;

struct Pen {
  int width;
  Color color;
};

void DrawFrame(xvisor::Canvas& canvas, const RECT& rect, Pen pen) {
  canvas.StrokeRoundRect(rect, static_cast<float>(dpi::Scale(kFrameRadius)),
                         static_cast<float>(pen.width), pen.color);
}

void DrawDash(xvisor::Canvas& canvas, const RECT& box, Pen pen) {
  const int top = CenterOf(box).y - pen.width / 2;
  canvas.FillRect({box.left, top, box.right, top + pen.width}, pen.color);
}

// Of the frame behind, only the top and the right edge show.
void DrawTwoFrames(xvisor::Canvas& canvas, const RECT& box, Pen pen) {
  const int offset = dpi::Scale(kRestoreOffset);
  const RECT front = Deflate(box, {0, offset, offset, 0});
  const RECT back = Deflate(box, {offset, 0, 0, offset});
  DrawFrame(canvas, front, pen);
  for (const RECT& part : {RECT{back.left, back.top, back.right, front.top},
                           RECT{front.right, front.top, back.right, back.bottom}}) {
    const xvisor::Canvas::State state(canvas);
    canvas.ClipRect(part);
    DrawFrame(canvas, back, pen);
  }
}

void DrawCross(xvisor::Canvas& canvas, const RECT& box, Pen pen) {
  const auto width = static_cast<float>(pen.width);
  const float left = static_cast<float>(box.left) + width / 2;
  const float top = static_cast<float>(box.top) + width / 2;
  const float right = static_cast<float>(box.right) - width / 2;
  const float bottom = static_cast<float>(box.bottom) - width / 2;
  canvas.DrawLine({left, top}, {right, bottom}, width, pen.color);
  canvas.DrawLine({left, bottom}, {right, top}, width, pen.color);
}

}  // namespace

void SystemButton::Bind(std::function<Glyph()> glyph, std::function<void(Glyph)> action) {
  glyph_ = std::move(glyph);
  action_ = std::move(action);
}

bool SystemButton::ApplyAttribute(const Attribute& attribute) {
  if (!attribute.IsStateful("color")) return Element::ApplyAttribute(attribute);
  attribute.Store(color_, attribute.AsColor());
  return true;
}

void SystemButton::PerformClick(POINT screen_point) {
  const Held<> alive(this);
  Element::PerformClick(screen_point);
  // A copy, since the action may destroy the button.
  if (const auto action = action_) action(glyph_());
}

void SystemButton::PaintContent(xvisor::Canvas& canvas) {
  if (!glyph_) return;
  const int size = dpi::Scale(kGlyphSize);
  const RECT box = MakeRect(CenterOf(local_bounds()) - POINT{size / 2, size / 2}, {size, size});
  const Pen pen = {std::max(1, static_cast<int>(dpi::GetDPIScale())), color_.Get(states())};
  switch (glyph_()) {
    case Glyph::kMinimize:
      return DrawDash(canvas, box, pen);
    case Glyph::kMaximize:
      return DrawFrame(canvas, box, pen);
    case Glyph::kRestore:
      return DrawTwoFrames(canvas, box, pen);
    case Glyph::kClose:
      return DrawCross(canvas, box, pen);
  }
}

}  // namespace hv
