#pragma once

#include "hv/export.h"
#include "hv/frame.h"

namespace hv {

// For tools that check screens: the frame's text does not fit, and no ellipsis says so.
HV_EXPORT bool HasClippedText(IHVFrame* frame);

}  // namespace hv
