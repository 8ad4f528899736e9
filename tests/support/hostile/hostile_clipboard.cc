/*
 * Builds clipboard contents that are malformed, extreme or merely odd, for feeding to code that
 * reads pastes and drops. Small builders make the bytes of bitmaps, HTML, text, file lists and
 * PNGs; the Hostile functions damage them and pair each result with a label and a clipboard
 * format. HostileClipboards joins all the lists, and OfferDragged wraps one sample as a data
 * object. Nothing here writes to the clipboard itself.
 */
#include "support/hostile/hostile_clipboard.h"

#include <shlobj.h>

#include <climits>
#include <cstring>

#include "atl/ref_counted.h"

namespace test {
namespace {

std::vector<uint8_t> BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// Copies no terminator unless the view includes it, which is why callers append a zero or leave it
// out on purpose.
std::vector<uint8_t> BytesOf(std::wstring_view text) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  return {bytes, bytes + text.size() * sizeof(wchar_t)};
}

// The header that HTML on the clipboard has, with offsets as given.
std::string HtmlHeader(long start_html, long end_html, long start_fragment, long end_fragment) {
  // Eight digits for each offset, a minus sign included, keep the header at 97 bytes, so it can be
  // written before the offsets matter.
  char header[160];
  snprintf(header, sizeof header,
           "Version:0.9\r\nStartHTML:%08ld\r\nEndHTML:%08ld\r\nStartFragment:%08ld\r\n"
           "EndFragment:%08ld\r\n",
           start_html, end_html, start_fragment, end_fragment);
  return header;
}

// Offers a single sample in a single format, through global memory only. A receiver has to ask for
// the format outright, since listing the formats is not implemented.
class Dragged : public ATL::RefCounted<IDataObject> {
 public:
  explicit Dragged(ClipboardSample sample) : sample_(std::move(sample)) {}

  // Each call allocates a new copy. With pUnkForRelease null, the receiver owns it and frees it
  // with ReleaseStgMedium.
  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
    if (!medium || QueryGetData(format) != S_OK) return DV_E_FORMATETC;
    // For an empty sample this gives a handle without memory behind it, so GlobalLock returns null
    // and the copy is skipped, yet the call succeeds.
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, sample_.bytes.size());
    if (!memory) return E_OUTOFMEMORY;
    if (void* bytes = GlobalLock(memory)) {
      if (!sample_.bytes.empty()) memcpy(bytes, sample_.bytes.data(), sample_.bytes.size());
      GlobalUnlock(memory);
    }
    *medium = {.tymed = TYMED_HGLOBAL, .hGlobal = memory, .pUnkForRelease = nullptr};
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override {
    // tymed is a set of flags, so a request that lists other media beside global memory is
    // accepted too.
    return format && format->cfFormat == sample_.format && (format->tymed & TYMED_HGLOBAL)
               ? S_OK
               : DV_E_FORMATETC;
  }
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }

 private:
  const ClipboardSample sample_;
};

}  // namespace

ATL::CComPtr<IDataObject> OfferDragged(ClipboardSample sample) {
  return ATL::MakeRef<Dragged>(std::move(sample));
}

// The header is copied as it is, even when its fields contradict the block. `extra` counts all
// that follows it, masks and palette as well as pixels.
std::vector<uint8_t> Dib(BITMAPINFOHEADER header, size_t extra) {
  std::vector<uint8_t> dib(sizeof header + extra, 0x7F);
  memcpy(dib.data(), &header, sizeof header);
  return dib;
}

// Fields not set here stay zero. A zero biClrUsed means the full palette for the depth, 256
// colours at 8 bits.
BITMAPINFOHEADER BitmapHeader(LONG width, LONG height, WORD bits, DWORD compression) {
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = bits;
  header.biCompression = compression;
  return header;
}

