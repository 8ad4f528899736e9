#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/attribute.h"
#include "core/layout.h"
#include "core/state.h"
#include "hv/drawing.h"
#include "xvisor/text.h"

namespace hv {

// The text of an element with its look. It starts in the theme's body font and text colour, on one
// line, at the left and centred vertically. All in device pixels. Its owner invalidates after a
// change.
class Label {
 public:
  Label();

  // Takes text, color (by state), font, font-size, font-weight, text-align, wrap ("path" too),
  // max-lines and line-height.
  bool ApplyAttribute(const Attribute& attribute);

  const std::wstring& text() const { return text_; }
  bool empty() const { return layout_.text().empty(); }
  // False when it is the text that the label has.
  bool SetText(std::wstring_view text);
  void SetTail(std::wstring_view tail);

  // Possibly shared, so not to be changed.
  IHVFont* font() const { return font_; }
  void SetFont(IHVFont* font);

  Stateful<Color>& color() { return color_; }
  Alignment alignment() const { return alignment_; }
  // An axis that is unset stays as it is.
  void SetAlignment(Alignment alignment);
  bool wraps() const { return wrap_; }
  void SetWrap(bool wrap) { wrap_ = wrap; }
  void SetLineHeight(int height) { line_height_ = height; }

  // For fonts and colours of ranges, which a new text drops.
  xvisor::TextLayout& layout() { return layout_; }

  SIZE Measure(int max_width = kUnbounded);
  // Lays the text out for `box`, and answers where the layout's origin lies.
  POINT Place(const RECT& box);
  void Paint(xvisor::Canvas& canvas, const RECT& box, States states);
  // The index of the character at `point`, if the text has one there.
  std::optional<size_t> CharacterAt(const RECT& box, POINT point);
  // True when the text loses part of its glyphs in `box`, which an ellipsis cannot mend.
  bool IsClippedIn(const RECT& box);
  // True when `box` shows less than the whole text, by an ellipsis or otherwise.
  bool IsCutIn(const RECT& box);

 private:
  xvisor::ParagraphStyle StyleFor(SIZE limit) const;
  int CutWidth(int max_width);

  std::wstring text_;
  std::wstring tail_;
  ATL::CComPtr<IHVFont> font_;
  Stateful<Color> color_;
  Alignment alignment_{Align::kStart, Align::kCenter};
  bool wrap_ = false;
  bool wrap_as_path_ = false;  // Only between its folders.
  int max_lines_ = 0;
  int line_height_ = 0;
  xvisor::TextLayout layout_;
};

}  // namespace hv
