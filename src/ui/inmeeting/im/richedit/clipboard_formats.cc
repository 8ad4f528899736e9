/*
 * Converts between the chat's text, paths and pictures and the byte layouts in which the clipboard
 * carries them. The functions keep no state and call no clipboard themselves; they take and return
 * plain strings and bytes. What is read may come from any program, so lengths, markers and headers
 * are checked against the bytes at hand. Pictures go through InspectDib first, whose layout
 * DibToBitmapFile then relies on.
 */
#include "ui/inmeeting/im/richedit/clipboard_formats.h"

#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "basalt/resources.h"
#include "util/text.h"

namespace chat_clipboard {
namespace {

// Eight digits are reserved for each offset, so filling one in moves nothing behind it and the
// other positions stay right.
constexpr char kHtmlHeader[] =
    "Version:0.9\r\nStartHTML:00000000\r\nEndHTML:00000000\r\nStartFragment:00000000\r\n"
    "EndFragment:00000000\r\n<!doctype html><html><body>\r\n<!--StartFragment--><DIV>\r\n";
constexpr char kHtmlFooter[] = "\r\n</DIV><!--EndFragment-->\r\n</body>\r\n</html>";
constexpr std::string_view kFragmentStart = "<!--StartFragment-->";
constexpr std::string_view kFragmentEnd = "<!--EndFragment-->";

// Writes `value` over the eight zeros after "`label`:".
void FillOffset(std::string& text, std::string_view label, size_t value) {
  // The first match is the one in the header, which lies ahead of the markers of the same name.
  const size_t at = text.find(label);
  if (at == std::string::npos) return;
  char digits[16];
  snprintf(digits, sizeof digits, "%08u", static_cast<unsigned>(value));
  // The extra 1 skips the colon; a value of 258 is written as 00000258.
  text.replace(at + label.size() + 1, 8, digits, 8);
}

int HexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

template <typename T>
T ReadAt(std::span<const uint8_t> bytes, size_t offset) {
  // Copied rather than cast, because the offset need not be aligned for T. The caller makes sure
  // that the value lies within the bytes.
  T value{};
  memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// Pictures larger than this in memory are refused; a screenshot of 8K takes 130 MB.
constexpr uint64_t kMostPixelBytes = uint64_t{512} << 20;

}  // namespace

void ReplaceAll(std::wstring& text, std::wstring_view from, std::wstring_view to) {
  // An empty pattern matches everywhere without moving on, so the loop below would not end.
  if (from.empty()) return;
  size_t at = text.find(from);
  if (at == std::wstring::npos) return;
  // Into a new string, so that a long text with many matches is not moved once for each.
  std::wstring replaced;
  replaced.reserve(text.size());
  size_t copied = 0;
  for (; at != std::wstring::npos; at = text.find(from, copied)) {
    replaced.append(text, copied, at - copied);
    replaced += to;
    // The search goes on after the match in the old text, so a replacement that contains the
    // pattern, such as "%25" for "%", is not replaced again.
    copied = at + from.size();
  }
  replaced.append(text, copied);
  text = std::move(replaced);
}

std::string EncodeHtmlClipboard(std::wstring_view fragment) {
  std::string text = kHtmlHeader;
  text += util::Utf16ToUtf8(fragment);
  text += kHtmlFooter;
  FillOffset(text, "StartHTML", text.find("<html>"));
  // Offsets count UTF-8 bytes, so they are taken after the conversion, and this one before the
  // closing zero is added, which is not part of the HTML.
  FillOffset(text, "EndHTML", text.size());
  FillOffset(text, "StartFragment", text.find("<!--StartFragment-->"));
  // Searched from the end, so that an end marker within the fragment is not taken for the
  // footer's.
  FillOffset(text, "EndFragment", text.rfind("<!--EndFragment-->"));
  text.push_back('\0');
  return text;
}

std::optional<std::wstring> ExtractHtmlFragment(std::span<const uint8_t> bytes, size_t most) {
  // Only what is read is looked at: the markers are found in the bytes, and of a fragment longer
  // than `most` neither its end nor the zero byte after it is looked for.
  const std::string_view block(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const size_t start = block.find(kFragmentStart);
  // A zero byte ends the text, so a marker behind one does not count.
  if (start == std::string_view::npos ||
      block.substr(0, start).find('\0') != std::string_view::npos)
    return std::nullopt;
  const size_t body = start + kFragmentStart.size();
  // The extra length leaves room for an end marker right after `most` bytes. If `most` is the
  // largest size_t, the sum wraps round to 17, and the maximum keeps the whole rest instead.
  std::string_view looked_at = block.substr(body, std::max(most, most + kFragmentEnd.size()));
  bool ends = body + looked_at.size() == block.size();
  if (const size_t zero = looked_at.find('\0'); zero != std::string_view::npos) {
    looked_at = looked_at.substr(0, zero);
    ends = true;
  }
  size_t length = looked_at.find(kFragmentEnd);
  // The text is over and has no end marker, so the fragment is incomplete. If bytes remain beyond
  // the part looked at, the fragment is merely too long and gets cut below.
  if (length == std::string_view::npos && ends) return std::nullopt;
  // A marker that was not found is npos, which is greater too. With `most` at 4 and "abc" followed
  // by a character of three bytes, byte 4 lies inside that character, so the length goes back to
  // 3.
  if (length > most) {
    length = most;
    // Not inside a character.
    while (length > 0 && (static_cast<uint8_t>(looked_at[length]) & 0xC0) == 0x80) --length;
  }
  return util::Utf8ToUtf16(looked_at.substr(0, length));
}

std::wstring EscapeHtmlText(std::wstring_view run) {
  // What a character of a run becomes; CR LF, CR, LF and a vertical tab each break the line once.
  static constexpr struct {
    wchar_t character;
    std::wstring_view html;
  } kEscapes[] = {{L'&', L"&amp;"}, {L' ', L"&nbsp;"}, {L'<', L"&lt;"},
                  {L'>', L"&gt;"},  {L'"', L"&quot;"}, {L'\'', L"&#39;"},
                  {L'\r', L"<br>"}, {L'\n', L"<br>"},  {L'\v', L"<br>"}};
  // One pass, which a selection of thousands of messages needs.
  std::wstring text;
  text.reserve(run.size() + run.size() / 4);
  for (size_t i = 0; i < run.size(); ++i) {
    const wchar_t c = run[i];
    const auto escape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                     [c](const auto& entry) { return entry.character == c; });
    if (escape == std::end(kEscapes)) {
      text += c;
      continue;
    }
    text += escape->html;
    if (c == L'\r' && i + 1 < run.size() && run[i + 1] == L'\n') ++i;
  }
  return text;
}

std::wstring HtmlImageTag(std::wstring_view path) {
  std::wstring escaped(path);
  // DecodeFileUrl turns %XX into bytes, so a file really named "a%20b.png" has to be written as
  // "a%2520b.png" to come back unchanged.
  ReplaceAll(escaped, L"%", L"%25");
  return L"<IMG src=\"file:///" + escaped + L"\" >";
}

std::wstring DecodeFileUrl(std::wstring_view source) {
  constexpr std::wstring_view kScheme = L"file:";
  if (source.size() >= kScheme.size() &&
      _wcsnicmp(source.data(), kScheme.data(), kScheme.size()) == 0)
    source.remove_prefix(kScheme.size());
  while (source.starts_with(L'/')) source.remove_prefix(1);
  // Decoded as bytes and converted at the end, because one escaped character may take several
  // escapes: "%C3%A9" is a single letter.
  const std::string utf8 = util::Utf16ToUtf8(source);
  std::string decoded;
  for (size_t i = 0; i < utf8.size(); ++i) {
    // An escape needs two hex digits after the sign; otherwise, as in "100%", the sign is kept as
    // it is.
    const int high = i + 2 < utf8.size() && utf8[i] == '%' ? HexValue(utf8[i + 1]) : -1;
    const int low = high >= 0 ? HexValue(utf8[i + 2]) : -1;
    if (low < 0) {
      decoded.push_back(utf8[i]);
      continue;
    }
    // "%41" gives 4 * 16 + 1 = 65, the letter A.
    decoded.push_back(static_cast<char>(high * 16 + low));
    i += 2;
  }
  return util::Utf8ToUtf16(decoded);
}

namespace {

constexpr std::wstring_view kFileScheme = L"file:";

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix) {
  return text.size() >= prefix.size() && _wcsnicmp(text.data(), prefix.data(), prefix.size()) == 0;
}

size_t LeadingSeparators(std::wstring_view text) {
  size_t count = 0;
  while (count < text.size() && IsSeparator(text[count])) ++count;
  return count;
}

}  // namespace

std::wstring LocalFileOfUrl(std::wstring_view source) {
  std::wstring_view rest = source;
  if (StartsWithNoCase(rest, kFileScheme)) rest.remove_prefix(kFileScheme.size());
  // "file://host/..." names a host, and four slashes or more a network path; "file://C:/" is a
  // drive that is written without its third slash.
  const size_t separators = LeadingSeparators(rest);
  const std::wstring_view after = rest.substr(separators);
  const bool drive = after.size() >= 2 && iswalpha(after[0]) && after[1] == L':';
  if ((separators == 2 && !drive) || separators >= 4) return {};
  std::wstring path = DecodeFileUrl(source);
  // Tested on the decoded path, since an escape such as %5C becomes a separator only then.
  return basalt::IsLocalPath(path) ? path : std::wstring();
}

std::vector<uint8_t> EncodeFileList(std::span<const std::wstring> paths) {
  size_t characters = 0;
  for (const std::wstring& path : paths) characters += path.size() + 1;
  // Two bytes for each character and each path's own zero; the 8 bytes left over stay zero and end
  // the list. One path of 8 characters takes 20 + 18 + 8 = 46 bytes.
  std::vector<uint8_t> list(sizeof(DROPFILES) + 2 * characters + 8, 0);
  DROPFILES header{};
  header.pFiles = sizeof(DROPFILES);
  header.fWide = TRUE;
  memcpy(list.data(), &header, sizeof header);
  size_t offset = sizeof(DROPFILES);
  for (const std::wstring& path : paths) {
    memcpy(list.data() + offset, path.c_str(), 2 * (path.size() + 1));
    offset += 2 * (path.size() + 1);
  }
  return list;
}

std::wstring ReadUnicodeText(std::span<const uint8_t> bytes) {
  // An odd last byte is dropped: 7 bytes hold 3 characters.
  std::wstring text(bytes.size() / 2, L'\0');
  memcpy(text.data(), bytes.data(), 2 * text.size());
  // Without a zero, find returns npos and the minimum keeps the whole text.
  text.resize(std::min(text.size(), text.find(L'\0')));
  return text;
}

std::string ReadAnsiText(std::span<const uint8_t> bytes) {
  const auto end = std::find(bytes.begin(), bytes.end(), uint8_t{0});
  return std::string(bytes.begin(), end);
}

std::vector<uint8_t> EncodeUnicodeText(std::wstring_view run) {
  std::wstring text(run);
  // Pairs are joined first; otherwise the next step would turn CR LF into CR LF LF.
  ReplaceAll(text, L"\r\n", L"\r");
  ReplaceAll(text, L"\r", L"\r\n");
  // One character more than the text, left zero as its terminator.
  std::vector<uint8_t> bytes(2 * (text.size() + 1), 0);
  memcpy(bytes.data(), text.data(), 2 * text.size());
  return bytes;
}

size_t PasteRoom(long limit, long length, long selected, size_t offered) {
  // A limit of zero or less means no limit.
  if (limit <= 0) return offered;
  // The paste replaces the selection, so that does not count. With a limit of 100, a length of 98
  // and 5 selected, 93 are kept and 7 may come in. The length must not be negative, as clamp needs
  // its bounds in order.
  const long kept = std::max(0L, length - std::clamp(selected, 0L, length));
  const long room = std::max(0L, limit - kept);
  return std::min(offered, static_cast<size_t>(room));
}

void CutTo(std::wstring& text, size_t room) {
  if (text.size() <= room) return;
  // Gives up one more character rather than keep the first half of a surrogate pair.
  if (room > 0 && IS_HIGH_SURROGATE(text[room - 1])) --room;
  text.resize(room);
}

std::optional<DibLayout> InspectDib(std::span<const uint8_t> bytes) {
  if (bytes.size() < sizeof(BITMAPINFOHEADER)) return std::nullopt;
  const auto header = ReadAt<BITMAPINFOHEADER>(bytes, 0);
  const uint64_t header_size = header.biSize;
  if (header_size < sizeof(BITMAPINFOHEADER) || header_size > bytes.size()) return std::nullopt;
  const int64_t width = header.biWidth;
  // Held in 64 bits, so that even the lowest 32-bit height can be negated below. A negative height
  // means that the top row comes first.
  const int64_t height = header.biHeight;
  if (width <= 0 || height == 0 || header.biPlanes != 1) return std::nullopt;

  const uint64_t bits = header.biBitCount;
  const bool masked = header.biCompression == BI_BITFIELDS;
  if (header.biCompression != BI_RGB && !masked) return std::nullopt;
  if (masked ? bits != 16 && bits != 32
             : bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
    return std::nullopt;

  // Larger headers hold the masks themselves; the plain one is followed by three.
  const uint64_t masks = masked && header_size == sizeof(BITMAPINFOHEADER) ? 12 : 0;
  uint64_t colors = header.biClrUsed;
  if (bits <= 8) {
    if (colors > (uint64_t{1} << bits)) return std::nullopt;
    // Zero stands for a full table: 256 entries at 8 bits.
    if (colors == 0) colors = uint64_t{1} << bits;
  } else if (colors > 256) {
    return std::nullopt;
  }

  const uint64_t rows = height < 0 ? static_cast<uint64_t>(-height) : static_cast<uint64_t>(height);
  // Rows are padded to four bytes: 3 pixels of 24 bits make 72 bits, and (72 + 31) / 32 * 4 = 12
  // bytes.
  const uint64_t stride = (bits * static_cast<uint64_t>(width) + 31) / 32 * 4;
  // With both factors limited to 2^29, their product fits into 64 bits.
  if (rows > kMostPixelBytes || stride > kMostPixelBytes) return std::nullopt;
  const uint64_t image = stride * rows;
  // The second test counts four bytes a pixel, since a picture of 1 bit a pixel takes 32 times its
  // size once it is expanded.
  if (image > kMostPixelBytes || static_cast<uint64_t>(width) * rows * 4 > kMostPixelBytes)
    return std::nullopt;
  // Zero means that the size is not given; a larger one is accepted, as only the computed size is
  // used.
  if (header.biSizeImage != 0 && header.biSizeImage < image) return std::nullopt;

  // An 8-bit picture with the plain header and a full table has its pixels at 40 + 0 + 4 * 256 =
  // 1064.
  const uint64_t pixels_offset = header_size + masks + 4 * colors;
  if (pixels_offset + image > bytes.size()) return std::nullopt;
  return DibLayout{static_cast<int>(width), static_cast<int>(rows), height > 0,
                   static_cast<uint32_t>(pixels_offset), static_cast<uint32_t>(image)};
}

std::vector<uint8_t> DibToBitmapFile(std::span<const uint8_t> bytes, const DibLayout& layout) {
  // The layout has to be InspectDib's for these same bytes, which ensures that this much is there.
  // Bytes behind the pixels are left out.
  const size_t used = size_t{layout.pixels_offset} + layout.pixels_size;
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  file.bfSize = static_cast<DWORD>(sizeof file + used);
  // Counted from the start of the file: 14 + 40 = 54 for a plain header without masks or table.
  file.bfOffBits = static_cast<DWORD>(sizeof file + layout.pixels_offset);
  std::vector<uint8_t> result(sizeof file + used);
  memcpy(result.data(), &file, sizeof file);
  memcpy(result.data() + sizeof file, bytes.data(), used);
  return result;
}

std::vector<uint8_t> EncodeDib(int width, int height, std::span<const uint32_t> pixels) {
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = width;
  // Negative, because the pixels are given with the top row first. At 32 bits a row needs no
  // padding, so they are copied in one piece.
  header.biHeight = -height;
  header.biPlanes = 1;
  header.biBitCount = 32;
  header.biCompression = BI_RGB;
  header.biSizeImage = static_cast<DWORD>(pixels.size_bytes());
  std::vector<uint8_t> dib(sizeof header + pixels.size_bytes());
  memcpy(dib.data(), &header, sizeof header);
  memcpy(dib.data() + sizeof header, pixels.data(), pixels.size_bytes());
  return dib;
}

}  // namespace chat_clipboard

namespace chat_clipboard {

bool IsFileListWhole(std::span<const uint8_t> bytes) {
  if (bytes.size() < sizeof(DROPFILES)) return false;
  const auto header = ReadAt<DROPFILES>(bytes, 0);
  // Only wide lists are accepted, and the names must start behind the header and within the bytes.
  if (!header.fWide || header.pFiles < sizeof(DROPFILES) || header.pFiles >= bytes.size())
    return false;
  // The list ends with two zero characters in a row, or with one right at its start.
  bool after_zero = true;
  for (size_t at = header.pFiles; at + 2 <= bytes.size(); at += 2) {
    // Compared byte by byte, as pFiles may be odd. In "a", zero, "b", zero, zero, the "b" resets
    // the state and the last zero ends the list.
    const bool zero = bytes[at] == 0 && bytes[at + 1] == 0;
    if (zero && after_zero) return true;
    after_zero = zero;
  }
  // The bytes ran out before the end of the list, so reading name after name would leave the
  // block.
  return false;
}

}  // namespace chat_clipboard
