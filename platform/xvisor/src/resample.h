#pragma once

#include "xvisor/texture.h"
#include "xvisor/types.h"

namespace xvisor {

// The part `wanted` of what `source` looks like when it is scaled to `size`. Every source pixel
// counts when shrinking, so photographs stay free of moiré.
TexturePtr Resample(ConstPixels source, SIZE size, const RECT& wanted);

// The colour at any point, where the middle of pixel 0 is at 0.5; transparent outside.
Pixel SampleBilinear(ConstPixels source, PointF point);

}  // namespace xvisor
