#pragma once

#include <cstdint>

// Names one video area within a render. VideoRenderHelper::GetRenderKey forms it.
using RenderKey = uint64_t;

namespace render_key {

// Areas of which there is only one.
inline constexpr int kPresenter = 6666;
inline constexpr int kSecondaryPresenter = 6677;
inline constexpr int kVideoPreview = 7777;
inline constexpr int kBackgroundPreview = 7799;
inline constexpr int kActiveSpeaker = 8888;

// Rows of areas, to which an index is added.
inline constexpr int kStrip = 10000;
inline constexpr int kSecondaryStrip = 11000;
inline constexpr int kUserList = 12000;
inline constexpr int kGrid = 20000;
inline constexpr int kSecondaryGrid = 21000;

inline constexpr int kFirstIndexed = kStrip;
inline constexpr RenderKey kNone = 0x10000;

}  // namespace render_key
