/*
 * Turns a content height, a member count or a position object into the floating window's sizes and
 * place; the functions keep no state, so each answer depends on the arguments alone.
 */
#include "ui/inmeeting/floating/floating_geometry.h"

#include <algorithm>

#include "contract/floating.h"
#include "hv/dpi.h"

namespace floating {
namespace {

namespace contract = ::contract::float_speaking;
using hv::dpi::Scaled;

constexpr int kMaxTiles = 5;
constexpr int kTextWidthBesideReturn = 150;
constexpr int kTextWidthAlone = 175;
// The strip's share of the window's extra room: the header and the speaking line.
constexpr int kUserListHostExtra = kVideoFrameExtra + kVideoExtra;

}  // namespace

SIZE WindowSizeFor(int content_height, bool is_video) {
  return {kWindowWidth, content_height + (is_video ? kVideoExtra : kSpeakingMembersExtra)};
}

SpeakingTextLayout SpeakingTextLayoutFor(bool return_visible, bool below_video) {
  return {.max_width = return_visible ? kTextWidthBesideReturn : kTextWidthAlone,
          .wraps = !below_video};
}

// The default place touches the right edge, so the width is scaled before it is subtracted from
// the device-pixel desktop width. Explicit coordinates are returned without scaling.
POINT WindowPositionFor(const framework::Variant& position, int desktop_width, float scale) {
  if (position.GetBool(contract::kIsDefaultPosition)) {
    return {desktop_width - Scaled(kWindowWidth, scale), Scaled(kDefaultTop, scale)};
  }
  return {position.GetInt32(contract::kX), position.GetInt32(contract::kY)};
}

int VideoHeightFor(int width) { return width * 9 / 16; }

UserListSizes MeasureUserList(int host_width, int tile_count) {
  // The height is rounded down per tile, then multiplied: width 236 gives 132, so three tiles make
  // a grid of 396, a strip of 402 and a host of 474. Seven tiles measure as five.
  const int height = VideoHeightFor(host_width) * std::clamp(tile_count, 0, kMaxTiles);
  return {.strip = {host_width, height + kVideoFrameExtra},
          .host = {host_width, height + kUserListHostExtra},
          .grid = {host_width, height}};
}

}  // namespace floating
