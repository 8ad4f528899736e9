#pragma once

#include <dwrite.h>

#include <cstdint>
#include <optional>

#include "xvisor/texture.h"

namespace xvisor {

struct BitmapGlyph {
  TexturePtr texture;
  POINT offset{};  // Of its top left corner from the glyph's origin.
};

// The glyph's picture, scaled to an em of `size`, if the font keeps its glyphs as PNG files in the
// OpenType tables CBLC and CBDT.
std::optional<BitmapGlyph> ReadBitmapGlyph(IDWriteFontFace* face, uint16_t glyph, float size);

}  // namespace xvisor
