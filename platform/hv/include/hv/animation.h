#pragma once

#include "hv/frame.h"

namespace hv {

enum class AnimationEvent { kFinished = 2 };

inline constexpr int kAnimationDurationMs = 300;

}  // namespace hv

struct IHVAnimationEvent : IUnknown {
  // May destroy the frame or start another animation.
  virtual HRESULT OnEvent(hv::AnimationEvent type) = 0;
};

ATL_INTERFACE_ID(IHVAnimationEvent, "7D52C9E0-31B8-4A6C-9F47-C20E85A3D61B");

// An animation takes its first value at once and then follows Basalt's clock. Starting one replaces
// the frame's running animation of that kind. One that is stopped or replaced, or whose frame is
// destroyed, stays where it is and reports nothing. `listener` may be null.
namespace Util::HV {

// Fades between two opacities, 0 to 255.
HV_EXPORT void LightInLightOut(IHVFrame* frame, int from, int to, IHVAnimationEvent* listener,
                               int duration_ms = hv::kAnimationDurationMs);
HV_EXPORT void StopLightInLightOut(IHVFrame* frame);

// Moves between two rectangles, which are given as for SetRect.
HV_EXPORT void SlideFrame(IHVFrame* frame, const RECT& from, const RECT& to,
                          IHVAnimationEvent* listener, int duration_ms = hv::kAnimationDurationMs);
HV_EXPORT void StopSlideFrame(IHVFrame* frame);

}  // namespace Util::HV
