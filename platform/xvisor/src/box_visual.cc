/*
 * Measures and draws UTF-8 text with the current font. Measuring and drawing both go through
 * LayOut, so CalcTextSize reports the size of the lines drawn at the same wrap width.
 */
#include "xvisor/box_visual.h"

#include <string>

#include "geometry.h"

namespace xvisor {
namespace {

std::wstring Widen(std::string_view utf8) {
  // No text has more UTF-16 units than UTF-8 bytes.
  const int bytes = static_cast<int>(utf8.size());
  std::wstring wide(utf8.size(), L'\0');
  // Trims the string to the units written; a failed conversion gives 0 and an empty text.
  wide.resize(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), bytes, wide.data(), bytes));
  return wide;
}

}  // namespace

SIZE BoxCanvas::CalcTextSize(std::string_view text, int wrap_width) const {
  return LayOut(text, wrap_width).Size();
}

void BoxCanvas::DrawTextAt(std::string_view text, POINT at) {
  LayOut(text, kUnlimited).Draw(canvas_, at, text_color_);
}

void BoxCanvas::DrawTextRect(std::string_view text, const RECT& rect) {
  const Canvas::State state(canvas_);
  canvas_.ClipRect(rect);
  LayOut(text, Width(rect)).Draw(canvas_, {rect.left, rect.top}, text_color_);
}

TextLayout BoxCanvas::LayOut(std::string_view text, int wrap_width) const {
  // Centres within wrap_width, or within the widest line when it is kUnlimited.
  return {Widen(text), font_, {.max_width = wrap_width, .wrap = true, .align = TextAlign::kCenter}};
}

}  // namespace xvisor
