#pragma once

#include <d2d1.h>

#include <cstdint>
#include <variant>
#include <vector>

#include "atl/com_ptr.h"

namespace draw_primitive {

struct Bitmap {
  ATL::CComPtr<ID2D1Bitmap> bitmap;
  D2D1_RECT_F destination;
  D2D1_RECT_F source;
  float opacity = 1;
};

struct Fill {
  D2D1_RECT_F rect;
  D2D1_COLOR_F color;
};

struct Stroke {
  D2D1_RECT_F rect;
  D2D1_COLOR_F color;
  float width;
};

// Holds for the steps that follow.
struct Transform {
  D2D1_MATRIX_3X2_F matrix;
};

}  // namespace draw_primitive

// One step of drawing. A list of them holds all that it needs, so any thread can run it.
using DrawPrimitive = std::variant<draw_primitive::Bitmap, draw_primitive::Fill,
                                   draw_primitive::Stroke, draw_primitive::Transform>;
using DrawList = std::vector<DrawPrimitive>;

// Between BeginDraw and EndDraw. The list's transforms are applied before `base`, which holds for
// all its steps.
void RunDrawList(const DrawList& list, ID2D1RenderTarget& target,
                 const D2D1_MATRIX_3X2_F& base = D2D1::Matrix3x2F::Identity());

D2D1_RECT_F ToRectF(const RECT& rect);
// From 0xRRGGBB.
D2D1_COLOR_F ToColorF(uint32_t rgb, float alpha = 1);
