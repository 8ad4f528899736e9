#pragma once

#include <string_view>

#include "xvisor/canvas.h"
#include "xvisor/text.h"
#include "xvisor/types.h"

namespace xvisor {

// boxVisual: paints UTF-8 text straight into the caller's pixels. It needs no window, device
// context or COM apartment, so it suits worker threads.
class XVISOR_EXPORT BoxCanvas {
 public:
  explicit BoxCanvas(Pixels pixels) : canvas_(pixels) {}

  void SetColor(Color text_color) { text_color_ = text_color; }
  void SetTextSize(int pixels) { font_.size = static_cast<float>(pixels); }

  // Replaces the pixels of `rect`.
  void DrawColor(const RECT& rect, Color color) { canvas_.Clear(rect, color); }

  // The size on one line, or wrapped at `wrap_width`.
  SIZE CalcTextSize(std::string_view text, int wrap_width = kUnlimited) const;

  // One line, with its top left corner at `at`.
  void DrawTextAt(std::string_view text, POINT at);

  // Wrapped to the rectangle's width, each line centred, from the top down.
  void DrawTextRect(std::string_view text, const RECT& rect);

 private:
  TextLayout LayOut(std::string_view text, int wrap_width) const;

  Canvas canvas_;
  FontSpec font_;
  Color text_color_ = 0xFF000000;
};

}  // namespace xvisor
