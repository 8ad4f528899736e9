/*
 * Exercises the clipboard and drag-and-drop codecs of the chat input in both directions. For a
 * copy, a text box is filled, selected and asked through its callback for a data object, whose
 * formats and bytes are compared. For a paste or drop, a data object is made from encoded bytes
 * and given either to the callback, which leaves the choice of format to the chat, or straight to
 * one codec's Read. The box then shows the outcome as text, with a picture written as its path in
 * brackets, and counts the refusals it was told of. Tests that save pictures share a fixture that
 * points the image directory at a temporary folder.
 */
#include <gtest/gtest.h>
#include <shlobj.h>
#include <wininet.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "basalt/handles.h"
#include "tests/chat/text_box.h"
#include "tests/support/files.h"
#include "tests/support/hostile/hostile_clipboard.h"
#include "ui/inmeeting/im/richedit/clipboard_formats.h"
#include "ui/inmeeting/im/richedit/file_clipboard_codes.h"
#include "ui/inmeeting/im/richedit/html_clipboard_code.h"
#include "ui/inmeeting/im/richedit/ole_data_source.h"
#include "ui/inmeeting/im/richedit/rich_ole.h"
#include "xvisor/texture.h"

namespace {

using chat_test::CallbackFor;
using chat_test::Formats;
using chat_test::Offer;
using chat_test::TextBox;

// The result is empty when the data does not offer the format, and tests use that to show that a
// format is absent.
std::vector<uint8_t> BytesOf(IDataObject* data, CLIPFORMAT format) {
  ATL::CStgMedium medium;
  if (!GetClipboardHGlobal(data, medium.Receive(), format)) return {};
  const std::span<uint8_t> bytes = basalt::ScopedGlobalLock(medium.hGlobal).bytes();
  return {bytes.begin(), bytes.end()};
}

ATL::CComPtr<IDataObject> OfferHtml(const std::wstring& fragment) {
  const std::string html = chat_clipboard::EncodeHtmlClipboard(fragment);
  return Offer(HtmlClipboardFormat(), {reinterpret_cast<const uint8_t*>(html.data()), html.size()});
}

// The data that the chat's callback makes on copy; null when no codec wrote.
ATL::CComPtr<IDataObject> Copy(TextBox& box) {
  // No range is passed to the callback, so a test has to set the selection before it copies.
  ATL::CComPtr<IDataObject> data;
  CallbackFor(box)->GetClipboardData(nullptr, RECO_COPY, data.Receive());
  return data;
}

// Goes through the callback, so the chat picks the codec. Anything but S_OK counts as not pasted.
bool Paste(TextBox& box, IDataObject* data) {
  return CallbackFor(box)->Import(data, RECO_PASTE) == S_OK;
}

TEST(ChatClipboard, OffersTheFormatsThatTheSelectionHas) {
  const CLIPFORMAT html = HtmlClipboardFormat();
  // The lists are compared as vectors, so the order of the formats counts as well as their
  // presence. A bitmap is offered only for a picture that stands alone: the letter in the fifth
  // case takes CF_DIB away but leaves the file list. The mark has no file, so it adds neither a
  // file list nor a bitmap.
  const struct {
    const wchar_t* text;
    std::vector<CLIPFORMAT> formats;
  } kCases[] = {
      {L"just text", {CF_UNICODETEXT}},
      {L"[C:\\p.png]", {html, CF_HDROP, CF_DIB, CF_UNICODETEXT}},
      {L"a[C:\\p.png]b[C:\\q.png]", {html, CF_HDROP, CF_UNICODETEXT}},
      {L"sent[mark]", {html, CF_UNICODETEXT}},
      {L"a[C:\\p.png]", {html, CF_HDROP, CF_UNICODETEXT}},
      {L"[mark]", {CF_UNICODETEXT}},  // Neither text nor a picture for HTML.
  };
  for (const auto& [text, formats] : kCases) {
    TextBox box;
    box.Type(text);
    box.SelectAll();
    EXPECT_EQ(Formats(Copy(box)), formats) << text;
  }
}

TEST(ChatClipboard, CopiesTextAndPicturesAsHtmlAndPastesThemBack) {
  TextBox source;
  source.Type(L"first & <line>\r[C:\\p.png]second  line");
  source.SelectAll();
  const ATL::CComPtr<IDataObject> data = Copy(source);

  const std::optional<std::wstring> fragment =
      chat_clipboard::ExtractHtmlFragment(BytesOf(data, HtmlClipboardFormat()));
  ASSERT_TRUE(fragment);
  // Each blank becomes a non-breaking one, because HTML would otherwise fold the two blanks of
  // "second  line" into one. The carriage return becomes a br element, and the characters that
  // HTML reserves are escaped.
  EXPECT_EQ(*fragment,
            L"<DIV>\r\nfirst&nbsp;&amp;&nbsp;&lt;line&gt;<br><IMG src=\"file:///C:\\p.png\" "
            L">second&nbsp;&nbsp;line\r\n</DIV>");

  TextBox target;
  EXPECT_TRUE(Paste(target, data));
  EXPECT_EQ(target.Text(), L"first & <line>\r[C:\\p.png]second  line");
}

TEST(ChatClipboard, CopiesTheFilesOfThePicturesInOrder) {
  TextBox box;
  box.Type(L"a[C:\\one.png]b[D:\\100% two.jpg]");
  box.SelectAll();
  const ATL::CComPtr<IDataObject> data = Copy(box);
  const std::wstring expected[] = {L"C:\\one.png", L"D:\\100% two.jpg"};
  // The letters a and b have no place in a file list, so only the two paths are expected, byte for
  // byte.
  EXPECT_EQ(BytesOf(data, CF_HDROP), chat_clipboard::EncodeFileList(expected));

  TextBox target;
  EXPECT_TRUE(CDropFileClipboardCode().Read(&target, data, RECO_DROP));
  EXPECT_EQ(target.Text(), L"[C:\\one.png][D:\\100% two.jpg]");
  // The HTML form brings back the same path, percent sign and all.
  TextBox html_target;
  // Reading a file URL turns escapes such as %20 into characters, so a bare percent sign in a name
  // is a case of its own. Here the letters come back too, which the file list had lost.
  EXPECT_TRUE(CHtmlClipboardCode().Read(&html_target, data, RECO_PASTE));
  EXPECT_EQ(html_target.Text(), L"a[C:\\one.png]b[D:\\100% two.jpg]");
}

TEST(ChatClipboard, InsertsEveryDroppedFileWithItsWholeName) {
  // The name has 3 + 600 + 4 = 607 characters, far beyond MAX_PATH, so a buffer of that fixed size
  // would cut it.
  const std::wstring long_name = L"C:\\" + std::wstring(600, L'n') + L".png";
  const std::wstring files[] = {L"C:\\a.png", long_name, L"C:\\report.docx"};
  TextBox box;
  EXPECT_TRUE(CDropFileClipboardCode().Read(
      &box, Offer(CF_HDROP, chat_clipboard::EncodeFileList(files)), RECO_DROP));
  // The document is expected too: the codec hands over each local file whatever its extension.
  EXPECT_EQ(box.inserted_pictures, std::vector<std::wstring>(std::begin(files), std::end(files)));

  std::vector<uint8_t> unterminated = chat_clipboard::EncodeFileList(files);
  // The cut takes away the closing nulls and the end of the last name. The whole list is then
  // refused, and even the two names that are still complete are not inserted.
  unterminated.resize(unterminated.size() - 10);
  TextBox refused;
  EXPECT_FALSE(CDropFileClipboardCode().Read(&refused, Offer(CF_HDROP, unterminated), RECO_DROP));
  EXPECT_TRUE(refused.inserted_pictures.empty());
}

// Neither a paste nor a drop reaches another host: those files never become pictures, the local
// ones beside them do, and the edit is told of what was left out.
TEST(ChatClipboard, TakesPicturesFromLocalFilesOnly) {
  // Four of the five are not plain local files: a share written with backslashes, one with
  // slashes, one behind the long path prefix, and a device name that looks like a picture on a
  // drive.
  const std::wstring files[] = {L"\\\\host\\share\\x.png", L"C:\\a.png", L"//host/share/y.png",
                                L"\\\\?\\UNC\\host\\share\\z.png", L"C:\\nul.png"};
  TextBox dropped;
  EXPECT_TRUE(CDropFileClipboardCode().Read(
      &dropped, Offer(CF_HDROP, chat_clipboard::EncodeFileList(files)), RECO_DROP));
  EXPECT_EQ(dropped.inserted_pictures, std::vector<std::wstring>{L"C:\\a.png"});
  // Four files were left out, yet the box is told once for the whole drop.
  EXPECT_EQ(dropped.not_local_refusals, 1);
  TextBox local;
  EXPECT_TRUE(CDropFileClipboardCode().Read(
      &local, Offer(CF_HDROP, chat_clipboard::EncodeFileList(std::vector{files[1]})), RECO_DROP));
  EXPECT_EQ(local.not_local_refusals, 0);

  TextBox pasted;
  EXPECT_TRUE(CHtmlClipboardCode().Read(
      &pasted,
      OfferHtml(L"a<img src=\"file:\\\\host\\share\\x.png\">b<img src=\"file://host/share/y.png\">"
                L"<img src=\"file:///C:/a.png\"><img src=\"file:///%5C%5Chost%5Cz.png\">c"),
      RECO_PASTE));
  EXPECT_EQ(pasted.Text(), L"ab[C:/a.png]c");
  // Here the box is told once for each refused picture, unlike the drop above. The third of them
  // hides its host behind escapes: %5C%5Chost becomes \\host, so the path has to be judged after
  // decoding.
  EXPECT_EQ(pasted.not_local_refusals, 3);
}

// A paste or a drop of more pictures than the input takes brings the first of them, looks no
// further, and the input is told once; one that fits is not told.
TEST(ChatClipboard, BringsNoMorePicturesThanTheInputTakesAndTellsOfTheRest) {
  const auto file = [](size_t n) { return L"C:\\" + std::to_wstring(n + 1) + L".png"; };
  // The HTML form is written with slashes, as in a URL, and the path reaches the box with them
  // unchanged.
  const auto html_file = [](size_t n) { return L"C:/" + std::to_wstring(n + 1) + L".png"; };
  const struct {
    bool html;
    size_t held;
    size_t brought;
  } kCases[] = {{false, 0, 12}, {false, 7, 12}, {false, 9, 12}, {false, 0, 9},
                {true, 0, 12},  {true, 7, 12},  {true, 9, 12},  {true, 0, 9}};
  for (const auto& [html, held, brought] : kCases) {
    SCOPED_TRACE(testing::Message() << (html ? "html" : "files") << ", " << held << " held, "
                                    << brought << " brought");
    TextBox box;
    box.picture_limit = 9;
    // The pictures already held are recorded by the box as well, which is why the comparisons
    // below start at index held.
    for (size_t n = 0; n < held; ++n) box.InsertPicture(L"C:\\held.png");
    // With a limit of 9, 7 held and 12 brought, 2 are taken; with 9 held none are. In the case of
    // 0 held and 9 brought all fit, and no refusal is expected.
    const size_t taken = std::min(brought, 9 - held);
    std::vector<std::wstring> offered;
    std::wstring fragment;
    for (size_t n = 0; n < brought; ++n) {
      offered.push_back(file(n));
      fragment += L"<img src=\"file:///" + html_file(n) + L"\">";
    }
    if (html) {
      // The codec reports success even when the box is full and nothing goes in, since the format
      // was its own to handle.
      EXPECT_TRUE(CHtmlClipboardCode().Read(&box, OfferHtml(fragment), RECO_PASTE));
    } else {
      EXPECT_TRUE(CDropFileClipboardCode().Read(
          &box, Offer(CF_HDROP, chat_clipboard::EncodeFileList(offered)), RECO_DROP));
    }
    ASSERT_EQ(box.inserted_pictures.size(), held + taken);
    for (size_t n = 0; n < taken; ++n) {
      EXPECT_EQ(box.inserted_pictures[held + n], html ? html_file(n) : file(n))
          << "the first of them, in order";
    }
    EXPECT_EQ(box.over_limit_refusals, taken < brought ? 1 : 0);
  }
}

// What a hostile page puts on the clipboard beyond what a full input needs is not read: a picture
// after a quarter of a megabyte of blanks or of empty elements does not come in, one before it
// does.
TEST(ChatClipboard, ReadsHtmlNoFurtherThanAFullInputNeeds) {
  const std::wstring far_picture = L"<img src=\"file:///C:/far.png\">";
  const std::wstring near_picture = L"<img src=\"file:///C:/near.png\">";
  std::wstring empty_elements;
  // Each pair of tags has 13 characters, so this makes 390,000 of them that add no text at all. A
  // limit that counted only inserted text would never be reached.
  for (int n = 0; n < 30'000; ++n) empty_elements += L"<span></span>";
  for (const std::wstring& padding : {std::wstring(300'000, L' '), empty_elements}) {
    TextBox box;
    // The near picture shows that reading stops partway and does not refuse the fragment as a
    // whole.
    EXPECT_TRUE(CHtmlClipboardCode().Read(&box, OfferHtml(near_picture + padding + far_picture),
                                          RECO_PASTE));
    EXPECT_EQ(box.inserted_pictures, std::vector<std::wstring>{L"C:/near.png"});
  }
  // The hostile clipboard of megabytes: nothing of it is read.
  TextBox box;
  const std::vector<uint8_t> padded = test::PaddedHtml(10 << 20, 10 << 20, "C:/p.png");
  // Only the effect on the box is checked here, not what Read returns.
  CHtmlClipboardCode().Read(&box, Offer(HtmlClipboardFormat(), padded), RECO_PASTE);
  EXPECT_TRUE(box.inserted_pictures.empty());
  EXPECT_EQ(box.GetTextLength(), 0);
}

TEST(ChatClipboard, ReadsOnlyHtmlThatHasPictures) {
  // Read returns false and leaves the box untouched when it finds no picture tag in a spelling it
  // knows: IMG and img are read, Img is not. The tag alone decides. In the fifth case the picture
  // cannot be had, yet its text is still inserted and the result is true.
  const struct {
    const wchar_t* fragment;
    bool read;
    const wchar_t* text;
  } kCases[] = {
      {L"<div>a</div><IMG src=\"file:///C:/A%20B.png\"><div>b</div>", true, L"a[C:/A B.png]\rb"},
      {L"<div>start</div>", false, L""},
      {L"<Img src=\"file:///C:/x.png\">", false, L""},  // None of the forms that this codec reads.
      {L"<ul><li>a</li><div>b</div></ul><img src=\"file:///c.png\">", true, L"a\rb[c.png]"},
      {L"x<br/>y<br>z<img src=\"https://not.cached.invalid/p.png\">", true, L"x\ry\rz"},
      // The words beside a tag stay apart, each run of blanks is one space, and a line starts
      // with its first word.
      {L"see <img src=\"file:///C:/p.png\"> here, <b>bold</b>\r\n  too", true,
       L"see [C:/p.png] here, bold too"},
      {L"<div>\r\n  a</div>\r\n<div> b</div><img src=\"file:///C:/p.png\">", true,
       L"a\rb[C:/p.png]"},
  };
  for (const auto& [fragment, read, text] : kCases) {
    TextBox box;
    EXPECT_EQ(CHtmlClipboardCode().Read(&box, OfferHtml(fragment), RECO_PASTE), read) << fragment;
    EXPECT_EQ(box.Text(), text) << fragment;
  }
}

// Gives each test an empty place for saved pictures. The image directory is a setting outside the
// fixture, so it is set before each test and set again afterwards, before the folder is removed.
class ChatClipboardFiles : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder_);
    // The codec puts the file name right behind this string, so the separator at the end is what
    // makes files land inside the folder.
    SetImageDirectory(folder_.wstring() + L"\\");
  }
  void TearDown() override {
    SetImageDirectory(L"");
    test::RemoveTree(folder_);
  }

  // The order of a directory listing is not defined, so callers should rely on the number of files
  // and not on their order.
  std::vector<std::filesystem::path> Saved() const {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      files.push_back(entry.path());
    return files;
  }

  // The process id keeps test processes that run at the same time out of each other's folder.
  const std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() /
      (L"chat_clipboard_" + std::to_wstring(GetCurrentProcessId()));
};

// A bitmap of 2 x 2 with red on its top row and blue below.
std::vector<uint8_t> RedOverBlue(bool bottom_up) {
  const uint32_t red = 0xFFFF0000, blue = 0xFF0000FF;
  const uint32_t rows[] = {red, red, blue, blue};
  // EncodeDib writes the rows from the top down. The other form needs two changes that belong
  // together: a positive height, which tells a reader that the lowest row comes first, and the
  // rows in swapped order. Changing one alone would turn the picture over.
  std::vector<uint8_t> dib = chat_clipboard::EncodeDib(2, 2, rows);
  if (!bottom_up) return dib;
  auto* header = reinterpret_cast<BITMAPINFOHEADER*>(dib.data());
  header->biHeight = 2;
  // Zero is allowed here for uncompressed pixels, so a reader has to work out the size from width,
  // height and depth.
  header->biSizeImage = 0;
  const uint32_t flipped[] = {blue, blue, red, red};
  // The pixels begin at byte 40, right behind the BITMAPINFOHEADER, as no colour table lies
  // between. Four pixels of 4 bytes are 16 bytes.
  memcpy(dib.data() + 40, flipped, sizeof flipped);
  return dib;
}

TEST_F(ChatClipboardFiles, SavesAPastedBitmapUprightAsPng) {
  // Both forms describe the same picture, so the saved file must have red above and blue below
  // either way.
  for (const bool bottom_up : {true, false}) {
    TextBox box;
    ASSERT_TRUE(
        CImageClipboardCode().Read(&box, Offer(CF_DIB, RedOverBlue(bottom_up)), RECO_PASTE));
    ASSERT_EQ(box.inserted_pictures.size(), 1u);
    const std::filesystem::path saved = box.inserted_pictures[0];
    EXPECT_EQ(saved.parent_path(), folder_);
    EXPECT_EQ(saved.extension(), L".png");
    EXPECT_TRUE(ATL::TryParseGuid(std::wstring_view(saved.stem().wstring()))) << saved;
    // The GUID in the name is written in capitals, so raising its letters must change nothing.
    EXPECT_EQ(saved.stem().wstring(), [&] {
      std::wstring upper = saved.stem().wstring();
      for (wchar_t& c : upper) c = towupper(c);
      return upper;
    }());

    std::ifstream file(saved, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as the declaration
    // of a function.
    const std::vector<uint8_t> png((std::istreambuf_iterator<char>(file)), {});
    const xvisor::TexturePtr picture = xvisor::DecodeImage(png);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->PixelAt(0, 0), 0xFFFF0000u) << bottom_up;
    EXPECT_EQ(picture->PixelAt(1, 1), 0xFF0000FFu) << bottom_up;
  }
}

TEST_F(ChatClipboardFiles, PutsPastedBitmapsBehindTheDirectoryAsItStands) {
  SetImageDirectory(folder_.wstring());  // No separator: the name starts with the folder's.
  TextBox box;
  ASSERT_TRUE(CImageClipboardCode().Read(&box, Offer(CF_DIB, RedOverBlue(false)), RECO_PASTE));
  const std::filesystem::path saved = box.inserted_pictures.at(0);
  // The file lands beside the folder and not in it, so TearDown would not remove it; the test does
  // so itself below.
  EXPECT_EQ(saved.parent_path(), folder_.parent_path());
  EXPECT_TRUE(saved.filename().wstring().starts_with(folder_.filename().wstring() + L"{"));
  EXPECT_EQ(GetImageFileSize(saved.wstring()).cx, 2);
  EXPECT_EQ(GetLocalFileSize(saved.wstring()), std::filesystem::file_size(saved));
  std::filesystem::remove(saved);
  // For a file that is gone both size functions give zero.
  EXPECT_EQ(GetLocalFileSize(saved.wstring()), 0u);
  EXPECT_EQ(GetImageFileSize(saved.wstring()).cx, 0);
}

TEST_F(ChatClipboardFiles, RefusesABitmapWhoseHeaderLies) {
  std::vector<uint8_t> lying = RedOverBlue(true);
  // A height of 2000 at 2 pixels of 4 bytes a row claims 16,000 bytes, while only 16 follow the
  // header.
  reinterpret_cast<BITMAPINFOHEADER*>(lying.data())->biHeight = 2000;
  std::vector<uint8_t> overflowing = RedOverBlue(false);
  // Four bytes for each of 0x7FFFFFFF pixels do not fit in 32 bits: the product wraps to
  // 0xFFFFFFFC, which is -4 when signed. The size has to be reckoned in a wider type or checked
  // before multiplying.
  reinterpret_cast<BITMAPINFOHEADER*>(overflowing.data())->biWidth = 0x7FFFFFFF;
  // The third case is shorter than the 40 bytes of the header itself, so it must be refused before
  // any field is read.
  for (const auto& dib : {lying, overflowing, std::vector<uint8_t>(12, 0)}) {
    TextBox box;
    EXPECT_FALSE(CImageClipboardCode().Read(&box, Offer(CF_DIB, dib), RECO_PASTE));
    EXPECT_TRUE(box.inserted_pictures.empty());
  }
  // A refused bitmap must not leave a file behind either.
  EXPECT_TRUE(Saved().empty());
}

// Another program of the desktop offers a picture that it copies as the bytes of a PNG file alone.
TEST_F(ChatClipboardFiles, PastesAPictureOfferedAsPng) {
  const xvisor::Texture red_over_blue(2, 2, {0xFFFF0000, 0xFFFF0000, 0xFF0000FF, 0xFF0000FF});
  TextBox box;
  ASSERT_TRUE(Paste(box, Offer(PngClipboardFormat(), xvisor::EncodePng(red_over_blue))));
  ASSERT_EQ(box.inserted_pictures.size(), 1u);
  const std::filesystem::path saved = box.inserted_pictures[0];
  EXPECT_EQ(saved.parent_path(), folder_);
  EXPECT_EQ(saved.extension(), L".png");
  std::ifstream file(saved, std::ios::binary);
  const xvisor::TexturePtr picture =
      xvisor::DecodeImage(std::vector<uint8_t>((std::istreambuf_iterator<char>(file)), {}));
  ASSERT_TRUE(picture);
  // The two corners checked here differ in both column and row, so a picture turned over or on its
  // side would not pass.
  EXPECT_EQ(picture->PixelAt(1, 0), 0xFFFF0000u);
  EXPECT_EQ(picture->PixelAt(0, 1), 0xFF0000FFu);

  // Bytes that only look like a PNG file at their start are no picture, and leave no file.
  const uint8_t broken[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13};
  TextBox other;
  // The bytes hold the PNG signature and the length of a first chunk, 13, and end there. A check
  // of the signature alone would accept them.
  EXPECT_FALSE(Paste(other, Offer(PngClipboardFormat(), broken)));
  EXPECT_TRUE(other.inserted_pictures.empty());
  // The one file is that of the first paste.
  EXPECT_EQ(Saved().size(), 1u);
}

TEST(ChatClipboard, CopiesALonePictureAsTopDownPixels) {
  const uint32_t pixels[] = {0xFF102030, 0xFF405060};
  TextBox box;
  box.Insert(ATL::MakeRef<chat_test::Picture>(L"C:\\p.png",
                                              xvisor::Texture::FromPixels({pixels, 2, 1, 2})));
  box.SelectAll();
  const std::vector<uint8_t> dib = BytesOf(Copy(box), CF_DIB);
  const std::optional<chat_clipboard::DibLayout> layout = chat_clipboard::InspectDib(dib);
  ASSERT_TRUE(layout);
  // A single row looks the same from either end, so the pixels cannot show the direction and the
  // flag is checked by itself.
  EXPECT_FALSE(layout->bottom_up);
  EXPECT_EQ(layout->width, 2);
  EXPECT_EQ(memcmp(dib.data() + layout->pixels_offset, pixels, sizeof pixels), 0);

  // A picture takes up one character position, so this puts the caret right behind it.
  box.SetSelection({1, 1});
  box.Type(L"x");
  box.SelectAll();
  EXPECT_TRUE(BytesOf(Copy(box), CF_DIB).empty());  // A picture and a letter are no bitmap.
}

TEST(ChatClipboard, CutsPastedTextToTheLimit) {
  const std::wstring hundred(100, L'p');
  // The room is the limit less what stays after the selection is replaced. With a limit of 50, 50
  // held and 10 selected, 40 stay and 10 of the 100 letters go in. A limit of 0 means none, so all
  // 100 do.
  const struct {
    LONG limit;
    int held;
    CHARRANGE selection;
    size_t kept;  // Of what the box held.
    size_t pasted;
  } kCases[] = {
      {50, 30, {30, 30}, 30, 20},
      {50, 50, {50, 50}, 50, 0},
      {50, 50, {0, 10}, 40, 10},
      {0, 30, {30, 30}, 30, 100},
  };
  for (const auto& [limit, held, selection, kept, pasted] : kCases) {
    TextBox box(limit);
    box.Type(std::wstring(held, L'h'));
    box.SetSelection(selection);
    // The codec returns true even in the second case, where no letter fits.
    EXPECT_TRUE(CTextClipboardCode().Read(
        &box, Offer(CF_UNICODETEXT, chat_clipboard::EncodeUnicodeText(hundred)), RECO_PASTE));
    const std::wstring text = box.Text();
    EXPECT_EQ(std::count(text.begin(), text.end(), L'h'), static_cast<long>(kept)) << limit << held;
    EXPECT_EQ(std::count(text.begin(), text.end(), L'p'), static_cast<long>(pasted))
        << limit << held;
  }
}

// Text, line breaks and pictures of HTML count against the limit as a plain paste does.
TEST(ChatClipboard, CutsPastedHtmlToTheLimit) {
  const std::wstring fragment = L"<img src=\"file:///C:/p.png\">" + std::wstring(100, L'p') +
                                L"<br>" + std::wstring(100, L'q') +
                                L"<img src=\"file:///C:/q.png\">";
  // A picture counts as one character. With a limit of 50 and 30 held there is room for 20: the
  // picture and 19 letters. With a limit of 32 there is room for the picture and one letter.
  const struct {
    LONG limit;
    int held;
    const wchar_t* pasted;
  } kCases[] = {
      {50, 30, L"[C:/p.png]ppppppppppppppppppp"},
      {50, 50, L""},
      {32, 30, L"[C:/p.png]p"},
  };
  for (const auto& [limit, held, pasted] : kCases) {
    TextBox box(limit);
    box.Type(std::wstring(held, L'h'));
    EXPECT_TRUE(CHtmlClipboardCode().Read(&box, OfferHtml(fragment), RECO_PASTE));
    EXPECT_EQ(box.Text(), std::wstring(held, L'h') + pasted) << limit << " " << held;
  }
  TextBox unlimited;
  EXPECT_TRUE(CHtmlClipboardCode().Read(&unlimited, OfferHtml(fragment), RECO_PASTE));
  // Two pictures, one line break and two runs of 100 letters make 203.
  EXPECT_EQ(unlimited.GetTextLength(), 203);
}

TEST(ChatClipboard, PastesUnterminatedAndAnsiText) {
  // Two characters of 2 bytes each fill the 4 bytes offered, with no null behind them. The codec
  // has to stop at the end of the data and not look for a terminator.
  const wchar_t unterminated[] = {L'a', L'b'};
  TextBox box;
  EXPECT_TRUE(CTextClipboardCode().Read(
      &box, Offer(CF_UNICODETEXT, {reinterpret_cast<const uint8_t*>(unterminated), 4}),
      RECO_PASTE));
  const char ansi[] = {'c', 'd'};
  EXPECT_TRUE(CTextClipboardCode().Read(
      &box, Offer(CF_TEXT, {reinterpret_cast<const uint8_t*>(ansi), 2}), RECO_PASTE));
  // The second paste goes in behind the first, so one comparison covers both encodings.
  EXPECT_EQ(box.Text(), L"abcd");
  // Data without a text format is refused.
  EXPECT_FALSE(CTextClipboardCode().Read(&box, Offer(CF_DIB, RedOverBlue(false)), RECO_PASTE));
}

TEST(ChatClipboard, CopiesParagraphsWithCarriageReturnAndLineFeed) {
  TextBox box;
  box.Type(L"one\rtwo");
  box.SelectAll();
  const std::vector<uint8_t> bytes = BytesOf(Copy(box), CF_UNICODETEXT);
  // The box separates paragraphs with a carriage return alone, while Windows clipboard text uses
  // both characters. The bytes are read as a C string here, so the copied text has to end with a
  // null.
  EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(bytes.data())), L"one\r\ntwo");
}

}  // namespace
