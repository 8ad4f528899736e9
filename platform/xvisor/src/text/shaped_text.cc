/*
 * Turns a string into clusters of positioned glyphs by having DirectWrite lay it out and capturing
 * what it would draw. Shape answers from a cache where it may; otherwise ShapeAfresh sanitizes the
 * text, cuts it into pieces and passes them to ShapePiece. That builds a layout, reads the cluster
 * boundaries, then draws into a collector that fills the clusters with glyphs. Positions count
 * from the start of the piece until ShapePiece shifts them as its last step on a cluster. The
 * cache is shared between callers, and one mutex guards it.
 */
#include "text/shaped_text.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>

#include "text/callback_object.h"
#include "text/characters.h"
#include "text/font_library.h"

namespace xvisor {
namespace {

using Microsoft::WRL::ComPtr;

constexpr float kMaxFontSize = 1024;
// Width and height of the layout box, so large that no text meets its edge: lines are broken
// later, from the clusters.
constexpr float kEndless = 1e7f;
// In UTF-16 units. Longer texts are shaped again at each call.
constexpr size_t kLongestRemembered = 120;
constexpr size_t kMaxRemembered = 2048;

// Decides which forms fallback picks for the ideographs that several languages share.
constexpr wchar_t kLocale[] = L"zh-cn";

// A weight of 0 becomes 100 and one of 1000 becomes 900.
DWRITE_FONT_WEIGHT WeightOf(const FontSpec& font) {
  return static_cast<DWRITE_FONT_WEIGHT>(std::clamp(font.weight, FW_THIN, FW_HEAVY));
}

DWRITE_FONT_STYLE StyleOf(const FontSpec& font) {
  return font.italic ? DWRITE_FONT_STYLE_ITALIC : DWRITE_FONT_STYLE_NORMAL;
}

// From start and end to start and length: {3, 8} becomes position 3, length 5. An end before the
// start would wrap round to a huge length.
DWRITE_TEXT_RANGE ToDirectWrite(TextRange range) {
  return {static_cast<UINT32>(range.start), static_cast<UINT32>(range.end - range.start)};
}

// What users type, codes and links among it, must not turn into arrows or ligatures.
void KeepLettersApart(IDWriteFactory* factory, IDWriteTextLayout* layout, size_t length) {
  ComPtr<IDWriteTypography> typography;
  // Without a typography the layout keeps DirectWrite's own features, and the text is still
  // shaped.
  if (FAILED(factory->CreateTypography(&typography))) return;
  typography->AddFontFeature({DWRITE_FONT_FEATURE_TAG_KERNING, 1});
  typography->AddFontFeature({DWRITE_FONT_FEATURE_TAG_STANDARD_LIGATURES, 0});
  typography->AddFontFeature({DWRITE_FONT_FEATURE_TAG_CONTEXTUAL_ALTERNATES, 0});
  layout->SetTypography(typography.Get(), ToDirectWrite({0, length}));
}

// Where ranges overlap, the one applied last wins; FontAt has to choose in the same way.
void ApplyFont(IDWriteTextLayout* layout, const FontRange& styled) {
  const DWRITE_TEXT_RANGE range = ToDirectWrite(styled.range);
  layout->SetFontFamilyName(ResolveFontFamily(styled.font.face).c_str(), range);
  layout->SetFontSize(UsableSize(styled.font), range);
  layout->SetFontWeight(WeightOf(styled.font), range);
  layout->SetFontStyle(StyleOf(styled.font), range);
}

// Null on failure.
ComPtr<IDWriteTextLayout> CreateLayout(std::wstring_view text, const FontSpec& font,
                                       std::span<const FontRange> ranges) {
  FontLibrary& library = FontLibrary::Get();
  IDWriteFactory* factory = library.factory();
  ComPtr<IDWriteTextFormat> format;
  ComPtr<IDWriteTextLayout> layout;
  if (!factory ||
      FAILED(factory->CreateTextFormat(ResolveFontFamily(font.face).c_str(), nullptr,
                                       WeightOf(font), StyleOf(font), DWRITE_FONT_STRETCH_NORMAL,
                                       UsableSize(font), kLocale, &format)) ||
      FAILED(factory->CreateTextLayout(text.data(), static_cast<UINT32>(text.size()), format.Get(),
                                       kEndless, kEndless, &layout))) {
    return nullptr;
  }
  layout->SetWordWrapping(DWRITE_WORD_WRAPPING_NO_WRAP);
  KeepLettersApart(factory, layout.Get(), text.size());
  for (const FontRange& range : ranges) ApplyFont(layout.Get(), range);
  // After the ranges, so that the font of a range does not displace the emoji family.
  if (!library.emoji_family().empty()) {
    for (const TextRange emoji : FindEmoji(text)) {
      layout->SetFontFamilyName(library.emoji_family().c_str(), ToDirectWrite(emoji));
    }
  }
  return layout;
}

// Searches from the back, to agree with the layout, where a later range overrides an earlier one:
// with {0, 10} in A and then {4, 6} in B, position 5 gets B and position 7 gets A. The result
// refers to an argument, which must outlive it.
const FontSpec& FontAt(size_t position, const FontSpec& font, std::span<const FontRange> ranges) {
  const auto last = std::find_if(ranges.rbegin(), ranges.rend(), [=](const FontRange& styled) {
    return styled.range.Contains(position);
  });
  return last != ranges.rend() ? last->font : font;
}

// ASCII digits and their full-width forms.
bool IsDigit(wchar_t letter) {
  return (letter >= L'0' && letter <= L'9') || (letter >= L'\xFF10' && letter <= L'\xFF19');
}

bool IsIdeograph(wchar_t letter) { return letter >= L'\x4E00' && letter <= L'\x9FFF'; }

// A number keeps its unit, and a number made of several ("2027年2月13日", "9点30分") stays whole:
// no line breaks after a digit before an ideograph, nor after such a unit before a digit.
void KeepNumbersWithTheirUnits(std::vector<Cluster>& clusters, std::wstring_view text) {
  const auto letter = [&](const Cluster& cluster) { return text[cluster.range.start]; };
  for (size_t i = 0; i + 1 < clusters.size(); ++i) {
    const wchar_t here = letter(clusters[i]);
    const wchar_t next = letter(clusters[i + 1]);
    // In "9点30分", 9 stays with 点 by the first rule, 点 with 3 by the second because a digit
    // precedes it, and 0 with 分 by the first again. The flag between 3 and 0 is left as
    // DirectWrite set it.
    const bool unit_of_a_number = i > 0 && IsIdeograph(here) && IsDigit(letter(clusters[i - 1]));
    if ((IsDigit(here) && IsIdeograph(next)) || (unit_of_a_number && IsDigit(next))) {
      clusters[i].can_wrap_after = false;
    }
  }
}

// Still without glyphs. DirectWrite's clusters are joined where they would split a character.
std::vector<Cluster> ReadClusters(IDWriteTextLayout* layout, std::wstring_view text) {
  // A cluster covers at least one UTF-16 unit, so there are never more clusters than units.
  std::vector<DWRITE_CLUSTER_METRICS> all(text.size());
  UINT32 count = 0;
  if (FAILED(layout->GetClusterMetrics(all.data(), static_cast<UINT32>(all.size()), &count))) {
    return {};
  }
  std::vector<Cluster> clusters;
  size_t position = 0;
  size_t character_end = 0;
  for (const DWRITE_CLUSTER_METRICS& metrics : std::span(all).first(count)) {
    // If a character of 4 units arrives as two clusters of 2, the first opens a cluster and sets
    // character_end to 4; the second finds position 2 still inside and only extends it.
    if (position >= character_end) {
      character_end = EndOfCharacter(text, position);
      clusters.push_back({.range = {position},
                          .is_space = metrics.isWhitespace != 0,
                          .is_path_separator = text[position] == L'\\' || text[position] == L'/'});
    }
    position += metrics.length;
    clusters.back().range.end = position;
    clusters.back().is_line_break |= metrics.isNewline != 0;
    // Overwritten by each part, since only the end of the last one is a place where the joined
    // cluster may be left. A line break, in contrast, sticks once any part has it.
    clusters.back().can_wrap_after = metrics.canWrapLineAfter;
  }
  KeepNumbersWithTheirUnits(clusters, text);
  return clusters;
}

// Pretends to draw a layout, and hands each glyph to its cluster.
class GlyphCollector : public CallbackObject<IDWriteTextRenderer> {
 public:
  explicit GlyphCollector(std::vector<Cluster>& clusters) : clusters_(clusters) {}

