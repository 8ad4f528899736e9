#include "widgets/switch.h"

namespace hv {
namespace {

constexpr int kKnobInset = 3;

}  // namespace

void Switch::PaintInk(xvisor::Canvas& canvas, const RECT& mark, Color ink) {
  const int inset = dpi::Scale(kKnobInset);
  const int diameter = Height(mark) - 2 * inset;
  const int left = IsChecked() ? mark.right - inset - diameter : mark.left + inset;
  canvas.FillRoundRect(MakeRect({left, mark.top + inset}, {diameter, diameter}),
                       xvisor::Radii::kRound, ink);
}

}  // namespace hv
