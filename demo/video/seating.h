#pragma once

#include <windows.h>

#include <vector>

namespace demo {

inline constexpr int kMaxTilesPerPage = 25;
inline constexpr int kSeatGap = 8;

// Equal seats of 16 : 9, as large as the panel allows, with a gap between and around them. The rows
// are centred, a short last one too. Empty when the panel has no room for them.
std::vector<RECT> ArrangeSeats(int count, SIZE panel);

}  // namespace demo
