#include "widgets/drop_down_button.h"

#include "core/registry.h"
#include "widgets/painting.h"

namespace hv {
namespace {

const KindRegistration kDropButton = RegisterKind<DropDownButton, IHVDropDownButton>("drop-button");

constexpr SIZE kArrowSize = {10, 10};
constexpr int kArrowSpacing = 6;
constexpr float kArrowStroke = 1.4f;

}  // namespace

Insets DropDownButton::ContentInsets() const {
  Insets insets = Button::ContentInsets();
  insets.right += dpi::Scale(kArrowSpacing) + dpi::Scale(kArrowSize).cx;
  return insets;
}

void DropDownButton::PaintContent(xvisor::Canvas& canvas) {
  Button::PaintContent(canvas);

  const RECT content = content_bounds();
  const SIZE size = dpi::Scale(kArrowSize);
  const RECT arrow = MakeRect(
      {content.right + dpi::Scale(kArrowSpacing), CenterOf(content).y - size.cy / 2}, size);
  const xvisor::PointF points[] = {PointIn(arrow, 0.12f, 0.35f), PointIn(arrow, 0.5f, 0.73f),
                                   PointIn(arrow, 0.88f, 0.35f)};
  canvas.DrawPolyline(points, ScaleExactly(kArrowStroke), label().color().Get(states()));
}

}  // namespace hv
