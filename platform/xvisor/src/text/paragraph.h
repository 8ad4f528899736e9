#pragma once

#include <memory>
#include <vector>

#include "text/shaped_text.h"
#include "xvisor/text.h"

namespace xvisor {

struct PlacedCluster {
  float right() const { return left + cluster->width; }

  const Cluster* cluster = nullptr;
  TextRange range;  // The cluster's own; of an ellipsis, the text that it stands for.
  float left = 0;
};

// Shaped text, broken into lines and placed.
struct Paragraph {
  // `shaped` must outlive the paragraph.
  Paragraph(const ShapedText& shaped, const FontSpec& font, const ParagraphStyle& style);

  std::vector<LineMetrics> lines;
  std::vector<std::vector<PlacedCluster>> placed;  // For each line, from left to right.
  SIZE size{};
  bool truncated = false;
  std::shared_ptr<const ShapedText> ellipsis;
};

}  // namespace xvisor
