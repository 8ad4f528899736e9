#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The byte layouts of the clipboard formats that the chat reads and writes. Everything read here
// comes from other programs: each reader stops at the end of the memory it is given and refuses
// what does not add up.
namespace chat_clipboard {

// Replaces every `from` in `text`, never within what it has put in.
void ReplaceAll(std::wstring& text, std::wstring_view from, std::wstring_view to);

// "HTML Format": the header, the fragment and the footer in UTF-8, with the four offsets filled
// in, and the terminating zero byte.
std::string EncodeHtmlClipboard(std::wstring_view fragment);

// The text between the first "<!--StartFragment-->" and the first "<!--EndFragment-->" after it,
// read up to the first zero byte or the end of `bytes`; none without both markers. Of a longer
// fragment only the first `most` bytes are read.
std::optional<std::wstring> ExtractHtmlFragment(std::span<const uint8_t> bytes,
                                                size_t most = SIZE_MAX);

// A run of plain text as it goes into a fragment: entities for the markup characters and blanks,
// "<br>" for the line breaks.
std::wstring EscapeHtmlText(std::wstring_view text);

// The image tag for a picture file. "%" is written as "%25", since paste decodes percent escapes.
std::wstring HtmlImageTag(std::wstring_view path);

// "file:///C:/a%20b.png" and the like: the path, with its percent escapes decoded as UTF-8.
std::wstring DecodeFileUrl(std::wstring_view source);

// The local path that a "file:" address names; empty when it names a host, a network path or a
// device.
std::wstring LocalFileOfUrl(std::wstring_view source);

// CF_HDROP: a DROPFILES header and the UTF-16 names, each with its zero, then the empty name.
std::vector<uint8_t> EncodeFileList(std::span<const std::wstring> paths);

// CF_UNICODETEXT and CF_TEXT: the characters up to the first zero or the end of the memory.
std::wstring ReadUnicodeText(std::span<const uint8_t> bytes);
std::string ReadAnsiText(std::span<const uint8_t> bytes);

// CF_UNICODETEXT as written: the text, "\r" made "\r\n" (the rich edit ends paragraphs with "\r"
// alone), and the terminating zero.
std::vector<uint8_t> EncodeUnicodeText(std::wstring_view text);

// How many characters of `offered` a box may take: its limit, less what it holds that the paste
// does not replace. A limit of 0 or less means none.
size_t PasteRoom(long limit, long length, long selected, size_t offered);

// Cuts `text` to `room` characters, never between the halves of a surrogate pair.
void CutTo(std::wstring& text, size_t room);

// Where a packed device-independent bitmap keeps its parts, checked against the block's size.
struct DibLayout {
  int width = 0;
  int height = 0;  // Positive.
  bool bottom_up = false;
  uint32_t pixels_offset = 0;  // From the start of the header, past the masks and colour table.
  uint32_t pixels_size = 0;    // The rows, each padded to four bytes.
};

// None when the header is short, its sizes are inconsistent or overflow, or the block is shorter
// than the header, masks, colour table and pixels promise. JPEG and PNG contents are refused.
std::optional<DibLayout> InspectDib(std::span<const uint8_t> bytes);

// The bitmap as a ".bmp" file, which the picture decoders read: a file header in front of the
// checked block.
std::vector<uint8_t> DibToBitmapFile(std::span<const uint8_t> bytes, const DibLayout& layout);

// CF_DIB of 32-bit pixels, rows from the top.
std::vector<uint8_t> EncodeDib(int width, int height, std::span<const uint32_t> pixels);

}  // namespace chat_clipboard

namespace chat_clipboard {

// Whether a CF_HDROP block is safe to read: its names start inside it, are UTF-16 and end with
// the empty name before the block does.
bool IsFileListWhole(std::span<const uint8_t> bytes);

}  // namespace chat_clipboard
