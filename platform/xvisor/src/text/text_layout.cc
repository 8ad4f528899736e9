/*
 * Answers questions about a text and draws it, computing on demand. Setters store the new value
 * and drop what depends on it; queries and drawing go through shaped() and paragraph(), which
 * rebuild what is missing. Text and fonts invalidate both stages, the style only the line
 * breaking, and colours neither, since they are looked up while drawing. Const methods fill these
 * caches without a lock, so one object must not be used by two threads at once.
 */
#include <algorithm>
#include <cmath>

#include "geometry.h"
#include "text/characters.h"
#include "text/font_library.h"
#include "text/paragraph.h"
#include "text/shaped_text.h"
#include "xvisor/canvas.h"
#include "xvisor/text.h"

namespace xvisor {
namespace {

// All in ems.
constexpr float kLineSpacing = 1.4f;
constexpr float kUnderlineDrop = 0.14f;
constexpr float kUnderlineThickness = 0.06f;
// How far ink is assumed to reach beyond its cluster when Draw decides what to skip.
constexpr float kMaxOverhang = 2;

// The edge at which reading enters the cluster, and the one at which it leaves.
float LeadingEdge(const PlacedCluster& placed) {
  return placed.cluster->IsRightToLeft() ? placed.right() : placed.left;
}
float TrailingEdge(const PlacedCluster& placed) {
  return placed.cluster->IsRightToLeft() ? placed.left : placed.right();
}

size_t LineAtHeight(const std::vector<LineMetrics>& lines, LONG y) {
  const auto line = std::ranges::upper_bound(lines, y, {}, [](auto& l) { return l.bounds.bottom; });
  return std::min<size_t>(line - lines.begin(), lines.size() - 1);
}

void DrawCluster(Canvas& canvas, const Cluster& cluster, PointF at, Color color) {
  for (const Glyph& glyph : cluster.glyphs) {
    glyph.face->DrawGlyph(canvas, glyph.index, cluster.font_size,
                          {at.x + glyph.offset.x, at.y + glyph.offset.y}, color);
  }
  if (!cluster.underline) return;
  // At size 20 the line starts 3 pixels below a whole-pixel baseline and is 1 thick; small sizes
  // still get 1 pixel. Left and right ends are rounded separately, so the underlines of adjoining
  // clusters meet without a gap.
  const LONG top = std::lround(at.y + cluster.font_size * kUnderlineDrop);
  const LONG thickness = std::max(std::lround(cluster.font_size * kUnderlineThickness), 1L);
  canvas.FillRect({std::lround(at.x), top, std::lround(at.x + cluster.width), top + thickness},
                  color);
}

}  // namespace

void OpenFonts() { FontLibrary::Get(); }

std::wstring ResolveFontFamily(std::wstring_view face) {
  return FontLibrary::Get().ResolveFamily(face);
}

// Size 15 gives 21.
int NaturalLineHeight(const FontSpec& font) { return std::lround(UsableSize(font) * kLineSpacing); }

TextLayout::TextLayout(std::wstring_view text, const FontSpec& font, const ParagraphStyle& style)
    : text_(text), font_(font), style_(style) {}

void TextLayout::SetText(std::wstring_view text) {
  // Setting the same text again keeps the fonts and colours of its ranges; a new text drops them,
  // because their positions refer to the old one.
  if (text == text_) return;
  text_ = text;
  font_ranges_.clear();
  color_ranges_.clear();
  DropShaping();
}

void TextLayout::SetFont(const FontSpec& font) {
  if (font == font_) return;
  font_ = font;
  DropShaping();
}

void TextLayout::SetStyle(const ParagraphStyle& style) {
  if (style == style_) return;
  style_ = style;
  // The shaped text stays, as a style changes only how it is broken and placed.
  paragraph_.reset();
}

void TextLayout::SetRangeFont(TextRange range, const FontSpec& font) {
  // Keeps both ends off the middle of a code point. An end beyond the text means its end, and a
  // range that comes out empty is ignored.
  range = {AlignToCodePoint(text_, range.start),
           AlignToCodePoint(text_, std::min(range.end, text_.size()))};
  if (range.start >= range.end) return;
  font_ranges_.push_back({range, font});
  DropShaping();
}

void TextLayout::SetRangeColor(TextRange range, Color color) {
  // Recolouring a link on every hover must not pile up.
  std::erase_if(color_ranges_, [=](const ColorRange& colored) { return colored.range == range; });
  // At the back, where ColorAt looks first, so the latest colour wins where ranges overlap.
  color_ranges_.push_back({range, color});
}

void TextLayout::ClearRangeFonts() {
  if (font_ranges_.empty()) return;
  font_ranges_.clear();
  DropShaping();
}

void TextLayout::ClearRangeColors() { color_ranges_.clear(); }

SIZE TextLayout::Size() const { return paragraph().size; }

bool TextLayout::IsTruncated() const { return paragraph().truncated; }

const std::vector<LineMetrics>& TextLayout::Lines() const { return paragraph().lines; }

size_t TextLayout::LineOf(size_t position) const {
  const auto& lines = Lines();
  const auto next =
      std::ranges::upper_bound(lines, position, {}, [](auto& line) { return line.range.start; });
  return next - lines.begin() - 1;
}

size_t TextLayout::PositionAt(POINT point) const {
  const size_t line = LineAtHeight(Lines(), point.y);
  const auto& clusters = paragraph().placed[line];
  if (clusters.empty()) return Lines()[line].range.start;

  // Clusters lie from left to right, so a point left of them all hits the first, and one beyond
  // them falls back to the last.
  const auto hit = std::ranges::find_if(clusters, [=](auto& c) { return point.x < c.right(); });
  const PlacedCluster& nearest = hit != clusters.end() ? *hit : clusters.back();
  // In a left-to-right cluster from 10 to 20, x = 13 gives its start; the middle, 15, is a tie and
  // gives its end.
  const bool before =
      std::abs(point.x - LeadingEdge(nearest)) < std::abs(point.x - TrailingEdge(nearest));
  // The end of a wrapped line is the start of the next, and the caret would show there.
  return before || LineOf(nearest.range.end) != line ? nearest.range.start : nearest.range.end;
}

std::optional<size_t> TextLayout::CharacterAt(POINT point) const {
  const size_t line = LineAtHeight(Lines(), point.y);
  if (!PtInRect(&Lines()[line].bounds, point)) return std::nullopt;
  for (const PlacedCluster& placed : paragraph().placed[line]) {
    // Measured at the middle of the pixel. Unlike PositionAt, this picks the cluster under the
    // point, not the nearest gap.
    if (point.x + 0.5f < placed.right()) return placed.range.start;
  }
  return std::nullopt;
}

RECT TextLayout::CaretRect(size_t position) const {
  const size_t line = LineOf(position);
  const LineMetrics& metrics = Lines()[line];
  position = std::min(position, metrics.range.end);
  float x = metrics.bounds.left;
  for (const PlacedCluster& placed : paragraph().placed[line]) {
    // The edge of the cluster that ends here is provisional: a cluster that contains the position
    // decides, and only at the end of a line is there none. The two edges differ where the
    // direction of the text changes. A line without clusters keeps its left bound.
    if (placed.range.end == position) x = TrailingEdge(placed);
    if (placed.range.Contains(position)) {
      x = LeadingEdge(placed);
      break;
    }
  }
  // Spaces hang over the end of a wrapped line; the caret stays in sight.
  const LONG left = style_.wrap ? std::min<LONG>(std::lround(x), std::max(style_.max_width - 1, 0))
                                : std::lround(x);
  return {left, metrics.bounds.top, left + 1, metrics.bounds.bottom};
}

std::vector<RECT> TextLayout::RangeRects(TextRange range) const {
  std::vector<RECT> rects;
  for (size_t line = LineOf(range.start); line <= LineOf(range.end); ++line) {
    const RECT& bounds = Lines()[line].bounds;
    bool adjoins = false;
    // One rectangle for each run of selected neighbours as they are seen: if the first, second and
    // fourth clusters are inside, there are two. Text of mixed direction can therefore give
    // several on a line. The right side is 0 only until the next statement sets it.
    for (const PlacedCluster& placed : paragraph().placed[line]) {
      const bool inside = range.Contains(placed.range.start);
      if (inside && !adjoins) {
        rects.push_back({std::lround(placed.left), bounds.top, 0, bounds.bottom});
      }
      if (inside) rects.back().right = std::lround(placed.right());
      adjoins = inside;
    }
  }
  return rects;
}

size_t TextLayout::NextPosition(size_t position) const {
  const auto& clusters = shaped().clusters;
  // With ends at 1, 3 and 4, both 1 and 2 lead to 3, so a position inside a cluster moves to its
  // end.
  const auto cluster =
      std::ranges::upper_bound(clusters, position, {}, [](auto& c) { return c.range.end; });
  return cluster != clusters.end() ? cluster->range.end : text_.size();
}

size_t TextLayout::PreviousPosition(size_t position) const {
  const auto& clusters = shaped().clusters;
  // With starts at 0, 1 and 3, both 3 and 2 lead back to 1.
  const auto next =
      std::ranges::lower_bound(clusters, position, {}, [](auto& c) { return c.range.start; });
  return next != clusters.begin() ? std::prev(next)->range.start : 0;
}

void TextLayout::Draw(Canvas& canvas, POINT at, Color color) const {
  // The clip is moved into the layout's own coordinates, in which clusters and baselines are kept.
  const RECT clip = Offset(canvas.ClipBounds(), -at.x, -at.y);
  for (size_t line = 0; line < Lines().size(); ++line) {
    const LineMetrics& metrics = Lines()[line];
    for (const PlacedCluster& placed : paragraph().placed[line]) {
      const float reach = placed.cluster->font_size * kMaxOverhang;
      if (placed.right() + reach < clip.left || placed.left - reach > clip.right ||
          metrics.baseline + reach < clip.top || metrics.baseline - reach > clip.bottom) {
        continue;
      }
      // A cluster is drawn in a single colour, that of its first position.
      DrawCluster(canvas, *placed.cluster,
                  {at.x + placed.left, static_cast<float>(at.y + metrics.baseline)},
                  ColorAt(placed.range.start, color));
    }
  }
}

const ShapedText& TextLayout::shaped() const {
  if (!shaped_) shaped_ = Shape(text_, font_, font_ranges_);
  return *shaped_;
}

const Paragraph& TextLayout::paragraph() const {
  if (!paragraph_) paragraph_ = std::make_shared<Paragraph>(shaped(), font_, style_);
  return *paragraph_;
}

void TextLayout::DropShaping() {
  // The paragraph goes first, as it points into the shaped clusters.
  paragraph_.reset();
  shaped_.reset();
}

Color TextLayout::ColorAt(size_t position, Color fallback) const {
  const auto last = std::find_if(color_ranges_.rbegin(), color_ranges_.rend(),
                                 [=](auto& colored) { return colored.range.Contains(position); });
  return last != color_ranges_.rend() ? last->color : fallback;
}

}  // namespace xvisor
