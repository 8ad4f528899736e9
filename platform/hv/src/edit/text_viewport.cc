/*
 * Lays text out in an area and maps between text positions and points on the screen, through a
 * scroll offset. Update sets the text, font, style and area that everything else reads, so it
 * comes first. Origin is the one place where scroll and alignment become a shift; painting
 * positions and hit tests both go through it. Wrapped text scrolls only vertically, unwrapped text
 * only horizontally.
 */
#include "edit/text_viewport.h"

#include <algorithm>

#include "edit/text_model.h"
#include "hv/dpi.h"

namespace hv {
namespace {

int CaretWidth() { return std::max(1, static_cast<int>(dpi::GetDPIScale())); }

xvisor::ParagraphStyle StyleFor(const TextViewport::Format& format, int width) {
  // Unwrapped text gets no alignment from the layout, since Origin places it.
  if (!format.wrap || width <= 0) return {.line_height = format.line_height};
  return {
      .max_width = width, .wrap = true, .align = format.align, .line_height = format.line_height};
}

// The least change of `offset` that shows `start` to `end` in a window of `length`.
LONG OffsetShowing(LONG offset, LONG start, LONG end, LONG length) {
  // `start` wins when the range is longer than the window. With offset 0, length 100 and a range
  // of 120 to 130, the result is 30.
  return std::min(std::max(offset, end - length), start);
}

}  // namespace

void TextViewport::Update(std::wstring_view text, const Format& format, const RECT& area) {
  format_ = format;
  area_ = area;
  layout_.SetText(text);
  layout_.SetFont(format.font);
  layout_.SetStyle(StyleFor(format, Width(area)));
  // The old offset may lie beyond the end of the new text or area, so it is clamped again.
  ScrollTo(scroll_);
}

SIZE TextViewport::Measure(int max_width) const {
  // A copy, so that trying another width leaves the shown layout alone.
  xvisor::TextLayout trial = layout_;
  trial.SetStyle(StyleFor(format_, max_width));
  return {std::min<LONG>(trial.Size().cx + CaretWidth(), max_width), trial.Size().cy};
}

POINT TextViewport::MaxScroll() const {
  if (IsEmpty(area_)) return {};
  const SIZE size = layout_.Size();
  if (format_.wrap) return {0, std::max<LONG>(0, size.cy - Height(area_))};
  // Room for the caret after the last character: text 300 wide in an area of 200 scrolls by 101
  // with a caret of 1.
  return {std::max<LONG>(0, size.cx + CaretWidth() - Width(area_)), 0};
}

void TextViewport::ScrollTo(POINT offset) {
  const POINT max = MaxScroll();
  scroll_ = {std::clamp<LONG>(offset.x, 0, max.x), std::clamp<LONG>(offset.y, 0, max.y)};
}

void TextViewport::Reveal(size_t position) {
  // Layout coordinates, as the scroll offset is. ScrollTo then drops movement along the axis that
  // does not scroll.
  const RECT caret = layout_.CaretRect(position);
  ScrollTo({OffsetShowing(scroll_.x, caret.left, caret.left + CaretWidth(), Width(area_)),
            OffsetShowing(scroll_.y, caret.top, caret.bottom, Height(area_))});
}

POINT TextViewport::Origin() const {
  POINT origin = OriginOf(area_) - scroll_;
  if (format_.wrap) return origin;

  const SIZE size = layout_.Size();
  // Zero once the text overflows, so that alignment never adds to a scroll offset.
  const int spare = std::max<int>(0, Width(area_) - size.cx - CaretWidth());
  if (format_.align == xvisor::TextAlign::kCenter) origin.x += spare / 2;
  if (format_.align == xvisor::TextAlign::kRight) origin.x += spare;
  // Negative for text taller than the area, which cuts it equally at top and bottom.
  origin.y += (Height(area_) - size.cy) / 2;
  return origin;
}

RECT TextViewport::CaretRect(size_t position) const {
  const RECT caret = Offset(layout_.CaretRect(position), Origin());
  // Blanks at which a line wraps hang out of the area.
  const LONG left = format_.wrap ? std::min(caret.left, area_.right - CaretWidth()) : caret.left;
  return {left, caret.top, left + CaretWidth(), caret.bottom};
}

size_t TextViewport::CharacterAt(POINT point) const {
  // A point on no character falls back to the nearest caret position.
  return layout_.CharacterAt(point - Origin()).value_or(PositionAt(point));
}

size_t TextViewport::Step(size_t position, Motion motion) {
  switch (motion) {
    case Motion::kLeft:
      return layout_.PreviousPosition(position);
    case Motion::kRight:
      return layout_.NextPosition(position);
    case Motion::kWordLeft:
      return PreviousWordStart(layout_.text(), position);
    case Motion::kWordRight:
      return NextWordStart(layout_.text(), position);
    case Motion::kLineStart:
      return layout_.Lines()[layout_.LineOf(position)].range.start;
    case Motion::kLineEnd:
      return LineEnd(position);
    case Motion::kTextStart:
      return 0;
    case Motion::kTextEnd:
      return layout_.text().size();
    case Motion::kUp:
      return StepLines(position, -1);
    case Motion::kDown:
      return StepLines(position, 1);
    case Motion::kPageUp:
      return StepLines(position, -LinesPerPage());
    case Motion::kPageDown:
      return StepLines(position, LinesPerPage());
  }
  return position;
}

size_t TextViewport::LineEnd(size_t position) const {
  const size_t line = layout_.LineOf(position);
  const size_t end = layout_.Lines()[line].range.end;
  // The end of a wrapped line is also the start of the next, where the caret would be shown.
  return layout_.LineOf(end) == line ? end : layout_.PreviousPosition(end);
}

size_t TextViewport::StepLines(size_t position, int lines) {
  // The layout must have at least one line, or the clamp's bounds would cross.
  const int last = static_cast<int>(layout_.Lines().size()) - 1;
  const int line = std::clamp(static_cast<int>(layout_.LineOf(position)) + lines, 0, last);
  // Any other move changes the position, and the column is then taken afresh from the caret.
  const bool continues = column_ && column_->position == position;
  const int x = continues ? column_->x : layout_.CaretRect(position).left;
  // Aims at the middle of the line, away from its neighbours' edges. The wanted x is kept even
  // where a short line ends before it.
  column_ = {layout_.PositionAt({x, CenterOf(layout_.Lines()[line].bounds).y}), x};
  return column_->position;
}

int TextViewport::LinesPerPage() const {
  // The first line's height stands for all. Both lower limits matter: one avoids division by zero,
  // the other lets a page move at least one line.
  return std::max(1, Height(area_) / std::max(1, Height(layout_.CaretRect(0))));
}

}  // namespace hv
