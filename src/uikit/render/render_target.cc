/*
 * Tells a target's place in its window and the size of its picture, both in device pixels.
 */
#include "uikit/render/render_target.h"

RECT RenderTarget::DeviceRect() const { return DeviceRectOf(frame); }

SIZE RenderTarget::PictureSize() const {
  const auto edge = static_cast<LONG>(zoom.stream_edge);
  return zoom.effective ? SIZE{edge, edge} : hv::SizeOf(DeviceRect());
}

RECT DeviceRectOf(IHVFrame* frame) {
  // Must outlive the call below.
  const CDPIScaleIgnoreHelper device_pixels;
  return frame->GetRectInWindow();
}
