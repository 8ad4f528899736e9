// How large the Direct2D targets are made. All sizes are device pixels.
#pragma once

#include <windows.h>

#include <cstdint>

#include "uikit/render/render_key.h"

// The edge for which a presenter's target is made, unless the stream is larger.
inline constexpr uint32_t kDefaultTargetLevel = 1920;

uint32_t TargetLevelForEdge(uint32_t stream_edge);

// The least that the key's target gets.
SIZE DefaultTargetSize(RenderKey key, uint32_t level, SIZE screen);

// A frame that outgrows the default gets room to grow further, as long as that is within `limit`.
SIZE TargetSizeForFrame(SIZE frame, SIZE default_size, SIZE limit);

constexpr bool FitsInto(SIZE inner, SIZE outer) {
  return inner.cx <= outer.cx && inner.cy <= outer.cy;
}
