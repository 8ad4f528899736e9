// What another program may leave on the clipboard or drop on a window: contents that claim more
// than they hold, or hold what no reader expects.
#pragma once

#include <windows.h>

#include <ole2.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "atl/com_ptr.h"

namespace test {

struct ClipboardSample {
  const char* name;
  UINT format;
  std::vector<uint8_t> bytes;
};

// A packed bitmap: the header, then `extra` bytes of masks or colours and pixels.
std::vector<uint8_t> Dib(BITMAPINFOHEADER header, size_t extra);
BITMAPINFOHEADER BitmapHeader(LONG width, LONG height, WORD bits, DWORD compression = BI_RGB);

// Bitmaps whose headers lie about their size, layout or colours, or whose sizes overflow.
std::vector<ClipboardSample> HostileBitmaps();
// HTML cut short, without its header or its markers, or with offsets that point elsewhere.
std::vector<ClipboardSample> HostileHtml();
// HTML that holds `blanks` bytes of spaces, then `empty_elements` bytes of empty "<span>"s, then
// one picture of `picture`'s file: nothing that an input shows, but megabytes to read.
std::vector<uint8_t> PaddedHtml(size_t blanks, size_t empty_elements, std::string_view picture);
// Texts without their terminator, or with one in the middle, or very long.
std::vector<ClipboardSample> HostileTexts();
// File lists that run past their block.
std::vector<ClipboardSample> HostileFileLists();
// All of the above, and a file list of a name far longer than a path.
std::vector<ClipboardSample> HostileClipboards();

// The signature and header of a PNG file that declares `width` x `height`, and none of its pixels.
std::vector<uint8_t> PngHeader(uint32_t width, uint32_t height);

// A whole PNG file of one pixel that carries `bytes` in all, the rest after its end: a decoder
// takes it, and only its size in bytes tells it apart.
std::vector<uint8_t> BloatedPng(size_t bytes);

// As the shell passes dropped or copied files: a DROPFILES header and the names, each ended by a
// zero, and one more zero.
std::vector<uint8_t> FileList(std::span<const std::wstring> paths, POINT point = {});
// Names that programs seldom expect: longer than a path may be, with odd characters, relative,
// or of files that do not exist. `folder` holds those that do.
std::vector<std::wstring> OddFileNames(const std::wstring& folder);

// What another program offers in a drag: the sample's bytes in its format, and nothing else.
ATL::CComPtr<IDataObject> OfferDragged(ClipboardSample sample);

}  // namespace test
