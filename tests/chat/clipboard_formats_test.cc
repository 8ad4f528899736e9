/*
 * Checks the bytes that the chat's clipboard functions write and how far they read into a block:
 * HTML fragments, text, file lists and bitmaps, along with the path and URL rules for pictures.
 * Many tests are tables of inputs and expected results, run through one call in a loop. Writers
 * are held to sizes and offsets worked out by hand, and several outputs also go back through the
 * matching reader. Readers take a span of bytes, so a test can end a block at a chosen byte.
 */
#include "ui/inmeeting/im/richedit/clipboard_formats.h"

#include <gtest/gtest.h>
#include <shlobj.h>

#include <climits>
#include <cstring>
#include <optional>
#include <string>

#include "basalt/resources.h"
#include "support/hostile/hostile_clipboard.h"

namespace {

using chat_clipboard::DibLayout;

// The span borrows the string's memory and leaves out its terminating zero, so the block ends
// right at the last character. A temporary string will do only within the statement that makes it.
std::span<const uint8_t> BytesOf(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Takes the eight characters after the label's colon as a decimal number, leading zeros included.
// The label must be present in the header.
size_t OffsetValue(const std::string& html, const std::string& label) {
  return std::stoul(html.substr(html.find(label + ":") + label.size() + 1, 8));
}

TEST(HtmlClipboard, WritesTheHeaderOffsetsOfTheFragment) {
  const std::wstring fragment = L"a&nbsp;b<IMG src=\"file:///C:\\p.png\" >";
  const std::string html = chat_clipboard::EncodeHtmlClipboard(fragment);
  const size_t bytes = fragment.size();  // ASCII only.
  EXPECT_EQ(OffsetValue(html, "StartHTML"), 112u);
  EXPECT_EQ(OffsetValue(html, "StartFragment"), 126u);
  // From 126 come the start marker with 20 bytes, the opening DIV line with 7, the fragment, and
  // the closing DIV line with 8: 126 + 35 = 161. So both fragment offsets point at the markers
  // themselves, not at the text between them.
  EXPECT_EQ(OffsetValue(html, "EndFragment"), 161u + bytes);
  EXPECT_EQ(OffsetValue(html, "EndHTML"), 197u + bytes);
  // One more than EndHTML: the terminating zero belongs to the block but not to the HTML that the
  // header measures.
  EXPECT_EQ(html.size(), 198u + bytes);
  EXPECT_EQ(html.back(), '\0');
  EXPECT_EQ(html.substr(112, 6), "<html>");
  EXPECT_EQ(html.substr(161 + bytes, 18), "<!--EndFragment-->");
  EXPECT_EQ(chat_clipboard::ExtractHtmlFragment(BytesOf(html)),
            L"<DIV>\r\n" + fragment + L"\r\n</DIV>");
}

// Of a fragment longer than is read only its first bytes are taken, whole characters, whether its
// end marker comes later or never; a shorter one still needs its end.
TEST(HtmlClipboard, ReadsNoMoreOfTheFragmentThanItIsAskedFor) {
  // The Chinese character takes three bytes in UTF-8, so after "ab" a limit of 4 would split it
  // and it is dropped, while 5 takes it whole. Its literal is split because the letters c to f
  // would otherwise continue the hex escape. The last case gives its length so that the embedded
  // zero stays in the string; the text ends there, short of the limit and without an end marker.
  const struct {
    std::string html;
    size_t most;
    std::optional<std::wstring> read;
  } kCases[] = {
      {"<!--StartFragment-->abcdef<!--EndFragment-->", 6, L"abcdef"},
      {"<!--StartFragment-->abcdef<!--EndFragment-->", 4, L"abcd"},
      {"<!--StartFragment-->abcdefghijklmnopqrstuvwxyz", 4, L"abcd"},
      {"<!--StartFragment-->ab\xE4\xB8\xAD"
       "cdefghijklmnopqrstuvwxyz",
       4, L"ab"},
      {"<!--StartFragment-->ab\xE4\xB8\xAD"
       "cdefghijklmnopqrstuvwxyz",
       5, L"ab\u4E2D"},
      {"<!--StartFragment-->abc", 4, std::nullopt},
      {std::string("<!--StartFragment-->ab\0cdefghijklmnopqrstuvwxyz", 46), 4, std::nullopt},
  };
  for (const auto& [html, most, read] : kCases) {
    EXPECT_EQ(chat_clipboard::ExtractHtmlFragment(BytesOf(html), most), read)
        << html << " " << most;
  }
}

TEST(HtmlClipboard, RefusesHtmlWithoutBothMarkersWithinTheBlock) {
  const std::string whole = "<!--StartFragment-->x<!--EndFragment-->";
  EXPECT_EQ(chat_clipboard::ExtractHtmlFragment(BytesOf(whole)), L"x");  // No header at all.
  const struct {
    const char* name;
    std::string html;
    size_t beyond;  // Bytes of the text that lie beyond the end of the block.
  } kRefused[] = {
      {"empty", "", 0},
      {"no markers", "Version:0.9\r\n<b>bold</b>", 0},
      {"cut short", whole, 3},
      {"end before start", "<!--EndFragment-->x<!--StartFragment-->", 0},
      {"zero before the end", std::string("<!--StartFragment-->x\0<!--EndFragment-->", 40), 0},
  };
  for (const auto& [name, html, beyond] : kRefused) {
    const std::span<const uint8_t> bytes = BytesOf(html);
    // Cutting 3 bytes takes the closing characters off the end marker, yet they still lie in
    // memory just behind the span. A reader that ran past its block would find a whole marker and
    // fail the case.
    EXPECT_FALSE(chat_clipboard::ExtractHtmlFragment(bytes.first(bytes.size() - beyond))) << name;
  }
}

TEST(HtmlClipboard, EscapesTextRunsAndWritesLineBreaks) {
  // A carriage return with its line feed makes one break, not two, and a vertical tab counts as a
  // break as well. An ampersand is escaped even where it already begins an entity, so typed "&lt;"
  // is shown as typed.
  const struct {
    const wchar_t* text;
    const wchar_t* escaped;
  } kCases[] = {
      {L"a b", L"a&nbsp;b"},
      {L"<&>\"'", L"&lt;&amp;&gt;&quot;&#39;"},
      {L"one\r\ntwo\rthree\nfour\vfive", L"one<br>two<br>three<br>four<br>five"},
      {L"&lt;", L"&amp;lt;"},
  };
  for (const auto& [text, escaped] : kCases)
    EXPECT_EQ(chat_clipboard::EscapeHtmlText(text), escaped);
}

TEST(HtmlClipboard, PicturePathsComeBackAsTheyWere) {
  // A file really named "a%20b.png" must not come back as "a b.png", so the tag has to protect a
  // percent sign that DecodeFileUrl would take for the start of an escape.
  for (const wchar_t* path : {L"C:\\a%20b.png", L"C:\\100%.png", L"C:\\图片\\cat.png"}) {
    const std::wstring tag = chat_clipboard::HtmlImageTag(path);
    // The address is what stands between the first and the last double quote of the tag.
    const size_t start = tag.find(L'"') + 1;
    EXPECT_EQ(chat_clipboard::DecodeFileUrl(tag.substr(start, tag.rfind(L'"') - start)), path);
  }
  // The scheme is matched in either case, and the three escaped bytes join into one UTF-8
  // character. An escape that is cut short or has no hex digits stays in the path as it is, as the
  // next two checks show.
  EXPECT_EQ(chat_clipboard::DecodeFileUrl(L"FILE:///C:/Pics/%E5%9B%BE.PNG"), L"C:/Pics/图.PNG");
  EXPECT_EQ(chat_clipboard::DecodeFileUrl(L"file:///C:/a%2"), L"C:/a%2");
  EXPECT_EQ(chat_clipboard::DecodeFileUrl(L"file:///C:/a%zz"), L"C:/a%zz");
}

// A picture is read only from a file of this computer: a path to another host, or to a device,
// would be opened by the system on the user's behalf.
TEST(PictureSource, TakesOnlyLocalFiles) {
  // Device names are refused in either case, in a folder, with an extension or with a space before
  // it, as in "Com1 .png". Names that merely begin like one, such as console.png and com10.png,
  // pass. Two leading separators are refused in whatever mix of slash and backslash.
  const struct {
    const wchar_t* path;
    bool local;
  } kCases[] = {
      {L"C:\\Pics\\cat.png", true},
      {L"d:/pics/cat.png", true},
      {L"relative\\cat.png", true},
      {L"\\cat.png", true},
      {L"C:\\console.png", true},
      {L"C:\\com10.png", true},
      {L"\\\\host\\share\\x.png", false},
      {L"//host/share/x.png", false},
      {L"\\/host/share/x.png", false},
      {L"\\\\?\\UNC\\host\\share\\x.png", false},
      {L"\\\\?\\C:\\x.png", false},
      {L"\\\\.\\pipe\\x", false},
      {L"\\??\\UNC\\host\\x.png", false},
      {L"C:\\Pics\\nul.png", false},
      {L"CON", false},
      {L"c:\\x\\Com1 .png", false},
      {L"lpt9.jpg", false},
      {L"C:\\aux", false},
      {L"conout$", false},
      {L"", false},
  };
  for (const auto& [path, local] : kCases) EXPECT_EQ(basalt::IsLocalPath(path), local) << path;
}

TEST(PictureSource, TakesOnlyFileUrlsOfLocalFiles) {
  // The path is judged after decoding: "%5C%5Chost" holds no separator as written but becomes a
  // path to another host. Extra slashes after the scheme must not hide such a path either.
  const struct {
    const wchar_t* url;
    const wchar_t* path;  // Empty when refused.
  } kCases[] = {
      {L"file:///C:/a%20b.png", L"C:/a b.png"},
      {L"file:C:\\a.png", L"C:\\a.png"},
      {L"file:///c.png", L"c.png"},
      {L"file:\\\\host\\share\\x.png", L""},
      {L"file://host/share/x.png", L""},
      {L"file:////host/share/x.png", L""},
      {L"file://///host/share/x.png", L""},
      {L"file:/\\host\\share\\x.png", L""},
      {L"file:///%5C%5Chost%5Cshare%5Cx.png", L""},
      {L"file:///C:/Pics/NUL.png", L""},
      {L"file:///%5C%5C.%5Cpipe%5Cx", L""},
  };
  for (const auto& [url, path] : kCases)
    EXPECT_EQ(chat_clipboard::LocalFileOfUrl(url), path) << url;
}

TEST(TextClipboard, ReadsToTheTerminatorOrTheEndOfTheBlock) {
  const wchar_t unterminated[] = {L'a', L'b', L'c'};
  const auto* bytes = reinterpret_cast<const uint8_t*>(unterminated);
  EXPECT_EQ(chat_clipboard::ReadUnicodeText({bytes, 6}), L"abc");
  EXPECT_EQ(chat_clipboard::ReadUnicodeText({bytes, 5}), L"ab");  // An odd byte is no character.
  // Six characters with the terminator, 12 bytes; reading stops at the zero in the middle although
  // the block goes on.
  const wchar_t terminated[] = L"ab\0cd";
  EXPECT_EQ(chat_clipboard::ReadUnicodeText(
                {reinterpret_cast<const uint8_t*>(terminated), sizeof terminated}),
            L"ab");
  EXPECT_EQ(chat_clipboard::ReadAnsiText(BytesOf("abc")), "abc");
  EXPECT_EQ(chat_clipboard::ReadUnicodeText({}), L"");
}

TEST(TextClipboard, WritesParagraphEndsAsCarriageReturnAndLineFeed) {
  // The lone carriage return gains a line feed, while the pair that is already whole must not gain
  // a second one.
  const std::vector<uint8_t> bytes = chat_clipboard::EncodeUnicodeText(L"one\rtwo\r\nthree");
  const std::wstring expected = L"one\r\ntwo\r\nthree";
  // Two bytes for each of the 15 characters and the terminator, 32 in all. The comparison below
  // reads up to that terminator, so a wrong size has to end the test here.
  ASSERT_EQ(bytes.size(), 2 * (expected.size() + 1));
  EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(bytes.data())), expected);
}

