// The arithmetic of the floating window and its contents. Lengths are logical pixels unless they
// say otherwise.
#pragma once

#include <windows.h>

#include "framework/variant.h"

namespace floating {

inline constexpr int kWindowWidth = 236;
// What the window adds to its content: the header, and below a video the speaking line.
inline constexpr int kSpeakingMembersExtra = 36;
inline constexpr int kVideoExtra = 72;
// Below the top right corner of the desktop.
inline constexpr int kDefaultTop = 62;
// What each video content adds below its video.
inline constexpr int kVideoFrameExtra = 6;

SIZE WindowSizeFor(int content_height, bool is_video);

// The speaking line's text. Beside the way back it has less room. Below a video the window leaves
// it one line, as the video's room is reckoned without more; alone it wraps to a second line
// before names are cut, and the window grows with it.
struct SpeakingTextLayout {
  int max_width;
  bool wraps;
  bool operator==(const SpeakingTextLayout&) const = default;
};
SpeakingTextLayout SpeakingTextLayoutFor(bool return_visible, bool below_video);

// Where the model's position object puts the window, in device pixels. `scale` is the display's.
POINT WindowPositionFor(const framework::Variant& position, int desktop_width, float scale);

// A 16:9 video as wide as `width`, in integer arithmetic.
int VideoHeightFor(int width);

struct UserListSizes {
  SIZE strip;  // The content's frame.
  SIZE host;   // The window's body.
  SIZE grid;   // The tiles.
};

UserListSizes MeasureUserList(int host_width, int tile_count);

}  // namespace floating