  STDMETHODIMP DrawGlyphRun(void*, FLOAT, FLOAT, DWRITE_MEASURING_MODE, const DWRITE_GLYPH_RUN* run,
                            const DWRITE_GLYPH_RUN_DESCRIPTION* source,
                            IUnknown*) noexcept override {
    if (run->glyphCount == 0) return S_OK;
    // The glyphs keep this plain pointer, so the face must live as long as the shaped text.
    FontFace* face = FontLibrary::Get().Intern(run->fontFace);
    // With a cluster map of {0, 0, 2} and 3 glyphs, unit 0 gets the empty span 0 to 0, unit 1 gets
    // glyphs 0 and 1, and unit 2 gets glyph 2. So each glyph is handed on once, by the last unit
    // of its group.
    for (UINT32 unit = 0; unit < source->stringLength; ++unit) {
      // The units of one of DirectWrite's clusters all map to its first glyph.
      const UINT32 end =
          unit + 1 < source->stringLength ? source->clusterMap[unit + 1] : run->glyphCount;
      // The first cluster that ends after the unit: with ends at 3, 5 and 8, position 5 belongs to
      // the third. This needs the clusters in text order.
      const auto cluster = std::ranges::upper_bound(clusters_, size_t{source->textPosition + unit},
                                                    {}, [](auto& c) { return c.range.end; });
      if (cluster == clusters_.end() || cluster->is_line_break) continue;
      for (UINT32 i = source->clusterMap[unit]; i < end; ++i) Append(*cluster, face, *run, i);
    }
    return S_OK;
  }

