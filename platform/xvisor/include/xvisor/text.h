#pragma once

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "xvisor/types.h"

namespace xvisor {

class Canvas;
struct ShapedText;
struct Paragraph;

struct FontSpec {
  bool operator==(const FontSpec&) const = default;

  std::wstring face{};  // Empty, or not installed: the interface's own face.
  float size = 14;      // The em, in device pixels.
  int weight = FW_NORMAL;
  bool italic = false;
  bool underline = false;
};

// Opens the system's fonts, which take a while to list, on the calling thread: a program calls it
// ahead, on a thread that has nothing else to do then. The first text that needs them waits until
// they are open.
XVISOR_EXPORT void OpenFonts();

// The installed family that stands for `face`; also the name to give to GDI.
XVISOR_EXPORT std::wstring ResolveFontFamily(std::wstring_view face);

// The height of a line of that font. It does not depend on the script, so that a label keeps its
// size and baseline in every language.
XVISOR_EXPORT int NaturalLineHeight(const FontSpec& font);

// UTF-16 units; the end is exclusive.
struct TextRange {
  bool operator==(const TextRange&) const = default;
  bool Contains(size_t position) const { return position >= start && position < end; }

  size_t start = 0;
  size_t end = 0;
};

struct FontRange {
  bool operator==(const FontRange&) const = default;

  TextRange range;
  FontSpec font;
};

enum class TextAlign { kLeft, kCenter, kRight };

inline constexpr int kUnlimited = INT_MAX;

struct ParagraphStyle {
  bool operator==(const ParagraphStyle&) const = default;

  int max_width = kUnlimited;
  int max_height = kUnlimited;         // Lines that do not fit are dropped, but never the first.
  bool wrap = false;                   // "\n", "\r" and "\r\n" break a line in any case.
  bool wrap_as_path = false;           // Wraps only after "\" and "/", or in a longer name.
  bool ellipsis = false;               // Ends a line that was cut, or the last before dropped ones.
  size_t tail_length = 0;              // So many units at the text's end stay, after the ellipsis.
  TextAlign align = TextAlign::kLeft;  // Within `max_width`, or else within the widest line.
  int line_height = 0;                 // 0: the natural height of the line's largest font.
};

struct LineMetrics {
  TextRange range;   // Without the line break.
  RECT bounds{};     // Without the spaces at which the line was wrapped.
  int baseline = 0;  // From the top of the layout.
};

// A text, shaped and broken into lines. Work is done on demand and kept: a setter that changes
// nothing is free, a new width does not shape again, and drawing only blends cached glyphs.
// Coordinates are device pixels from the layout's top left corner. Usable on any one thread.
class XVISOR_EXPORT TextLayout {
 public:
  TextLayout() = default;
  TextLayout(std::wstring_view text, const FontSpec& font, const ParagraphStyle& style = {});

  const std::wstring& text() const { return text_; }
  const FontSpec& font() const { return font_; }
  const ParagraphStyle& style() const { return style_; }

  // A different text drops the ranges.
  void SetText(std::wstring_view text);
  void SetFont(const FontSpec& font);
  void SetStyle(const ParagraphStyle& style);

  // Where ranges overlap, the later one holds.
  void SetRangeFont(TextRange range, const FontSpec& font);
  void SetRangeColor(TextRange range, Color color);
  void ClearRangeFonts();
  void ClearRangeColors();

  // The widest line by the height of all lines. An empty text is 0 wide and one line high.
  SIZE Size() const;

  // Whether the limits cut something off, with or without an ellipsis.
  bool IsTruncated() const;

  // Never empty.
  const std::vector<LineMetrics>& Lines() const;

  // The index of the line that shows the caret for `position`.
  size_t LineOf(size_t position) const;

  // The caret position nearest to any point.
  size_t PositionAt(POINT point) const;

  // The start of the character under the point, if there is one.
  std::optional<size_t> CharacterAt(POINT point) const;

  // One pixel wide and as high as the line.
  RECT CaretRect(size_t position) const;

  // What to fill to highlight `range`.
  std::vector<RECT> RangeRects(TextRange range) const;

  // The neighbouring caret positions. They never split a surrogate pair, a letter and its accents,
  // an emoji sequence or "\r\n", and stop at the ends of the text.
  size_t NextPosition(size_t position) const;
  size_t PreviousPosition(size_t position) const;

  // `color` is for the text outside coloured ranges; its alpha also applies to emoji.
  void Draw(Canvas& canvas, POINT at, Color color) const;

 private:
  struct ColorRange {
    TextRange range;
    Color color;
  };

  const ShapedText& shaped() const;
  const Paragraph& paragraph() const;
  void DropShaping();
  Color ColorAt(size_t position, Color fallback) const;

  std::wstring text_;
  FontSpec font_;
  ParagraphStyle style_;
  std::vector<FontRange> font_ranges_;
  std::vector<ColorRange> color_ranges_;

  mutable std::shared_ptr<const ShapedText> shaped_;
  mutable std::shared_ptr<const Paragraph> paragraph_;
};

}  // namespace xvisor
