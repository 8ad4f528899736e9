/*
 * Builds the same text in two forms side by side, RTF pieces and a list of runs, so that the
 * caller can write either. Text and breaks go on the end of the last piece and the last run, while
 * a cut starts a new piece where an object stands. Alignment and spacing hold from the call that
 * sets them, so they have to be set before the text they are meant for. Colours are numbered as
 * text arrives, which is why the heads with the colour table are put together only when the
 * documents are asked for.
 */
#include "ui/inmeeting/im/message/message_rtf.h"

#include <richedit.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

namespace {

constexpr LONG kTwipsPerHalfPoint = 10;

}  // namespace

void MessageRtf::Align(WORD alignment) {
  alignment_ = alignment == PFA_CENTER ? "\\qc " : "\\ql ";
  pieces_.back().body += alignment_;
  runs_.push_back({.kind = Run::Kind::kParagraph,
                   .paragraph_mask = PFM_ALIGNMENT,
                   .alignment = alignment == PFA_CENTER ? WORD{PFA_CENTER} : WORD{PFA_LEFT}});
}

// For "ab", a cut and "c", the object's position is 2 and the length ends at 4.
void MessageRtf::Cut() {
  object_positions_.push_back(length_);
  ++length_;
  // Each piece can become a document of its own, which starts without the settings of the one
  // before, so they are repeated here.
  pieces_.push_back({.body = alignment_ + spacing_});
  object_formats_.push_back(run_before_.value_or(RunFormat()));
  // At a paragraph's start the format just stored is a placeholder, which OpenRun replaces; if no
  // run follows, it stays.
  if (!run_before_) ++waiting_objects_;
  runs_.push_back({.kind = Run::Kind::kObject, .object = object_formats_.size() - 1});
}

void MessageRtf::SpaceParagraphs(LONG line_twips, LONG before_twips) {
  spacing_ = "\\sl" + std::to_string(line_twips) + "\\sb" + std::to_string(before_twips) + ' ';
  pieces_.back().body += spacing_;
  runs_.push_back({.kind = Run::Kind::kParagraph,
                   .paragraph_mask = PFM_LINESPACING | PFM_SPACEBEFORE,
                   .line_twips = line_twips,
                   .before_twips = before_twips});
}

size_t MessageRtf::ColorIndex(COLORREF color) {
  const auto found = std::find(colors_.begin(), colors_.end(), color);
  if (found != colors_.end()) return static_cast<size_t>(found - colors_.begin()) + 1;
  colors_.push_back(color);
  return colors_.size();  // Entry 0 is the automatic colour.
}

void MessageRtf::OpenRun(RunFormat format) {
  // Waiting objects are the last entries, since a count builds up only until the next run: two
  // objects before red text both turn red here.
  std::fill(object_formats_.end() - static_cast<ptrdiff_t>(std::exchange(waiting_objects_, 0)),
            object_formats_.end(), format);
  run_before_ = format;
  pieces_.back().writes = true;
  pieces_.back().body += "{\\cf" + std::to_string(ColorIndex(format.color)) + ' ';
}

// Text in the format of the run before it goes on in that run: one write less.
std::wstring& MessageRtf::TextRun(RunFormat format) {
  // A paragraph step or an object at the back also starts a new run, which keeps the steps in
  // order.
  if (runs_.empty() || runs_.back().kind != Run::Kind::kText || runs_.back().format != format)
    runs_.push_back({.format = format});
  return runs_.back().text;
}

void MessageRtf::AddText(std::wstring_view text, COLORREF color) {
  // An empty run must not settle the format of waiting objects or mark the piece as writing.
  if (text.empty()) return;
  OpenRun({.color = color});
  std::string& body = pieces_.back().body;
  std::wstring& run = TextRun({.color = color});
  bool ends_paragraph = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    ends_paragraph = false;
    // Line ends as a replaced selection takes them: CR LF, CR or LF is one paragraph break, and
    // CR CR LF a space.
    if (c == L'\r' && text.substr(i, 3) == L"\r\r\n") {
      body += ' ';
      run += L' ';
      i += 2;
    } else if (c == L'\r' || c == L'\n') {
      body += "\\par ";
      run += L'\r';
      ends_paragraph = true;
      if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
    } else {
      if (c == L'\t') {
        body += "\\tab ";
      } else if (c == L'\\' || c == L'{' || c == L'}') {
        body += '\\';
        body += static_cast<char>(c);
      } else if (c >= 0x20 && c < 0x80) {
        body += static_cast<char>(c);
      } else {
        body += "\\u" + std::to_string(static_cast<int16_t>(c)) + '?';
      }
      run += c;
    }
    // One for each pass, not each input character: "a\r\nb" counts 3.
    ++length_;
  }
  body += '}';
  if (ends_paragraph) run_before_.reset();
}

void MessageRtf::AddLineBreak(COLORREF color, LONG twips) {
  // Rich text gives sizes in half points, so a size between them takes the nearest: the break of
  // 128 twips is one of 130, which comes to the same font in pixels at the usual scales.
  const LONG half_points = (twips + kTwipsPerHalfPoint / 2) / kTwipsPerHalfPoint;
  const RunFormat format = {.color = color, .twips = half_points * kTwipsPerHalfPoint};
  OpenRun(format);
  pieces_.back().body += "\\fs" + std::to_string(half_points) + " \\par}";
  TextRun(format) += L'\r';
  ++length_;
  run_before_.reset();
}

std::string MessageRtf::Head() const {
  std::string head = "{\\rtf1\\ansi\\uc1{\\colortbl;";
  for (const COLORREF color : colors_) {
    head += "\\red" + std::to_string(GetRValue(color)) + "\\green" +
            std::to_string(GetGValue(color)) + "\\blue" + std::to_string(GetBValue(color)) + ';';
  }
  return head + '}';
}

std::string MessageRtf::Document() const {
  std::string document = Head();
  for (const Piece& piece : pieces_) document += piece.body;
  return document + '}';
}

std::vector<std::string> MessageRtf::Pieces() const {
  const std::string head = Head();
  std::vector<std::string> pieces;
  pieces.reserve(pieces_.size());
  // Paragraph settings alone leave a piece empty, but it keeps its place so that piece and object
  // indexes still match.
  for (const Piece& piece : pieces_)
    pieces.push_back(piece.writes ? head + piece.body + '}' : std::string());
  return pieces;
}