TEST(TextClipboard, LeavesRoomForTheSelectionThatThePasteReplaces) {
  // The room is the limit less the text that stays, and no more than is offered: 50 - (50 - 10) =
  // 10. A limit of 0 means no limit. Text already over the limit leaves 0, not a negative room,
  // and a selection of 99 in a text of 30 counts as 30.
  const struct {
    long limit, length, selected;
    size_t offered, taken;
  } kCases[] = {
      {50, 30, 0, 100, 20}, {50, 50, 0, 100, 0},    {50, 50, 10, 100, 10}, {50, 50, 50, 100, 50},
      {50, 10, 0, 5, 5},    {0, 1000, 0, 100, 100}, {50, 60, 0, 100, 0},   {50, 30, 99, 100, 50},
  };
  for (const auto& [limit, length, selected, offered, taken] : kCases)
    EXPECT_EQ(chat_clipboard::PasteRoom(limit, length, selected, offered), taken)
        << limit << " " << length << " " << selected;
}

TEST(FileListClipboard, ListsTheNamesInOrderWithTheEmptyNameLast) {
  const std::wstring paths[] = {L"C:\\a.png", L"C:\\图.jpg"};
  const std::vector<uint8_t> list = chat_clipboard::EncodeFileList(paths);
  ASSERT_EQ(list.size(), 28u + 2 * (9 + 9));
  DROPFILES header;
  // Copied out because a byte buffer promises no alignment for the structure.
  memcpy(&header, list.data(), sizeof header);
  EXPECT_EQ(header.pFiles, 20u);
  EXPECT_TRUE(header.fWide);
  // The names follow the 20-byte header. Each path here is eight characters and a zero, so the
  // second starts at index 9 and the empty name that ends the list is at 18.
  const auto* names = reinterpret_cast<const wchar_t*>(list.data() + 20);
  EXPECT_EQ(std::wstring(names), paths[0]);
  EXPECT_EQ(std::wstring(names + 9), paths[1]);
  EXPECT_EQ(names[18], L'\0');
  EXPECT_TRUE(chat_clipboard::IsFileListWhole(list));
}

