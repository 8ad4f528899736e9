#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

// Formatted text as rich text that the text services read in one call, so that a batch of
// messages is laid out once rather than once for every run of it. Each run keeps the format of
// the insertion point and sets only its colour, and its size where it has one; `length()` counts
// the characters that the text services make of it, as they count them.
class MessageRtf {
 public:
  // Sets the alignment of the paragraph that the next text starts or continues, and of those
  // after it.
  void Align(WORD alignment);
  // Sets at least `line_twips` between the lines of the paragraphs from here on, and
  // `before_twips` above each of them.
  void SpaceParagraphs(LONG line_twips, LONG before_twips);
  void AddText(std::wstring_view text, COLORREF color);
  // A paragraph break in that colour and size.
  void AddLineBreak(COLORREF color, LONG twips);
  // A character that is not written, such as an object inserted after the text.
  void Skip() { ++length_; }

  LONG length() const { return length_; }
  // The whole document.
  std::string Document() const;

 private:
  void OpenRun(COLORREF color);
  size_t ColorIndex(COLORREF color);

  std::vector<COLORREF> colors_;
  std::string body_;
  LONG length_ = 0;
};