// Most samples have one thing wrong and enough bytes for the rest, so that a reader has to notice
// that one thing. The sample with 257 colours, for instance, carries 2000 bytes where palette and
// pixels would need 1040.
std::vector<ClipboardSample> HostileBitmaps() {
  // Takes the header by value, so each change starts from an undamaged one.
  const auto with = [](BITMAPINFOHEADER header, auto change) {
    change(header);
    return header;
  };
  // Four by three pixels of 4 bytes are 48 bytes, hence the 48 below; 47 is one too few.
  const BITMAPINFOHEADER good = BitmapHeader(4, 3, 32);
  // Some sizes are chosen to wrap in 32 bits. A row of 0x40000001 pixels of 4 bytes becomes 4
  // bytes, which would seem to fit, and 0x40000000 palette entries become 0. The bitmap of 3 by 1
  // at 8 bits has its 4 bytes of pixels but not the 1024 of its palette.
  const ClipboardSample samples[] = {
      {"shorter than a header", CF_DIB, std::vector<uint8_t>(39, 0)},
      {"header larger than the block", CF_DIB,
       Dib(with(good, [](auto& h) { h.biSize = 4000; }), 48)},
      {"header size too small", CF_DIB, Dib(with(good, [](auto& h) { h.biSize = 12; }), 48)},
      {"pixels cut short", CF_DIB, Dib(good, 47)},
      {"no width", CF_DIB, Dib(BitmapHeader(0, 3, 32), 48)},
      {"negative width", CF_DIB, Dib(BitmapHeader(-4, 3, 32), 48)},
      {"no height", CF_DIB, Dib(BitmapHeader(4, 0, 32), 48)},
      {"most negative height", CF_DIB, Dib(BitmapHeader(4, INT_MIN, 32), 48)},
      {"taller than its pixels", CF_DIB, Dib(BitmapHeader(2, 2000, 32), 16)},
      {"two planes", CF_DIB, Dib(with(good, [](auto& h) { h.biPlanes = 2; }), 48)},
      {"seven bits", CF_DIB, Dib(BitmapHeader(4, 3, 7), 48)},
      {"JPEG inside", CF_DIB, Dib(BitmapHeader(4, 3, 0, BI_JPEG), 48)},
      {"run lengths", CF_DIB, Dib(BitmapHeader(4, 3, 8, BI_RLE8), 2000)},
      {"masks of 24 bits", CF_DIB, Dib(BitmapHeader(4, 3, 24, BI_BITFIELDS), 60)},
      {"masks missing", CF_DIB, Dib(BitmapHeader(4, 3, 32, BI_BITFIELDS), 48)},
      {"more colours than bits", CF_DIB,
       Dib(with(BitmapHeader(4, 3, 8), [](auto& h) { h.biClrUsed = 257; }), 2000)},
      {"huge colour count", CF_DIB, Dib(with(good, [](auto& h) { h.biClrUsed = 0x40000000; }), 48)},
      {"image size too small", CF_DIB, Dib(with(good, [](auto& h) { h.biSizeImage = 4; }), 48)},
      {"implicit palette missing", CF_DIB, Dib(BitmapHeader(3, 1, 8), 4)},
      {"sizes that overflow", CF_DIB, Dib(BitmapHeader(INT_MAX, INT_MAX, 32), 48)},
      {"rows that overflow", CF_DIB, Dib(BitmapHeader(0x40000001, 1, 32), 48)},
      {"too many pixels", CF_DIB, Dib(BitmapHeader(30000, 30000, 32), 48)},
      {"a version 5 header cut short", CF_DIBV5,
       Dib(with(good, [](auto& h) { h.biSize = sizeof(BITMAPV5HEADER); }), 8)},
  };
  return {std::begin(samples), std::end(samples)};
}

