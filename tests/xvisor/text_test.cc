/*
 * Lays out text, then checks it as strings through LinesOf, as pixels through Paint, or by its
 * sizes and caret positions. Width limits are mostly measured from sample text with WidthOf, so
 * the line-breaking cases do not depend on the exact widths of a font's glyphs. Positions and
 * ranges count UTF-16 units of the layout's text, and a range excludes its end. The last test
 * paints through BoxCanvas instead, into memory that the caller owns.
 */
#include "xvisor/text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "xvisor/box_visual.h"
#include "xvisor/canvas.h"

namespace xvisor {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr Color kBlack = 0xFF000000;

// Measures with the default font and no width limit, in whole pixels; empty text gives 0.
int WidthOf(std::wstring_view text) { return TextLayout(text, {}).Size().cx; }

// Cuts each line out of the layout's text by its range, so spaces at a line's end show up, while
// line breaks and an added ellipsis do not.
std::vector<std::wstring> LinesOf(const TextLayout& layout) {
  std::vector<std::wstring> lines;
  for (const LineMetrics& line : layout.Lines()) {
    lines.push_back(layout.text().substr(line.range.start, line.range.end - line.range.start));
  }
  return lines;
}

// The pixels start out transparent, and whatever falls outside 200 by 60 is lost, so comparing two
// results compares only that part.
std::vector<Pixel> Paint(const TextLayout& layout) {
  constexpr int kWidth = 200;
  constexpr int kHeight = 60;
  std::vector<Pixel> pixels(kWidth * kHeight);
  Canvas canvas({pixels.data(), kWidth, kHeight, kWidth});
  layout.Draw(canvas, {}, kBlack);
  return pixels;
}

TEST(TextTest, BreaksLines) {
  // The limit is the width of a sample that just fits, not a number of pixels.
  const auto wrapped = [](std::wstring_view text, std::wstring_view as_wide_as) {
    return LinesOf(TextLayout(text, {}, {.max_width = WidthOf(as_wide_as), .wrap = true}));
  };
  EXPECT_THAT(wrapped(L"", L""), ElementsAre(L""));
  // Each of the three kinds of line break ends one line, and a break at the end of the text leaves
  // an empty last line.
  EXPECT_THAT(wrapped(L"a\r\nb\rc\n", L"wide"), ElementsAre(L"a", L"b", L"c", L""));
  EXPECT_THAT(wrapped(L"Join meeting", L"Join meeting"), ElementsAre(L"Join meeting"));
  EXPECT_THAT(wrapped(L"Join the meeting", L"Join the m"), ElementsAre(L"Join the ", L"meeting"));
  // A word with no place to break is split between characters once it is wider than the line.
  EXPECT_THAT(wrapped(L"0000000", L"000"), ElementsAre(L"000", L"000", L"0"));
  // Four characters would fit, but a line must not begin with the comma, so the character before
  // it moves down too.
  EXPECT_THAT(wrapped(L"加入会议，好", L"加入会议"), ElementsAre(L"加入会", L"议，好"));
  // A number keeps its units: a Chinese date breaks before itself or not at all.
  EXPECT_THAT(wrapped(L"最后一场在 2027年2月13日", L"最后一场在 2027年2月"),
              ElementsAre(L"最后一场在 ", L"2027年2月13日"));
  EXPECT_THAT(wrapped(L"会议共12场", L"会议共12"), ElementsAre(L"会议共", L"12场"));
  // With a limit of 0 each line still takes one character, so the layout comes to an end.
  EXPECT_THAT(wrapped(L"ab", L""), ElementsAre(L"a", L"b"));
}

TEST(TextTest, BreaksAPathOnlyAfterItsSeparators) {
  const auto wrapped = [](std::wstring_view path, std::wstring_view as_wide_as) {
    const ParagraphStyle style{
        .max_width = WidthOf(as_wide_as), .wrap = true, .wrap_as_path = true};
    return LinesOf(TextLayout(path, {}, style));
  };
  EXPECT_THAT(wrapped(L"C:\\Users\\meeting.ics", L"C:\\Users\\meeting.ics"),
              ElementsAre(L"C:\\Users\\meeting.ics"));
  EXPECT_THAT(wrapped(L"C:\\Users\\Ada\\meeting.ics", L"C:\\Users\\Ada\\m"),
              ElementsAre(L"C:\\Users\\Ada\\", L"meeting.ics"));
  // Neither the space here nor the hyphen in the next case is a place to break, though ordinary
  // wrapping breaks after a space.
  EXPECT_THAT(wrapped(L"C:\\Program Files\\x", L"C:\\Program Files"),
              ElementsAre(L"C:\\", L"Program Files\\x"));
  EXPECT_THAT(wrapped(L"/home/ada-lovelace/a.ics", L"/home/ada-lovelace"),
              ElementsAre(L"/home/", L"ada-lovelace/a.ics"));
  // A part that is too long by itself falls back to splitting between characters.
  EXPECT_THAT(wrapped(L"C:\\0000000", L"000"), ElementsAre(L"C:\\", L"000", L"000", L"0"));
}

TEST(TextTest, EveryScriptHasGlyphsAndTheSameHeight) {
  const std::vector<std::wstring> texts = {L"A", L"B", L"会", L"议", L"か", L"な", L"회", L"의"};
  std::set<std::vector<Pixel>> looks;
  for (const std::wstring& text : texts) {
    const TextLayout layout(text, {.face = L"No Such Family"});
    EXPECT_EQ(layout.Size().cy, 20);
    // Characters drawn as the same missing-glyph box would give equal pictures and leave the set
    // smaller than the list; hence two from each script.
    looks.insert(Paint(layout));
  }
  EXPECT_EQ(looks.size(), texts.size());
}

TEST(TextTest, EmojiAreColouredAndSequencesJoin) {
  // The upper 16 bits are alpha and red, so this asks for an opaque pixel with red above 0xE0 and
  // little blue. Paint draws in black, so such a pixel must come from the emoji's own colours.
  const auto is_yellow = [](Pixel pixel) { return pixel >> 16 > 0xFFE0 && (pixel & 0xFF) < 0x80; };

  EXPECT_TRUE(std::ranges::any_of(Paint(TextLayout(L"\U0001F600", {})), is_yellow));
  EXPECT_EQ(WidthOf(L"\U0001F44D\U0001F3FD"), WidthOf(L"\U0001F44D"));
}

TEST(TextTest, BrokenSurrogatesShowAsReplacementCharacters) {
  // Only the D83C DC4D in the middle is a valid pair. The others are a low half alone, a high half
  // before another character and a high half at the end, and each becomes one U+FFFD.
  EXPECT_EQ(Paint(TextLayout(L" \xDC4D\xD83C\xDC4D\xD83D会\n\xD83C", {})),
            Paint(TextLayout(L" \uFFFD\xD83C\xDC4D\uFFFD会\n\uFFFD", {})));
}

// DirectWrite numbers a layout's glyphs in 16 bits; a pasted text may have many more.
TEST(TextTest, TextsLongerThanALayoutTakesAreShapedWhole) {
  const std::wstring thousand(1000, L'W');
  std::wstring long_text;
  for (int i = 0; i < 70; ++i) long_text += thousand;
  long_text += L"\U0001F600";  // A pair of units across no piece's end.
  const TextLayout layout(long_text, {});
  const int expected = 70 * WidthOf(thousand) + WidthOf(L"\U0001F600");
  EXPECT_NEAR(layout.Size().cx, expected, expected / 200);  // Each width is rounded apart.
  EXPECT_EQ(LinesOf(layout), std::vector<std::wstring>{long_text});
}

TEST(TextTest, EllipsisFitsAndKeepsTheTail) {
  const int width = WidthOf(L"Alex…(Host)");
  // The tail of 6 is "(Host)", which stays while the ellipsis replaces text before it.
  const TextLayout layout(L"Alexandria Montgomery(Host)", {},
                          {.max_width = width, .ellipsis = true, .tail_length = 6});

  EXPECT_TRUE(layout.IsTruncated());
  EXPECT_LE(layout.Size().cx, width);
  // The layout's text stays whole when it is shortened on screen, so a point on the tail gives the
  // index in the full text.
  EXPECT_EQ(layout.CharacterAt({width - 2, 10}), layout.text().size() - 1);
  EXPECT_FALSE(TextLayout(L"Alex", {}, layout.style()).IsTruncated());
}

TEST(TextTest, HeightLimitDropsLines) {
  // Lines are 20 high: two take 40 of the 45, and a third would need 60. The second line gets the
  // ellipsis although its own text fits.
  const TextLayout layout(L"one\ntwo\nthree", {}, {.max_height = 45, .ellipsis = true});

  EXPECT_TRUE(layout.IsTruncated());
  EXPECT_THAT(LinesOf(layout), ElementsAre(L"one", L"two"));
  EXPECT_GT(layout.Lines()[1].bounds.right, WidthOf(L"two"));
}

TEST(TextTest, CaretAndPointAgree) {
  const TextLayout layout(L"Weekly office 会议 and notes\nsecond", {},
                          {.max_width = 90, .wrap = true, .align = TextAlign::kCenter});
  for (size_t position = 0; position <= layout.text().size(); ++position) {
    const RECT caret = layout.CaretRect(position);
    if (caret.right == layout.style().max_width) continue;
    EXPECT_EQ(layout.PositionAt({caret.left, caret.top}), position);
  }
  EXPECT_EQ(layout.PositionAt({-100, -100}), 0u);
  EXPECT_EQ(layout.PositionAt({1000, 1000}), layout.text().size());
  // PositionAt moves a point outside the text to the nearest end, but CharacterAt gives nothing
  // where no character lies, as left of the centred last line.
  EXPECT_EQ(layout.CharacterAt({0, layout.Size().cy - 1}), std::nullopt);
  EXPECT_EQ(layout.RangeRects({0, layout.text().size()}).size(), layout.Lines().size());
}

TEST(TextTest, CaretStepsOverWholeCharacters) {
  const TextLayout layout(L"a\U0001F44D\U0001F3FDe\u0301\r\nfi", {});
  // The thumb and its skin tone take 4 units (1 to 5), the accented e takes 2 and the line break
  // 2; a caret still stops between f and i, even if the font joins them.
  const std::vector<size_t> stops = {0, 1, 5, 7, 9, 10, 11};
  for (size_t i = 1; i < stops.size(); ++i) {
    EXPECT_EQ(layout.NextPosition(stops[i - 1]), stops[i]);
    EXPECT_EQ(layout.PreviousPosition(stops[i]), stops[i - 1]);
  }
}

TEST(TextTest, RightToLeftTextRunsLeftwards) {
  const TextLayout layout(L"to \u05D0\u05D1\u05D2", {});
  // Position 3 is where the Hebrew starts, so 4 and 5 follow its first and second letters, and the
  // later one lies further left.
  EXPECT_GT(layout.CaretRect(4).left, layout.CaretRect(5).left);
}

TEST(TextTest, RangesHaveTheirOwnColourAndFont) {
  constexpr Color kRed = 0xFFFF0000;
  TextLayout layout(L"HH", {.size = 20, .weight = FW_BOLD});
  layout.SetRangeColor({1, 2}, kRed);
  layout.SetRangeFont({1, 2}, {.size = 40});

  EXPECT_EQ(layout.Size().cy, NaturalLineHeight({.size = 40}));
  // Finding the exact colour needs a pixel that the glyph covers fully, since smoothed edges are
  // only partly opaque.
  EXPECT_THAT(Paint(layout), Contains(kRed));
  EXPECT_THAT(Paint(layout), Contains(kBlack));
}

TEST(BoxVisualTest, PaintsTheCallersPixelsOnAnotherThread) {
  constexpr RECT kBounds = {0, 0, 60, 60};
  std::vector<Pixel> pixels(kBounds.right * kBounds.bottom);
  // The thread uses these locals by reference, so it must be joined before the pixels are read or
  // go out of scope.
  std::thread([&] {
    BoxCanvas canvas({pixels.data(), kBounds.right, kBounds.bottom, kBounds.right});
    canvas.SetColor(0xFFFFFFFF);
    canvas.SetTextSize(18);
    // The fill brings its own colour and leaves the white set above for the text.
    canvas.DrawColor(kBounds, kBlack);
    EXPECT_GT(canvas.CalcTextSize("Helen 李 Hall").cx, kBounds.right);
    EXPECT_LE(canvas.CalcTextSize("Helen 李 Hall", kBounds.right).cx, kBounds.right);
    canvas.DrawTextRect("Helen 李 Hall", kBounds);
  }).join();

  EXPECT_EQ(pixels.front(), kBlack);
  EXPECT_THAT(pixels, Contains(0xFFFFFFFF));
}

}  // namespace
}  // namespace xvisor
