#pragma once

#include "core/element.h"

// What several kinds of widget need to paint themselves. All in device pixels.
namespace hv {

// How far from the start something lies that leaves `spare` room.
int AlignedOffset(Align align, int spare);

// The point at these fractions of the rectangle's width and height.
xvisor::PointF PointIn(const RECT& rect, float x, float y);

// A logical length, unrounded.
float ScaleExactly(float logical);

// Draws the shape of `drawing` in the colour `tint`, or the drawing as it is for a tint of 0.
void DrawTinted(xvisor::Canvas& canvas, IHVDrawing& drawing, const RECT& rect, float corner_radius,
                Color tint);

// True while the keyboard has put the focus on `element`.
bool ShowsFocus(Element& element);

// Draws `ring` round the words of `range`, as a link that has the keyboard shows it; `origin` is
// where the layout lies.
void PaintRangeRing(xvisor::Canvas& canvas, const xvisor::TextLayout& layout, POINT origin,
                    xvisor::TextRange range, IHVDrawing& ring);

}  // namespace hv
