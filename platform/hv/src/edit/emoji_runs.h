// Where a text holds emoji, which the rich edit's text services draw in the face of their run
// alone: so such a run is given the emoji face.
#pragma once

#include <string_view>
#include <vector>

namespace hv {

// The face that emoji are drawn in.
inline constexpr wchar_t kEmojiFace[] = L"Segoe UI Emoji";

struct TextRun {
  long start = 0;  // In UTF-16 units.
  long end = 0;
  bool operator==(const TextRun&) const = default;
};

// The runs of emoji in `text`, with what joins or modifies them: pictographs beyond the basic
// plane, symbols of the basic plane that an emoji selector follows, and between or after them
// joiners, selectors, skin tones and tags.
std::vector<TextRun> FindEmojiRuns(std::wstring_view text);

}  // namespace hv