  // This and the next two answers describe a plain surface, without snapping, transform or
  // scaling, so that layout units are also pixels.
  STDMETHODIMP IsPixelSnappingDisabled(void*, BOOL* disabled) noexcept override {
    *disabled = TRUE;
    return S_OK;
  }
  STDMETHODIMP GetCurrentTransform(void*, DWRITE_MATRIX* transform) noexcept override {
    *transform = {.m11 = 1, .m22 = 1};
    return S_OK;
  }
  STDMETHODIMP GetPixelsPerDip(void*, FLOAT* pixels) noexcept override {
    *pixels = 1;
    return S_OK;
  }
  // The layout is never given underlines, strikethroughs or inline objects, so there is nothing to
  // collect here. Underlining travels as a flag that ShapePiece sets.
  STDMETHODIMP DrawUnderline(void*, FLOAT, FLOAT, const DWRITE_UNDERLINE*,
                             IUnknown*) noexcept override {
    return S_OK;
  }
  STDMETHODIMP DrawStrikethrough(void*, FLOAT, FLOAT, const DWRITE_STRIKETHROUGH*,
                                 IUnknown*) noexcept override {
    return S_OK;
  }
  STDMETHODIMP DrawInlineObject(void*, FLOAT, FLOAT, IDWriteInlineObject*, BOOL, BOOL,
                                IUnknown*) noexcept override {
    return S_OK;
  }

 private:
  static void Append(Cluster& cluster, FontFace* face, const DWRITE_GLYPH_RUN& run, UINT32 i) {
    const float advance = run.glyphAdvances[i];
    const DWRITE_GLYPH_OFFSET shift =
        run.glyphOffsets ? run.glyphOffsets[i] : DWRITE_GLYPH_OFFSET{};
    // Must be set before IsRightToLeft is asked below.
    cluster.bidi_level = static_cast<uint8_t>(run.bidiLevel);
    float x = cluster.width + shift.advanceOffset;
    // Glyphs come in reading order. From left to right, advances of 8 and 5 put them at 0 and 8.
    // From right to left, each new glyph goes to the left end and pushes the earlier ones along:
    // the first ends at 5, the second at 0. The width is 13 either way. An advance offset points
    // in the reading direction, hence its changed sign.
    if (cluster.IsRightToLeft()) {
      for (Glyph& earlier : cluster.glyphs) earlier.offset.x += advance;
      x = -shift.advanceOffset;
    }
    cluster.width += advance;
    // A space keeps its width but no glyphs, so it draws nothing and never counts as lacking one.
    if (!cluster.is_space) {
      cluster.glyphs.push_back({face, run.glyphIndices[i], {x, -shift.ascenderOffset}});
    }
  }

