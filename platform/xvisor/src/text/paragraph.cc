/*
 * Breaks shaped clusters into lines, cuts what doesn't fit and gives each cluster its place. Build
 * takes lines off the front with FirstLine; AddLine or AddCutLine decides what a line shows, and
 * Place puts it in visual order and stacks it below the previous one. Align runs last, since it
 * may need the width of the widest line. Lines are spans of the shaped text and placed clusters
 * point into it, so the clusters must stay alive and unmoved while the result is used.
 */
#include "text/paragraph.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "geometry.h"

namespace xvisor {
namespace {

using Clusters = std::span<const Cluster>;

// Capitals and ideographs both have their middle about this far above the baseline, in ems.
constexpr float kOpticalMiddle = 0.36f;

// The forgiveness keeps rounding noise from costing a pixel, or a line.
int WholePixels(float width) { return static_cast<int>(std::ceil(width - 0.01f)); }

float WidthOf(Clusters clusters) {
  float width = 0;
  for (const Cluster& cluster : clusters) width += cluster.width;
  return width;
}

Clusters WithoutTrailingSpaces(Clusters clusters) {
  while (!clusters.empty() && clusters.back().is_space) {
    clusters = clusters.first(clusters.size() - 1);
  }
  return clusters;
}

Clusters UpToLineBreak(Clusters clusters) {
  // The break itself is left out; without one, this is the whole span.
  return {clusters.begin(), std::ranges::find(clusters, true, &Cluster::is_line_break)};
}

// The leading clusters that fit `room` when `used` of it is taken already.
Clusters WhatFits(Clusters clusters, float used, int room) {
  // Stops at the first cluster that doesn't fit, even if a narrower one follows. With 10 used, a
  // room of 20 and widths of 8 and 8, one cluster fits.
  size_t count = 0;
  while (count < clusters.size() && WholePixels(used += clusters[count].width) <= room) ++count;
  return clusters.first(count);
}

// Breaks after the last word that fits, or inside a word that is longer than the line. A path's
// words are its folders and its file's name.
Clusters FirstLine(Clusters rest, const ParagraphStyle& style) {
  if (!style.wrap) return UpToLineBreak(rest);
  float width = 0;
  size_t last_chance = 0;
  for (size_t i = 0; i < rest.size(); ++i) {
    if (rest[i].is_line_break) return rest.first(i);
    width += rest[i].width;
    // Spaces may hang over the edge without forcing a break. Testing i > 0 gives a line at least
    // one cluster, without which Build would loop forever on a very narrow width.
    if (i > 0 && !rest[i].is_space && WholePixels(width) > style.max_width) {
      return rest.first(last_chance > 0 ? last_chance : i);
    }
    // With a width of 30 and clusters of 10, "ab cd" has its last chance after the space, at 3;
    // "c" then reaches 40 and the line becomes "ab ".
    if (style.wrap_as_path ? rest[i].is_path_separator : rest[i].can_wrap_after)
      last_chance = i + 1;
  }
  return rest;
}

// Reverses every run of each embedding level, from the deepest outwards.
void OrderVisually(std::vector<PlacedCluster>& line) {
  int deepest = 0;
  for (const auto& placed : line) deepest = std::max<int>(deepest, placed.cluster->bidi_level);
  // Levels 0 1 1 2 2 1 for "aBC12D" first turn 12 into 21, then reverse all of BC21D into D12CB.
  // Reversed twice, the number reads forwards again.
  for (int level = deepest; level > 0; --level) {
    const auto within = [=](const auto& placed) { return placed.cluster->bidi_level >= level; };
    for (auto start = line.begin(); start != line.end();) {
      start = std::find_if(start, line.end(), within);
      const auto end = std::find_if_not(start, line.end(), within);
      std::reverse(start, end);
      start = end;
    }
  }
}

void Append(std::vector<PlacedCluster>& line, Clusters clusters) {
  for (const Cluster& cluster : clusters) line.push_back({&cluster, cluster.range});
}

class ParagraphBuilder {
 public:
  ParagraphBuilder(Paragraph& paragraph, Clusters all, const FontSpec& font,
                   const ParagraphStyle& style)
      : paragraph_(paragraph), all_(all), font_(font), style_(style) {}

  void Build() {
    for (Clusters rest = all_;;) {
      const Clusters line = FirstLine(rest, style_);
      // Empty text ends here too and still gets one line, as does the empty rest after a final
      // line break.
      if (line.size() == rest.size()) return AddLine(line, /*wrapped=*/false);

      const bool wrapped = !rest[line.size()].is_line_break;
      // A line break belongs to neither line and is skipped; after a wrap there is nothing to
      // skip.
      const Clusters next = rest.subspan(line.size() + (wrapped ? 0 : 1));
      // Looks one line ahead, because the ellipsis has to go into the last line that fits. With
      // lines of 20 and a maximum of 50, the second line sees 20 + 20 + 20 and becomes the last.
      if (paragraph_.size.cy + HeightOf(line) + HeightOf(FirstLine(next, style_)) >
          style_.max_height) {
        paragraph_.truncated = !next.empty();
        // Passes the text beyond the wrap point too, so the cut line can fill its whole width and
        // reach its tail.
        if (style_.ellipsis && paragraph_.truncated) return AddCutLine(UpToLineBreak(rest));
        return AddLine(line, wrapped);
      }
      AddLine(line, wrapped);
      rest = next;
    }
  }

