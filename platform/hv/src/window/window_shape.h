#pragma once

#include "hv/drawing.h"
#include "xvisor/canvas.h"

namespace hv {

// The shape of a see-through window: a rounded body, and a shadow in the band around it.
struct WindowShape {
  RECT bounds;
  RECT body;
  float radius;
  IHVDrawing* shadow_image;  // Null for HV's own shadow.
};

// The shadow as it lies beneath the body, whose inside it leaves clear, drawn for this shape.
void DrawShadowLayer(xvisor::Canvas& layer, const WindowShape& shape);
// The same within `part`, into a clear `layer` that begins at the part's top left, laid from a
// shadow drawn once for all windows of the shape's look. False, with nothing laid, for a shape
// with a shadow image or with too small a body.
bool LayShadowFromGrid(xvisor::Canvas& layer, const WindowShape& shape, const RECT& part);

// Cuts the body's corners out of what has been painted, and slips the shadow beneath it.
void FinishWindowShape(xvisor::Canvas& canvas, const WindowShape& shape);

}  // namespace hv