  std::vector<Cluster>& clusters_;
};

std::vector<Cluster> CollectClusters(IDWriteTextLayout* layout, std::wstring_view text) {
  // The boundaries come first, because the collector only fills clusters that exist. They are read
  // afresh on each call, as Append adds to the widths it finds.
  std::vector<Cluster> clusters = ReadClusters(layout, text);
  GlyphCollector collector(clusters);
  layout->Draw(nullptr, &collector, 0, 0);
  return clusters;
}

// Judged by the first glyph alone. Clusters without glyphs, such as line breaks, lack nothing.
bool LacksGlyph(const Cluster& cluster) {
  return !cluster.glyphs.empty() && cluster.glyphs.front().index == kMissingGlyph;
}

// False when there is nothing to try again.
bool ApplyLastResort(IDWriteTextLayout* layout, const std::vector<Cluster>& clusters) {
  const std::wstring& family = FontLibrary::Get().last_resort_family();
  if (family.empty() || std::ranges::none_of(clusters, LacksGlyph)) return false;
  for (const Cluster& cluster : clusters) {
    if (LacksGlyph(cluster))
      layout->SetFontFamilyName(family.c_str(), ToDirectWrite(cluster.range));
  }
  return true;
}

void SupplyEmoji(std::wstring_view text, Cluster& cluster) {
  FontLibrary& library = FontLibrary::Get();
  const auto character = text.substr(cluster.range.start, cluster.range.end - cluster.range.start);
  // With an emoji family installed, CreateLayout has already chosen it. The cluster's range must
  // still count from the start of `text` here.
  if (library.emoji_family().empty() && (LacksGlyph(cluster) || !FindEmoji(character).empty())) {
    library.emoji_font().Substitute(character, cluster);
  }
}

// DirectWrite numbers the glyphs of a layout in 16 bits, and fails beyond: a longer text is shaped
// in pieces that end where a character does, short enough for the scripts that need several glyphs
// for a letter.
constexpr size_t kLongestPiece = 16'384;

size_t EndOfPiece(std::wstring_view text, size_t start) {
  if (text.size() - start <= kLongestPiece) return text.size();
  // The first character is taken whole even if it exceeds the limit, so that a piece is never
  // empty and the caller's loop moves on. After that, characters of 3 units each would end the
  // piece at 16383.
  size_t end = EndOfCharacter(text, start);
  for (size_t next = end; next - start <= kLongestPiece; next = EndOfCharacter(text, next)) {
    end = next;
  }
  return end;
}

// `ranges` as they fall within `piece`, counted from its start.
std::vector<FontRange> RangesWithin(std::span<const FontRange> ranges, TextRange piece) {
  std::vector<FontRange> within;
  for (const FontRange& styled : ranges) {
    // A range of {10, 30} in a piece of {16, 40} becomes {0, 14}. Ranges that miss the piece are
    // dropped; the others keep their order, on which precedence depends.
    const size_t start = std::max(styled.range.start, piece.start);
    const size_t end = std::min(styled.range.end, piece.end);
    if (start < end) within.push_back({{start - piece.start, end - piece.start}, styled.font});
  }
  return within;
}

// Adds the clusters of `text`, which starts at `offset` of the whole.
void ShapePiece(std::wstring_view text, size_t offset, const FontSpec& font,
                std::span<const FontRange> ranges, std::vector<Cluster>& clusters) {
  const auto layout = CreateLayout(text, font, ranges);
  // A piece that fails adds no clusters; later ones keep their right positions, as the offset
  // comes from the caller.
  if (!layout) return;
  std::vector<Cluster> piece = CollectClusters(layout.Get(), text);
  // Tried once: what the last resort lacks too keeps its missing glyph.
  if (ApplyLastResort(layout.Get(), piece)) piece = CollectClusters(layout.Get(), text);
  for (Cluster& cluster : piece) {
    const FontSpec& own = FontAt(cluster.range.start, font, ranges);
    cluster.font_size = UsableSize(own);
    cluster.underline = own.underline;
    SupplyEmoji(text, cluster);
    // Last, since FontAt and SupplyEmoji above need positions within the piece.
    cluster.range = {cluster.range.start + offset, cluster.range.end + offset};
    clusters.push_back(std::move(cluster));
  }
}

std::shared_ptr<const ShapedText> ShapeAfresh(std::wstring_view raw_text, const FontSpec& font,
                                              std::span<const FontRange> ranges) {
  // Clusters count in the sanitized text, `ranges` in the raw one, so the two match only where
  // Sanitize keeps positions.
  const std::wstring text = Sanitize(raw_text);
  auto shaped = std::make_shared<ShapedText>();
  // An empty text gives a result without clusters, not null.
  for (size_t start = 0; start < text.size();) {
    const size_t end = EndOfPiece(text, start);
    ShapePiece(std::wstring_view(text).substr(start, end - start), start, font,
               RangesWithin(ranges, {start, end}), shaped->clusters);
    start = end;
  }
  return shaped;
}

}  // namespace

float UsableSize(const FontSpec& font) {
  // 0.5 becomes 1 and 5000 becomes 1024. NaN fails the comparison and becomes 1 as well.
  return font.size >= 1 ? std::min(font.size, kMaxFontSize) : 1;
}

std::shared_ptr<const ShapedText> Shape(const std::wstring& text, const FontSpec& font,
                                        std::span<const FontRange> ranges) {
  using Key = std::tuple<std::wstring, std::wstring, float, int, bool, bool>;
  static std::mutex mutex;
  static std::map<Key, std::shared_ptr<const ShapedText>> remembered;

  // Held during the shaping too, so calls from several threads run one after another.
  const std::lock_guard lock(mutex);
  if (!ranges.empty() || text.size() > kLongestRemembered) return ShapeAfresh(text, font, ranges);
  // Empties the whole cache at once, and before the reference below is taken. Callers that still
  // hold a result keep it alive through their own pointer.
  if (remembered.size() >= kMaxRemembered) remembered.clear();
  auto& shaped =
      remembered[{text, font.face, UsableSize(font), font.weight, font.italic, font.underline}];
  if (!shaped) shaped = ShapeAfresh(text, font, {});
  return shaped;
}

}  // namespace xvisor
