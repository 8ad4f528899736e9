#include "ui/inmeeting/im/message/message_rtf.h"

#include <richedit.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

constexpr LONG kTwipsPerHalfPoint = 10;

}  // namespace

void MessageRtf::Align(WORD alignment) { body_ += alignment == PFA_CENTER ? "\\qc " : "\\ql "; }

void MessageRtf::SpaceParagraphs(LONG line_twips, LONG before_twips) {
  body_ += "\\sl" + std::to_string(line_twips) + "\\sb" + std::to_string(before_twips) + ' ';
}

size_t MessageRtf::ColorIndex(COLORREF color) {
  const auto found = std::find(colors_.begin(), colors_.end(), color);
  if (found != colors_.end()) return static_cast<size_t>(found - colors_.begin()) + 1;
  colors_.push_back(color);
  return colors_.size();  // Entry 0 is the automatic colour.
}

void MessageRtf::OpenRun(COLORREF color) {
  body_ += "{\\cf" + std::to_string(ColorIndex(color)) + ' ';
}

void MessageRtf::AddText(std::wstring_view text, COLORREF color) {
  OpenRun(color);
  for (size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    // Line ends as a replaced selection takes them: CR LF, CR or LF is one paragraph break, and
    // CR CR LF a space.
    if (c == L'\r' && text.substr(i, 3) == L"\r\r\n") {
      body_ += ' ';
      i += 2;
    } else if (c == L'\r' || c == L'\n') {
      body_ += "\\par ";
      if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
    } else if (c == L'\t') {
      body_ += "\\tab ";
    } else if (c == L'\\' || c == L'{' || c == L'}') {
      body_ += '\\';
      body_ += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x80) {
      body_ += static_cast<char>(c);
    } else {
      body_ += "\\u" + std::to_string(static_cast<int16_t>(c)) + '?';
    }
    ++length_;
  }
  body_ += '}';
}

void MessageRtf::AddLineBreak(COLORREF color, LONG twips) {
  // Rich text gives sizes in half points, so a size between them takes the nearest: the break of
  // 128 twips is one of 130, which comes to the same font in pixels at the usual scales.
  OpenRun(color);
  body_ +=
      "\\fs" + std::to_string((twips + kTwipsPerHalfPoint / 2) / kTwipsPerHalfPoint) + " \\par}";
  ++length_;
}

std::string MessageRtf::Document() const {
  std::string document = "{\\rtf1\\ansi\\uc1{\\colortbl;";
  for (const COLORREF color : colors_) {
    document += "\\red" + std::to_string(GetRValue(color)) + "\\green" +
                std::to_string(GetGValue(color)) + "\\blue" + std::to_string(GetBValue(color)) +
                ';';
  }
  return document + '}' + body_ + '}';
}
