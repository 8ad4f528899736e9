#pragma once

#include <windows.h>

#include <richedit.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Formatted text as rich text that the text services read in a few calls, so that a batch of
// messages is laid out once rather than once for every run of it. Each run keeps the format of
// the insertion point and sets only its colour, and its size where it has one; `length()` counts
// the characters that the text services make of it, as they count them.
//
// An object goes in apart from the text, and the text services lay out its paragraph again when
// it does; so the text is cut into pieces at the objects, and the writer puts each object in
// before the text of its paragraph.
//
// The same text is also kept as runs, for a few messages at the end of a list: the text services
// take rich text only with a walk through all the paragraphs before it, and a run at the end
// without one.
class MessageRtf {
 public:
  // What a run sets over the format of the insertion point: its colour, and its size in twips
  // unless that is 0.
  struct RunFormat {
    COLORREF color = 0;
    LONG twips = 0;
    bool operator==(const RunFormat&) const = default;
  };

  // Sets the alignment of the paragraph that the next text starts or continues, and of those
  // after it.
  void Align(WORD alignment);
  // Sets at least `line_twips` between the lines of the paragraphs from here on, and
  // `before_twips` above each of them.
  void SpaceParagraphs(LONG line_twips, LONG before_twips);
  void AddText(std::wstring_view text, COLORREF color);
  // A paragraph break in that colour and size.
  void AddLineBreak(COLORREF color, LONG twips);
  // The place of an object, which is one character: the piece before it ends there, and the
  // next begins in the alignment and spacing of the paragraph that it continues.
  void Cut();

  LONG length() const { return length_; }
  // Each piece as a document of its own, in order, one more than the places cut; a piece that
  // writes nothing is empty.
  std::vector<std::string> Pieces() const;
  // The format of each object, in order: that of the run before it in its paragraph, or at the
  // start of a paragraph that of the run after it, as an object takes that goes in among the
  // finished text.
  const std::vector<RunFormat>& ObjectFormats() const { return object_formats_; }

  // All of it as one document, for the objects to go in afterwards at their positions, which
  // count from its start.
  std::string Document() const;
  const std::vector<LONG>& ObjectPositions() const { return object_positions_; }

  // A step of the text as runs, each written at the insertion point: a change of the format of
  // the paragraph that it starts or continues, and of those after it; a run of text, in which
  // CR breaks a paragraph; or the object of that index, in its format of ObjectFormats().
  struct Run {
    enum class Kind { kParagraph, kText, kObject };
    Kind kind = Kind::kText;
    DWORD paragraph_mask = 0;  // PFM_ALIGNMENT, or PFM_LINESPACING and PFM_SPACEBEFORE.
    WORD alignment = PFA_LEFT;
    LONG line_twips = 0;
    LONG before_twips = 0;
    std::wstring text;
    RunFormat format;
    size_t object = 0;
  };
  const std::vector<Run>& Runs() const { return runs_; }

 private:
  struct Piece {
    std::string body;
    bool writes = false;
  };
  void OpenRun(RunFormat format);
  // The text of the run that text in `format` goes on in.
  std::wstring& TextRun(RunFormat format);
  // The document's start, with its colour table.
  std::string Head() const;
  size_t ColorIndex(COLORREF color);

  std::vector<COLORREF> colors_;
  std::vector<Piece> pieces_ = {Piece()};
  std::string alignment_;
  std::string spacing_;
  LONG length_ = 0;
  std::vector<RunFormat> object_formats_;
  std::vector<Run> runs_;
  std::vector<LONG> object_positions_;
  // The last run of the paragraph being written; none at its start.
  std::optional<RunFormat> run_before_;
  // The last objects, which stand at the start of a paragraph and take the next run's format.
  size_t waiting_objects_ = 0;
};
