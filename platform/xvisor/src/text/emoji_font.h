#pragma once

#include <dwrite.h>
#include <wrl/client.h>

#include <string_view>

#include "text/shaped_text.h"

namespace xvisor {

// Noto Color Emoji, for systems that have no emoji family. A font without outlines is left out of
// their font collection, so it is opened from the Fonts folder and shaped apart from the layout.
class EmojiFont {
 public:
  explicit EmojiFont(IDWriteFactory* factory);

  // Gives `cluster`, which holds `character`, this font's glyphs if it has them.
  void Substitute(std::wstring_view character, Cluster& cluster) const;

 private:
  std::vector<uint16_t> GlyphsOf(std::wstring_view character) const;

  Microsoft::WRL::ComPtr<IDWriteTextAnalyzer> analyzer_;
  Microsoft::WRL::ComPtr<IDWriteFontFace> face_;
};

}  // namespace xvisor