TEST(FileListClipboard, RefusesListsThatRunPastTheirBlock) {
  const std::wstring paths[] = {L"C:\\a.png"};
  // A well-formed list has to pass first, or a check that refused everything would satisfy the
  // loop below.
  EXPECT_TRUE(chat_clipboard::IsFileListWhole(test::FileList(paths)));
  for (const auto& [name, format, list] : test::HostileFileLists())
    EXPECT_FALSE(chat_clipboard::IsFileListWhole(list)) << name;
}

TEST(BitmapClipboard, FindsThePixelsBehindMasksAndColourTables) {
  auto v5 = test::BitmapHeader(2, 2, 32, BI_BITFIELDS);
  // The larger header has room for the colour masks within itself, so no 12 bytes of masks follow
  // it and the pixels start right at 124.
  v5.biSize = sizeof(BITMAPV5HEADER);
  auto used_colors = test::BitmapHeader(3, 1, 8);
  used_colors.biClrUsed = 2;
  auto every_color = test::BitmapHeader(5, 2, 4);
  // Sixteen is the most that four bits can name, so this count is still accepted; the next test
  // refuses 17.
  every_color.biClrUsed = 16;
  // Rows are padded to four bytes: 3 pixels of 24 bits take 9 bytes, stored as 12, and two rows
  // make 24. A palette entry takes 4 bytes, so 8 bits with no count given mean 256 entries, 1024
  // bytes, before the pixels. A negative height comes back positive with bottom_up false.
  const struct {
    const char* name;
    std::vector<uint8_t> dib;
    DibLayout layout;
  } kCases[] = {
      {"screenshot", test::Dib(test::BitmapHeader(4, 3, 32), 48), {4, 3, true, 40, 48}},
      {"top-down", test::Dib(test::BitmapHeader(4, -3, 32), 48), {4, 3, false, 40, 48}},
      {"padded rows", test::Dib(test::BitmapHeader(3, 2, 24), 24), {3, 2, true, 40, 24}},
      {"masks after the header",
       test::Dib(test::BitmapHeader(2, 2, 32, BI_BITFIELDS), 12 + 16),
       {2, 2, true, 52, 16}},
      {"masks in the header", test::Dib(v5, 124 - 40 + 16), {2, 2, true, 124, 16}},
      {"implicit palette",
       test::Dib(test::BitmapHeader(3, 1, 8), 1024 + 4),
       {3, 1, true, 40 + 1024, 4}},
      {"used colours", test::Dib(used_colors, 8 + 4), {3, 1, true, 48, 4}},
      {"one bit", test::Dib(test::BitmapHeader(9, 2, 1), 8 + 8), {9, 2, true, 48, 8}},
      {"sixteen colours", test::Dib(test::BitmapHeader(5, 2, 4), 64 + 8), {5, 2, true, 104, 8}},
      {"every colour used", test::Dib(every_color, 64 + 8), {5, 2, true, 104, 8}},
  };
  for (const auto& [name, dib, expected] : kCases) {
    const std::optional<DibLayout> layout = chat_clipboard::InspectDib(dib);
    ASSERT_TRUE(layout) << name;
    EXPECT_EQ(layout->width, expected.width) << name;
    EXPECT_EQ(layout->height, expected.height) << name;
    EXPECT_EQ(layout->bottom_up, expected.bottom_up) << name;
    EXPECT_EQ(layout->pixels_offset, expected.pixels_offset) << name;
    EXPECT_EQ(layout->pixels_size, expected.pixels_size) << name;
  }
}

