/*
 * Works out which part of a picture is visible and where it is drawn, separately for the
 * horizontal and the vertical axis. Each change of frame, scale or picture size runs Calculate,
 * which picks one scale for both axes, decides for each whether it overflows, and places it. The
 * visible part is kept between calls, and its middle is what a new frame or scale starts from.
 * Panning moves that part directly, without a new calculation.
 */
#include "ui/inmeeting/view/video/render_area_calculator.h"

#include <algorithm>
#include <cmath>

#include "hv/geometry.h"

void RenderAreaCalculator::SetFrame(const RECT& frame) {
  x_.frame = {static_cast<float>(frame.left), static_cast<float>(hv::Width(frame))};
  y_.frame = {static_cast<float>(frame.top), static_cast<float>(hv::Height(frame))};
  Calculate();
}

void RenderAreaCalculator::SetScale(float scale) {
  // Infinity, NaN, zero and negative values all become kFit, so later divisions by the scale never
  // meet them.
  scale_ = std::isfinite(scale) && scale > 0 ? scale : kFit;
  Calculate();
}

void RenderAreaCalculator::SetSourceSize(SIZE size) {
  if (size.cx <= 0 || size.cy <= 0) return;
  x_.picture = static_cast<float>(size.cx);
  y_.picture = static_cast<float>(size.cy);
  // Taking the whole picture as the visible part puts its middle at the picture's middle, from
  // which Calculate goes on.
  x_.source = {0, x_.picture};
  y_.source = {0, y_.picture};
  Calculate();
}

void RenderAreaCalculator::Pan(POINT by) {
  x_.Pan(by.x);
  y_.Pan(by.y);
}

D2D_RECT_F RenderAreaCalculator::source() const {
  // A picture of 1920 by 1080 lies in a square of 1920, so 420 is added to each vertical position:
  // the whole picture runs from 420 to 1500.
  const float square = std::max(x_.picture, y_.picture);
  const float left = (square - x_.picture) / 2 + x_.source.start;
  const float top = (square - y_.picture) / 2 + y_.source.start;
  return {left, top, left + x_.source.length, top + y_.source.length};
}

D2D_RECT_F RenderAreaCalculator::destination() const {
  const Span& x = x_.destination;
  const Span& y = y_.destination;
  return {x.start, y.start, x.start + x.length, y.start + y.length};
}

DisplayArea RenderAreaCalculator::ComputeDisplayArea(const RECT& parent) const {
  const Span across = {static_cast<float>(parent.left), static_cast<float>(hv::Width(parent))};
  const Span down = {static_cast<float>(parent.top), static_cast<float>(hv::Height(parent))};
  if (scale_ == kFit) {
    // The fit is to the parent here, not to the tile's frame. 1920 by 1080 in a parent of 960 by
    // 1080 at the origin gives a scale of 0.5, a size of 960 by 540 and a top of 270.
    const float scale = FittingScale(across.length, down.length);
    const float width = x_.picture * scale;
    const float height = y_.picture * scale;
    return {across.start + (across.length - width) / 2,
            down.start + (down.length - height) / 2,
            width,
            height,
            across.length,
            down.length};
  }
  const Span x = x_.Display(across, scale_);
  const Span y = y_.Display(down, scale_);
  return {x.start, y.start, x.length, y.length, across.length, down.length};
}

float RenderAreaCalculator::FittingScale(float width, float height) const {
  return std::min(width / x_.picture, height / y_.picture);
}

void RenderAreaCalculator::Calculate() {
  const bool fits = scale_ == kFit;
  const float scale = fits ? FittingScale(x_.frame.length, y_.frame.length) : scale_;
  for (Axis* axis : {&x_, &y_}) {
    // A fitted picture is never counted as overflowing, even where it fills the frame exactly.
    axis->overflows = !fits && axis->picture * scale >= axis->frame.length;
    axis->Place(scale);
  }
}

void RenderAreaCalculator::Axis::Place(float scale) {
  if (!overflows) {
    // The whole picture is shown in the middle: 1920 at a scale of 0.5 in a frame of 1000 is 960
    // long and starts 20 after the frame's start. A middle chosen earlier by panning is lost here.
    source = {0, picture};
    destination = {frame.start + (frame.length - picture * scale) / 2, picture * scale};
    return;
  }
  const float middle = source.start + source.length / 2;
  // The limit keeps the upper bound of the clamp below from going under zero through rounding.
  // With a picture of 1920, a scale of 1 and a frame of 960, the middle 960 gives a visible part
  // from 480 to 1440.
  const float visible = std::min(frame.length / scale, picture);
  source = {std::clamp(middle - visible / 2, 0.0f, picture - visible), visible};
  destination = frame;
}

void RenderAreaCalculator::Axis::Pan(int by) {
  // Without overflow the visible part is the whole picture, which leaves zero as the only start.
  source.start = std::clamp(source.start - static_cast<float>(by), 0.0f, picture - source.length);
}

RenderAreaCalculator::Span RenderAreaCalculator::Axis::Display(Span parent, float scale) const {
  if (parent.length <= destination.length) return {-source.start * scale, picture * scale};
  return {parent.start + (parent.length - destination.length) / 2, destination.length};
}