std::vector<ClipboardSample> HostileHtml() {
  // Registering a name again returns the same number, so this matches any reader that registers it
  // too.
  const UINT html = RegisterClipboardFormatW(L"HTML Format");
  // Neither this nor `picture` has an offset header or a terminator; the samples add what they
  // need.
  const std::string whole = "<!--StartFragment-->x<!--EndFragment-->";
  const std::string picture = "<!--StartFragment--><IMG src=\"file:///C:/nowhere/p.png\">";
  // With its 97 bytes of header, `whole` ends at 136, so an EndHTML of 200 points beyond it. The
  // header alone gives 105 for each offset, 8 past its own end. The sample with a zero inside
  // states its length, 40, because a plain literal would stop at the zero.
  const ClipboardSample samples[] = {
      {"empty", html, {}},
      {"no markers", html, BytesOf("Version:0.9\r\n<b>bold</b>")},
      {"no header", html, BytesOf(whole + '\0')},
      {"cut short", html, BytesOf(whole.substr(0, whole.size() - 3))},
      {"cut inside a tag", html, BytesOf(picture.substr(0, picture.size() - 9))},
      {"end before start", html, BytesOf("<!--EndFragment-->x<!--StartFragment-->")},
      {"zero before the end", html,
       BytesOf(std::string_view("<!--StartFragment-->x\0<!--EndFragment-->", 40))},
      {"offsets beyond the block", html,
       BytesOf(HtmlHeader(99999999, 99999999, 99999990, 99999999) + whole)},
      {"negative offsets", html, BytesOf(HtmlHeader(-1, -1, -5, -1) + whole)},
      {"fragment ends before it starts", html, BytesOf(HtmlHeader(0, 200, 150, 100) + whole)},
      {"header alone", html, BytesOf(HtmlHeader(105, 105, 105, 105))},
      {"not UTF-8", html, BytesOf("<!--StartFragment-->\xFF\xFE\xC3<!--EndFragment-->")},
      {"a picture of a long name", html,
       BytesOf("<!--StartFragment--><IMG src=\"file:///C:/" + std::string(40'000, 'n') +
               ".png\"><!--EndFragment-->")},
  };
  return {std::begin(samples), std::end(samples)};
}

// `empty_elements` is a number of bytes, not of elements, and is rounded up to whole ones: 30
// gives three elements of 13 bytes, 39 in all.
std::vector<uint8_t> PaddedHtml(size_t blanks, size_t empty_elements, std::string_view picture) {
  constexpr std::string_view kEmpty = "<span></span>";
  std::string html = "<!--StartFragment-->";
  // The fixed text and the terminator take 59 bytes and the rounding up to 12 more, so 80 is
  // enough to avoid another allocation.
  html.reserve(blanks + empty_elements + picture.size() + 80);
  html.append(blanks, ' ');
  for (size_t written = 0; written < empty_elements; written += kEmpty.size()) html += kEmpty;
  html.append("<img src=\"file:///").append(picture).append("\"><!--EndFragment-->");
  html += '\0';
  return BytesOf(html);
}

std::vector<ClipboardSample> HostileTexts() {
  const std::wstring long_text(40'000, L'W');
  // The explicit lengths keep zeros that a literal would lose: 6 takes both the inner zero and the
  // last one of the text with a zero inside.
  const ClipboardSample samples[] = {
      {"text without its terminator", CF_UNICODETEXT, BytesOf(std::wstring_view(L"abc"))},
      {"half a character", CF_UNICODETEXT, {0x41}},
      {"text with a zero inside", CF_UNICODETEXT, BytesOf(std::wstring_view(L"ab\0cd\0", 6))},
      {"a lone surrogate", CF_UNICODETEXT, BytesOf(std::wstring_view(L"\xD83D\0", 2))},
      {"a long line", CF_UNICODETEXT, BytesOf(long_text + L'\0')},
      {"many lines", CF_UNICODETEXT, BytesOf(std::wstring(4'000, L'\n') + L'\0')},
      {"narrow text without its terminator", CF_TEXT, BytesOf(std::string_view("abc"))},
  };
  return {std::begin(samples), std::end(samples)};
}

std::vector<ClipboardSample> HostileFileLists() {
  const std::wstring paths[] = {L"C:\\a.png"};
  // The header is 20 bytes and C:\a.png takes 16, followed by a zero of 2 bytes for the name and
  // another for the list, 40 in all.
  const std::vector<uint8_t> good = FileList(paths);
  const auto with = [&](auto change) {
    std::vector<uint8_t> list = good;
    change(list);
    return list;
  };
  // Byte 0 is the low byte of the offset to the names: 0xFF points past the 40 bytes, and 4 into
  // the header. Clearing byte 16 unsets fWide, so the wide names are read as narrow ones.
  const ClipboardSample samples[] = {
      {"no names", CF_HDROP, std::vector<uint8_t>(good.begin(), good.begin() + 20)},
      {"no terminator", CF_HDROP, std::vector<uint8_t>(good.begin(), good.begin() + 20 + 16)},
      {"names start beyond", CF_HDROP, with([](auto& list) { list[0] = 0xFF; })},
      {"names start in the header", CF_HDROP, with([](auto& list) { list[0] = 4; })},
      {"narrow names", CF_HDROP, with([](auto& list) { list[16] = 0; })},
      {"short header", CF_HDROP, std::vector<uint8_t>(good.begin(), good.begin() + 12)},
  };
  return {std::begin(samples), std::end(samples)};
}

std::vector<ClipboardSample> HostileClipboards() {
  // At 40,007 characters it exceeds even the 32,767 that Windows allows for an extended path.
  const std::wstring long_name = L"C:\\" + std::wstring(40'000, L'n') + L".png";
  std::vector<ClipboardSample> all = {
      {"a name longer than a path", CF_HDROP, FileList({&long_name, 1})}};
  // The elements of an initializer list are const, so each list is copied once here, and its
  // samples can then be moved.
  for (auto list : {HostileBitmaps(), HostileHtml(), HostileTexts(), HostileFileLists()}) {
    all.insert(all.end(), std::make_move_iterator(list.begin()),
               std::make_move_iterator(list.end()));
  }
  return all;
}

// Gives 33 bytes that claim any size without holding pixels: the signature, then a header chunk
// whose checksum is left zero.
std::vector<uint8_t> PngHeader(uint32_t width, uint32_t height) {
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                              0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  for (const uint32_t side : {width, height}) {
    // PNG stores numbers with the high byte first, so 300 becomes 0, 0, 1, 44.
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<uint8_t>(side >> shift));
  }
  png.insert(png.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
  return png;
}

std::vector<uint8_t> BloatedPng(size_t bytes) {
  // One blue pixel, whole and valid.
  std::vector<uint8_t> png = {
      0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
      0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
      0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x44, 0x41, 0x54, 0x78,
      0x9C, 0x63, 0xD0, 0xA8, 0xB8, 0xF3, 0x1F, 0x00, 0x04, 0xC4, 0x02, 0x7C, 0xD2, 0xCA,
      0xDA, 0x4C, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
  // The filler goes after the picture's end: 1000 asks for 930 bytes on top of the 70. A smaller
  // size never cuts the picture.
  if (bytes > png.size()) png.resize(bytes, 0x5A);
  return png;
}

// Writes the header, each path with its own zero, and one more zero that ends the list. An empty
// path adds only its zero, which a reader takes for the end.
std::vector<uint8_t> FileList(std::span<const std::wstring> paths, POINT point) {
  DROPFILES header{};
  header.pFiles = sizeof header;
  header.pt = point;
  header.fWide = TRUE;
  std::vector<uint8_t> list(sizeof header);
  memcpy(list.data(), &header, sizeof header);
  for (const std::wstring& path : paths) {
    // One more than size() takes in the terminator that c_str() guarantees.
    const std::vector<uint8_t> name = BytesOf(std::wstring_view(path.c_str(), path.size() + 1));
    list.insert(list.end(), name.begin(), name.end());
  }
  list.insert(list.end(), sizeof(wchar_t), 0);
  return list;
}

// Only names are made, not files. With its extension the name of 250 letters has 254 characters,
// within the usual limit of 255 for one name, while the nested path passes 500 and so the classic
// limit of 260.
std::vector<std::wstring> OddFileNames(const std::wstring& folder) {
  return {
      folder + L"\\picture.png",
      folder + L"\\not a picture.png",
      folder + L"\\会议 😀 记录.docx",
      folder + L"\\" + std::wstring(250, L'n') + L".png",
      folder + L"\\" + std::wstring(250, L'd') + L"\\" + std::wstring(250, L'n') + L".png",
      L"C:\\" + std::wstring(40'000, L'x') + L".txt",
      folder + L"\\no extension",
      folder + L"\\ends with a dot.",
      folder + L"\\..\\..\\up.png",
      folder,
      L"relative.png",
      L"\\\\server\\share\\far.png",
      L"C:\\nowhere\\gone.png",
      L"",
  };
}

}  // namespace test
