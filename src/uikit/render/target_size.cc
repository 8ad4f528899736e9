/*
 * Picks target sizes in two steps: a least size from the key and the stream's level, then a larger
 * one if the frame does not fit.
 */
#include "uikit/render/target_size.h"

#include <algorithm>

#include "hv/dpi.h"

namespace {

constexpr uint32_t kLevels[] = {kDefaultTargetLevel, 2560, 4096};
constexpr SIZE kTileSize = {480, 270};
constexpr SIZE kSmallTileSize = {188, 106};

}  // namespace

uint32_t TargetLevelForEdge(uint32_t stream_edge) {
  // The levels ascend, so the first that fits is the smallest: an edge of 2000 gives 2560.
  for (const uint32_t level : kLevels) {
    if (stream_edge <= level) return level;
  }
  return kDefaultTargetLevel;
}

SIZE DefaultTargetSize(RenderKey key, uint32_t level, SIZE screen) {
  if (key >= render_key::kStrip && key < render_key::kGrid) return hv::dpi::Scale(kSmallTileSize);

  const SIZE tile = hv::dpi::Scale(kTileSize);
  if (key != render_key::kPresenter && key != render_key::kSecondaryPresenter) return tile;

  const auto edge = static_cast<LONG>(level);
  const SIZE presenter = {std::max(edge, screen.cx), std::max(edge, screen.cy)};
  return FitsInto(presenter, tile) ? tile : presenter;
}

SIZE TargetSizeForFrame(SIZE frame, SIZE default_size, SIZE limit) {
  if (FitsInto(frame, default_size)) return default_size;
  // Half as much again: 1000 x 600 becomes 1500 x 900, or stays exact if that exceeds the limit.
  const SIZE roomy = {frame.cx * 3 / 2, frame.cy * 3 / 2};
  return FitsInto(roomy, limit) ? roomy : frame;
}
