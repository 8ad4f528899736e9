#pragma once

#include <dwrite_2.h>
#include <wrl/client.h>

#include <map>
#include <memory>
#include <mutex>

#include "rasterizer.h"
#include "xvisor/canvas.h"

namespace xvisor {

// One face of a font, and the glyphs of it that have been drawn.
//
// Glyphs are filled from their outlines rather than by DirectWrite, whose bitmaps assume an opaque
// background and, on some systems, whole-pixel positions.
class FontFace {
 public:
  FontFace(IDWriteFactory* factory, IDWriteFontFace* face);

  // `at` is the glyph's origin on the baseline. Colour glyphs take only the alpha of `color`.
  void DrawGlyph(Canvas& canvas, uint16_t index, float size, PointF at, Color color);

 private:
  // Horizontal positions within a pixel that get a picture of their own.
  static constexpr int kPhases = 4;

  struct Key {
    auto operator<=>(const Key&) const = default;

    uint16_t index;
    int phase;
    float size;
  };

  // Placed relative to the glyph's origin.
  struct Picture {
    Mask mask;
    TexturePtr colored;  // Fills the mask's bounds in its place.
  };

  const Picture& PictureOf(const Key& key);
  Picture Render(const Key& key) const;
  Mask FillOutline(const Key& key) const;
  Picture PaintColorLayers(const Key& key) const;

  Microsoft::WRL::ComPtr<IDWriteFontFace> face_;
  Microsoft::WRL::ComPtr<IDWriteFactory2> color_factory_;

  std::mutex mutex_;
  std::map<Key, Picture> pictures_;
  size_t cached_bytes_ = 0;
};

}  // namespace xvisor