TEST(BitmapClipboard, RefusesHeadersThatLieOrOverflow) {
  for (const auto& [name, format, dib] : test::HostileBitmaps())
    EXPECT_FALSE(chat_clipboard::InspectDib(dib)) << name;
  // The data would hold a palette of 256 entries and the widest row, 4 pixels of 48 bits or 24
  // bytes, so it is the depth that gets refused and not a short block.
  for (const WORD bits : {2, 7, 12, 48})
    EXPECT_FALSE(chat_clipboard::InspectDib(test::Dib(test::BitmapHeader(4, 1, bits), 1024 + 32)))
        << bits << " bits";
  // More colours than the pixels' bits can name.
  auto too_many_colors = test::BitmapHeader(4, 1, 4);
  too_many_colors.biClrUsed = 17;
  EXPECT_FALSE(chat_clipboard::InspectDib(test::Dib(too_many_colors, 1024 + 32)));
}

TEST(BitmapClipboard, WritesTopDownPixelsBehindAPlainHeader) {
  const uint32_t pixels[] = {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFFFFFFFF, 0, 1};
  const std::vector<uint8_t> dib = chat_clipboard::EncodeDib(3, 2, pixels);
  BITMAPINFOHEADER header;
  memcpy(&header, dib.data(), sizeof header);
  EXPECT_EQ(header.biSize, 40u);
  EXPECT_EQ(header.biWidth, 3);
  // The negative height marks the first row as the top one, which lets the pixels be stored in the
  // order given and compared as one run of 24 bytes.
  EXPECT_EQ(header.biHeight, -2);
  EXPECT_EQ(header.biBitCount, 32);
  EXPECT_EQ(header.biSizeImage, 24u);
  EXPECT_EQ(memcmp(dib.data() + 40, pixels, 24), 0);
  // What the chat writes must also be readable by its own check.
  const std::optional<DibLayout> layout = chat_clipboard::InspectDib(dib);
  ASSERT_TRUE(layout);
  EXPECT_FALSE(layout->bottom_up);
}

}  // namespace
