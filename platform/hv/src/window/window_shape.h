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

// Cuts the body's corners out of what has been painted, and slips the shadow beneath it.
void FinishWindowShape(xvisor::Canvas& canvas, const WindowShape& shape);

}  // namespace hv
