/*
 * Paints a small button with a whole ring, no ring or a ring that does not follow the window's
 * round corner, and checks that the gap finder names the right places at several scales.
 */
#include "support/gui/ring_pixels.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "xvisor/canvas.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr xvisor::Color kRing = 0xFF006FFF;
constexpr xvisor::Color kButton = 0xFFFFFFFF;
constexpr xvisor::Color kDesktop = 0xFF000000;

enum class Ring { kNone, kWhole, kSquareInRoundWindow };

// A button of 44 x 40 at that scale, in a window whose corner it fills at the top right.
xvisor::TexturePtr Button(int scale_percent, Ring ring) {
  // Rounds halves up: at 125 percent the ring width 2 gives (250 + 50) / 100 = 3, and the radius 8
  // gives 10.
  const auto scaled = [scale_percent](int value) { return (value * scale_percent + 50) / 100; };
  const RECT rect = {0, 0, scaled(44), scaled(40)};
  const float radius = static_cast<float>(scaled(8));
  xvisor::Canvas canvas(rect.right, rect.bottom);
  canvas.FillRect(rect, kButton);
  // A stroke in the middle stands in for an icon, which must not count as part of the ring.
  canvas.DrawLine({rect.right * 0.4f, rect.bottom * 0.4f}, {rect.right * 0.6f, rect.bottom * 0.6f},
                  1.5f, 0xFF4A4F57);
  if (ring == Ring::kWhole) {
    canvas.StrokeRoundRect(rect, radius, static_cast<float>(scaled(2)), kRing);
  } else if (ring == Ring::kSquareInRoundWindow) {
    canvas.StrokeRoundRect(rect, 0, static_cast<float>(scaled(2)), kRing);
  }
  // Cut after the ring is drawn: a ring with the same radius keeps its corner, while a square one
  // loses it.
  canvas.CutCorners(rect, xvisor::Radii(0, radius, 0, 0));
  // What lies behind the window shows through its corner.
  xvisor::Canvas behind(rect.right, rect.bottom);
  behind.Clear(rect, kDesktop);
  // Painting over an opaque ground puts the desktop colour, not transparency, where the corner was
  // cut.
  behind.DrawCanvas(canvas, {});
  return behind.ToTexture();
}

TEST(RingPixels, FindsARingDrawnWholeAtEveryScaleAndTheGapsOfOneThatIsNot) {
  for (const int scale : {100, 125, 150, 200}) {
    SCOPED_TRACE(scale);
    EXPECT_THAT(test::FindRingGaps(*Button(scale, Ring::kWhole), kRing), IsEmpty());
    // Without a ring all 8 places are reported; the square ring misses just the one corner.
    EXPECT_EQ(test::FindRingGaps(*Button(scale, Ring::kNone), kRing).size(), 8u);
    EXPECT_THAT(test::FindRingGaps(*Button(scale, Ring::kSquareInRoundWindow), kRing),
                ElementsAre(HasSubstr("top right corner")));
  }
}

}  // namespace
