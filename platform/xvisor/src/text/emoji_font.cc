/*
 * Shapes one character at a time with a font opened straight from its file, and replaces a
 * cluster's glyphs with the result. If the font can't be opened, `face_` stays null, GlyphsOf
 * returns nothing and Substitute leaves the cluster as it was. Faces are interned in FontLibrary,
 * so the pointer stored with the glyphs stays valid.
 */
#include "text/emoji_font.h"

#include <algorithm>
#include <string>

#include "text/font_library.h"

namespace xvisor {
namespace {

constexpr wchar_t kFile[] = L"%SystemRoot%\\Fonts\\NotoColorEmoji.ttf";
constexpr float kAdvance = 1.25f;  // In ems, the same for all of its glyphs.

}  // namespace

EmojiFont::EmojiFont(IDWriteFactory* factory) {
  wchar_t path[MAX_PATH] = {};
  ExpandEnvironmentStringsW(kFile, path, MAX_PATH);
  Microsoft::WRL::ComPtr<IDWriteFontFile> file;
  // The analyzer is created before the face, so a non-null `face_` implies that GlyphsOf has an
  // analyzer to call.
  if (factory && SUCCEEDED(factory->CreateTextAnalyzer(&analyzer_)) &&
      SUCCEEDED(factory->CreateFontFileReference(path, nullptr, &file))) {
    factory->CreateFontFace(DWRITE_FONT_FACE_TYPE_TRUETYPE, 1, file.GetAddressOf(), 0,
                            DWRITE_FONT_SIMULATIONS_NONE, &face_);
  }
}

void EmojiFont::Substitute(std::wstring_view character, Cluster& cluster) const {
  const std::vector<uint16_t> glyphs = GlyphsOf(character);
  if (glyphs.empty()) return;
  FontFace* face = FontLibrary::Get().Intern(face_.Get());
  cluster.glyphs.clear();
  cluster.width = 0;
  for (const uint16_t glyph : glyphs) {
    // Glyphs that did not merge into one stand side by side: at font size 16, two of them start at
    // 0 and 20 and the cluster becomes 40 wide.
    cluster.glyphs.push_back({face, glyph, {cluster.width, 0}});
    cluster.width += kAdvance * cluster.font_size;
  }
}

std::vector<uint16_t> EmojiFont::GlyphsOf(std::wstring_view character) const {
  if (!face_) return {};
  // The font's sequences are spelt without the emoji selector.
  std::wstring text(character);
  std::erase(text, L'\uFE0F');
  const auto length = static_cast<UINT32>(text.size());
  // Room for one glyph per UTF-16 unit. Should shaping need more, GetGlyphs fails and the cluster
  // keeps its old glyphs.
  std::vector<uint16_t> glyphs(length);
  std::vector<uint16_t> cluster_map(length);
  std::vector<DWRITE_SHAPING_TEXT_PROPERTIES> text_properties(length);
  std::vector<DWRITE_SHAPING_GLYPH_PROPERTIES> glyph_properties(length);
  const DWRITE_SCRIPT_ANALYSIS script{};
  UINT32 count = 0;
  // The length is 0 when the character was nothing but a selector.
  if (length == 0 || FAILED(analyzer_->GetGlyphs(text.data(), length, face_.Get(), FALSE, FALSE,
                                                 &script, nullptr, nullptr, nullptr, nullptr, 0,
                                                 length, cluster_map.data(), text_properties.data(),
                                                 glyphs.data(), glyph_properties.data(), &count))) {
    return {};
  }
  glyphs.resize(count);
  // Without this, a character unknown to the font would count as found and replace the cluster's
  // glyphs with empty boxes.
  std::erase(glyphs, kMissingGlyph);
  return glyphs;
}

}  // namespace xvisor
