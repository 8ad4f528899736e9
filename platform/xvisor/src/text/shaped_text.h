#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "xvisor/text.h"

namespace xvisor {

class FontFace;

// What a font gives for a character that it does not have.
inline constexpr uint16_t kMissingGlyph = 0;

struct Glyph {
  FontFace* face = nullptr;
  uint16_t index = 0;
  PointF offset;  // From its cluster's left end on the baseline.
};

// The smallest piece that lines are broken, cut and selected by.
struct Cluster {
  bool IsRightToLeft() const { return bidi_level % 2 != 0; }

  TextRange range;
  float width = 0;
  float font_size = 0;
  uint8_t bidi_level = 0;
  bool underline = false;
  bool is_space = false;
  bool is_line_break = false;
  bool can_wrap_after = false;
  bool is_path_separator = false;  // "\" or "/".
  std::vector<Glyph> glyphs;
};

// A text as glyphs, in reading order and not yet broken into lines.
struct ShapedText {
  std::vector<Cluster> clusters;
};

// A font size that is safe to compute with, whatever was asked for.
float UsableSize(const FontSpec& font);

// Short texts in a single font are remembered, because lists show the same ones over and over.
std::shared_ptr<const ShapedText> Shape(const std::wstring& text, const FontSpec& font,
                                        std::span<const FontRange> ranges = {});

}  // namespace xvisor
