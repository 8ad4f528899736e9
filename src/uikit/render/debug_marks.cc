#include "uikit/render/debug_marks.h"

#include <utility>

#include "hv/geometry.h"

namespace {

constexpr hv::Insets kOutlineInset = {2, 2, 2, 2};
constexpr D2D1_COLOR_F kOutlineColor = {1, 0, 0, 0.5f};
constexpr float kOutlineWidth = 2;
constexpr hv::Insets kSquareReach = {10, 10, 10, 10};
constexpr float kSquareAlpha = 0.7f;
constexpr uint32_t kColorStep = 100;

}  // namespace

DrawList NextDebugMarks(SIZE size) {
  static uint32_t next_color = 0;
  const uint32_t color = std::exchange(next_color, next_color + kColorStep);
  const RECT bounds = hv::MakeRect({}, size);
  const RECT outline = hv::Deflate(bounds, kOutlineInset);
  const RECT square = hv::Inflate(hv::MakeRect(hv::CenterOf(bounds), {}), kSquareReach);
  return {draw_primitive::Stroke{ToRectF(outline), kOutlineColor, kOutlineWidth},
          draw_primitive::Fill{ToRectF(square), ToColorF(color, kSquareAlpha)}};
}
