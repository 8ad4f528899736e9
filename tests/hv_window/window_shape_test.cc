/*
 * Compares two ways to a window's shadow, pixel by pixel: LayShadowFromGrid, which lays it from a
 * shared grid, and DrawShadowLayer, which draws it for the one window. It also checks that the
 * first refuses, by returning false, the shapes that a grid cannot serve.
 */
#include "window/window_shape.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Case {
  const char* look;
  RECT bounds;
  // The gap between bounds and body is the room for the shadow: 24 on each side for "dialog", but
  // 16 at the sides, 12 above and 30 below for "deeper below".
  RECT body;
  float radius;
};

// The shadow laid from the grid that all windows of a look share must be the very one that is
// drawn for the window's own size, wherever the part lies.
TEST(WindowShape, AShadowLaidFromItsGridIsTheOneDrawnForTheWindow) {
  const Case cases[] = {
      {"dialog", {0, 0, 808, 568}, {24, 24, 784, 544}, 8},
      {"pop-up", {0, 0, 324, 224}, {12, 12, 312, 212}, 8},
      {"square corners", {0, 0, 400, 300}, {24, 24, 376, 276}, 0},
      {"round corners", {0, 0, 300, 300}, {12, 12, 288, 288}, 24},
      {"deeper below", {0, 0, 500, 400}, {16, 12, 484, 370}, 6},
      {"least body", {0, 0, 93, 93}, {12, 12, 81, 81}, 8},
  };
  for (const Case& shape_case : cases) {
    const hv::WindowShape shape = {shape_case.bounds, shape_case.body, shape_case.radius, nullptr};
    const RECT& bounds = shape.bounds;
    const RECT& body = shape.body;
    const RECT parts[] = {
        bounds,
        {bounds.left, bounds.top, bounds.right, body.top + 40},
        {bounds.left, body.top + 40, body.left + 30, body.bottom - 40},
        {body.right - 70, body.bottom - 50, bounds.right, bounds.bottom},
        {body.left + 100, bounds.top, body.left + 140, body.top + 5},
    };
    for (const RECT& wanted : parts) {
      const RECT part = hv::Intersect(wanted, bounds);
      // With "least body" the left strip would run from 52 down to 41 and the last piece would
      // start at 112, beyond the width of 93, so both are skipped.
      if (hv::IsEmpty(part)) continue;
      const int width = hv::Width(part);
      const int height = hv::Height(part);
      std::vector<xvisor::Pixel> laid_pixels(static_cast<size_t>(width) * height);
      std::vector<xvisor::Pixel> drawn_pixels(laid_pixels.size());
      xvisor::Canvas laid(xvisor::Pixels{laid_pixels.data(), width, height, width});
      xvisor::Canvas drawn(xvisor::Pixels{drawn_pixels.data(), width, height, width});
      ASSERT_TRUE(hv::LayShadowFromGrid(laid, shape, part)) << shape_case.look;
      // The layer is drawn in the window's coordinates. The shift brings the part's corner to 0,0,
      // where the laid one has it already.
      drawn.Translate(-part.left, -part.top);
      hv::DrawShadowLayer(drawn, shape);
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          ASSERT_EQ(laid.PixelAt(x, y), drawn.PixelAt(x, y))
              << shape_case.look << " at " << x + part.left << "," << y + part.top;
        }
      }
    }
  }
}

TEST(WindowShape, ASmallBodyOrAShadowImageIsNotLaidFromAGrid) {
  xvisor::Canvas canvas(56, 56);
  const RECT bounds = {0, 0, 56, 56};
  // This body is 40 wide, while the 69 of "least body" above still takes a grid.
  EXPECT_FALSE(hv::LayShadowFromGrid(canvas, {bounds, {8, 8, 48, 48}, 4, nullptr}, bounds));
  const ATL::CComPtr<IHVDrawing> image = hv::MakeColorDrawing(0xFF000000);
  // The body is 376 wide here, so it is the image alone that rules the grid out.
  const hv::WindowShape with_image = {{0, 0, 400, 400}, {12, 12, 388, 388}, 8, image};
  EXPECT_FALSE(hv::LayShadowFromGrid(canvas, with_image, bounds));
}

}  // namespace
