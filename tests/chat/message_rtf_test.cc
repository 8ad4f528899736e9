#include "ui/inmeeting/im/message/message_rtf.h"

#include <gtest/gtest.h>
#include <richedit.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kText = RGB(0x00, 0x00, 0x00);
constexpr COLORREF kName = RGB(0x00, 0x6F, 0xFF);
constexpr COLORREF kBreak = RGB(0x01, 0x02, 0x03);
constexpr LONG kBreakTwips = 128;
constexpr LONG kBreakAsWritten = 130;  // Rich text has sizes in half points.

// An object takes the format that the text services would give it among the finished text: that
// of the run before it in its paragraph, or at a paragraph's start that of the run after it.
TEST(MessageRtf, GivesEachObjectTheFormatOfItsNeighbour) {
  struct Case {
    const char* name;
    std::function<void(MessageRtf&)> write;
    std::vector<MessageRtf::RunFormat> formats;
  };
  const Case cases[] = {
      {"after text",
       [](MessageRtf& rtf) {
         rtf.AddText(L"Hi", kText);
         rtf.Cut();
         rtf.AddLineBreak(kBreak, kBreakTwips);
       },
       {{kText, 0}}},
      {"two at a paragraph's start, before its break",
       [](MessageRtf& rtf) {
         rtf.AddText(L"Ann", kName);
         rtf.AddLineBreak(kText, kBreakTwips);
         rtf.Cut();
         rtf.Cut();
         rtf.AddLineBreak(kBreak, kBreakTwips);
       },
       {{kBreak, kBreakAsWritten}, {kBreak, kBreakAsWritten}}},
      {"at a paragraph's start, before text",
       [](MessageRtf& rtf) {
         rtf.AddLineBreak(kBreak, kBreakTwips);
         rtf.Cut();
         rtf.AddText(L"x", kName);
       },
       {{kName, 0}}},
      {"after text that ends its paragraph",
       [](MessageRtf& rtf) {
         rtf.AddText(L"a\r\n", kName);
         rtf.Cut();
         rtf.AddLineBreak(kBreak, kBreakTwips);
       },
       {{kBreak, kBreakAsWritten}}},
      {"after a blank that a line end of three characters makes",
       [](MessageRtf& rtf) {
         rtf.AddText(L"a\r\r\n", kName);
         rtf.Cut();
         rtf.AddLineBreak(kBreak, kBreakTwips);
       },
       {{kName, 0}}},
  };
  for (const Case& c : cases) {
    MessageRtf rtf;
    c.write(rtf);
    EXPECT_EQ(rtf.ObjectFormats(), c.formats) << c.name;
    EXPECT_EQ(rtf.Pieces().size(), c.formats.size() + 1) << c.name;
  }
}

TEST(MessageRtf, CutsThePiecesAtTheObjects) {
  MessageRtf rtf;
  rtf.Align(PFA_CENTER);
  rtf.AddText(L"Hi", kText);
  rtf.Cut();
  rtf.Cut();
  rtf.AddLineBreak(kBreak, kBreakTwips);

  EXPECT_EQ(rtf.length(), 5);  // Two characters, two objects and a break.
  const std::vector<std::string> pieces = rtf.Pieces();
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_NE(pieces[0].find("Hi"), std::string::npos);
  EXPECT_TRUE(pieces[1].empty());  // Between the objects: nothing to write.
  // The break ends the paragraph that the first piece began, in its alignment.
  EXPECT_NE(pieces[2].find("\\qc "), std::string::npos);
  EXPECT_NE(pieces[2].find("\\fs13 \\par"), std::string::npos);
  EXPECT_EQ(pieces[2].find("Hi"), std::string::npos);
  for (const std::string& piece : {pieces[0], pieces[2]})
    EXPECT_EQ(piece.rfind("{\\rtf1", 0), 0u) << piece;

  // Or all at once, the objects going in afterwards where they stand in the text.
  EXPECT_EQ(rtf.ObjectPositions(), (std::vector<LONG>{2, 3}));
  const std::string document = rtf.Document();
  EXPECT_LT(document.find("Hi"), document.find("\\fs13 \\par"));
  EXPECT_EQ(document.rfind("{\\rtf1"), 0u);
}

}  // namespace