  void Align() {
    if (style_.align == TextAlign::kLeft) return;
    // Without a width limit, lines are aligned within the widest of them.
    const int room = style_.max_width == kUnlimited ? paragraph_.size.cx : style_.max_width;
    for (size_t i = 0; i < paragraph_.lines.size(); ++i) {
      RECT& bounds = paragraph_.lines[i].bounds;
      const int spare = std::max(room - Width(bounds), 0);
      const int shift = style_.align == TextAlign::kCenter ? spare / 2 : spare;
      bounds = Offset(bounds, shift, 0);
      for (PlacedCluster& placed : paragraph_.placed[i]) placed.left += shift;
    }
  }

 private:
  size_t PositionOf(const Cluster* cluster) const {
    // Going by the previous cluster's end makes this work for the pointer just past the last
    // cluster, which must not be dereferenced.
    return cluster == all_.data() ? 0 : (cluster - 1)->range.end;
  }

  TextRange RangeOf(Clusters line) const {
    return {PositionOf(line.data()), PositionOf(line.data() + line.size())};
  }

  float LargestFontIn(Clusters line) const {
    // An empty line has no cluster to measure, so the paragraph's font sets its height.
    return line.empty() ? UsableSize(font_)
                        : std::ranges::max_element(line, {}, &Cluster::font_size)->font_size;
  }

  int HeightOf(Clusters line) const {
    return style_.line_height > 0 ? style_.line_height
                                  : NaturalLineHeight({.size = LargestFontIn(line)});
  }

  void AddLine(Clusters line, bool wrapped) {
    const float ink_width = WidthOf(WithoutTrailingSpaces(line));
    const bool too_wide = WholePixels(ink_width) > style_.max_width;
    paragraph_.truncated |= too_wide;
    if (too_wide && style_.ellipsis) return AddCutLine(line);

    // Spaces at the end take room for the caret's sake, but never more than there is.
    const int width = wrapped || too_wide ? WholePixels(ink_width)
                                          : std::min(WholePixels(WidthOf(line)), style_.max_width);
    std::vector<PlacedCluster> placed;
    Append(placed, line);
    Place(std::move(placed), line, width);
  }

  // As much of `line` as leaves room for the ellipsis and the tail.
  void AddCutLine(Clusters line) {
    // Kept in the paragraph, since the placed dots point into it.
    paragraph_.ellipsis = Shape(L"\u2026", font_);
    const Clusters dots = paragraph_.ellipsis->clusters;
    const Clusters tail = WhatFits(TailOf(line), WidthOf(dots), style_.max_width);
    // The body ends where the full tail begins, even if only part of the tail fits. With a width
    // of 100, dots of 10 and a tail of 30, the head gets up to 60.
    const Clusters body = line.first(line.size() - TailOf(line).size());
    const float reserved = WidthOf(dots) + WidthOf(tail);
    const Clusters head = WithoutTrailingSpaces(WhatFits(body, reserved, style_.max_width));

    std::vector<PlacedCluster> placed;
    Append(placed, head);
    // The dots stand for the hidden text: their range runs from the end of the head to the end of
    // the body.
    for (const Cluster& dot : dots) placed.push_back({&dot, RangeOf(body.subspan(head.size()))});
    Append(placed, tail);
    Place(std::move(placed), line, WholePixels(WidthOf(head) + reserved));
  }

  Clusters TailOf(Clusters line) const {
    const size_t length = RangeOf(all_).end;
    // The minimum keeps the subtraction from wrapping when the tail is longer than the text.
    const size_t start = length - std::min(style_.tail_length, length);
    // The binary search needs clusters in text order, which holds as lines are reordered later, in
    // Place. For a line that ends before the tail starts, the result is empty.
    return {std::ranges::lower_bound(line, start, {}, [](auto& c) { return c.range.start; }),
            line.end()};
  }

  void Place(std::vector<PlacedCluster> placed, Clusters line, int width) {
    // Must precede the loop, which hands out positions from left to right.
    OrderVisually(placed);
    float left = 0;
    for (PlacedCluster& one : placed) {
      one.left = left;
      left = one.right();
    }
    const int top = paragraph_.size.cy;
    const int height = HeightOf(line);
    // With a height of 20 and a font of 16, the baseline lies 10 + 5.76, rounded to 16, below the
    // top.
    const int baseline = top + std::lround(height / 2.0f + LargestFontIn(line) * kOpticalMiddle);
    paragraph_.lines.push_back({RangeOf(line), {0, top, width, top + height}, baseline});
    paragraph_.placed.push_back(std::move(placed));
    // The new height is where the next line starts.
    paragraph_.size = {std::max<LONG>(paragraph_.size.cx, width), top + height};
  }

  Paragraph& paragraph_;
  const Clusters all_;
  const FontSpec& font_;
  const ParagraphStyle& style_;
};

}  // namespace

Paragraph::Paragraph(const ShapedText& shaped, const FontSpec& font, const ParagraphStyle& style) {
  ParagraphBuilder builder(*this, shaped.clusters, font, style);
  builder.Build();
  builder.Align();
}

}  // namespace xvisor
