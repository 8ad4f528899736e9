#pragma once

#include <optional>
#include <string_view>

#include "edit/edit_command.h"
#include "hv/geometry.h"
#include "xvisor/text.h"

namespace hv {

// A laid-out text that scrolls behind a rectangle. Points are device pixels in the coordinates of
// that rectangle's element.
class TextViewport {
 public:
  struct Format {
    xvisor::FontSpec font;
    xvisor::TextAlign align = xvisor::TextAlign::kLeft;
    int line_height = 0;
    bool wrap = false;
  };

  void Update(std::wstring_view text, const Format& format, const RECT& area);

  const xvisor::TextLayout& layout() const { return layout_; }
  // The size that the text would have in an area of that width, the caret included.
  SIZE Measure(int max_width) const;

  POINT scroll() const { return scroll_; }
  POINT MaxScroll() const;
  void ScrollTo(POINT offset);
  void Reveal(size_t position);

  // Where the layout's top left corner lies.
  POINT Origin() const;
  RECT CaretRect(size_t position) const;
  size_t PositionAt(POINT point) const { return layout_.PositionAt(point - Origin()); }
  size_t CharacterAt(POINT point) const;

  // Where `motion` leads from `position`. Vertical ones aim for the column that the first of them
  // started in, so that a short line on the way does not pull the caret to the left.
  size_t Step(size_t position, Motion motion);

 private:
  struct Column {
    size_t position;  // Where the last vertical step ended.
    int x;
  };

  size_t LineEnd(size_t position) const;
  size_t StepLines(size_t position, int lines);
  int LinesPerPage() const;

  xvisor::TextLayout layout_;
  Format format_;
  RECT area_ = {};
  POINT scroll_ = {};
  std::optional<Column> column_;
};

}  // namespace hv
