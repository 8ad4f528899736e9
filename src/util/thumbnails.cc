#include "util/thumbnails.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "util/dwm_api.h"

namespace util {
namespace {

constexpr WORD kBmpSignature = 'B' | 'M' << 8;
constexpr WORD kBitsPerPixel = 24;
constexpr DWORD kPixelOffset = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);

SIZE SizeOf(const RECT& rect) { return {rect.right - rect.left, rect.bottom - rect.top}; }

// A bitmap with a DC that draws into it.
class Surface {
 public:
  Surface(HDC reference, HBITMAP bitmap)
      : dc_(CreateCompatibleDC(reference)), selection_(dc_.Get(), bitmap) {}

  HDC dc() const { return dc_.Get(); }

 private:
  basalt::UniqueDC dc_;
  basalt::ScopedSelection selection_;
};

void Stretch(HDC source, const RECT& area, HDC target, SIZE target_size) {
  const SIZE size = SizeOf(area);
  SetStretchBltMode(target, HALFTONE);
  StretchBlt(target, 0, 0, target_size.cx, target_size.cy, source, area.left, area.top, size.cx,
             size.cy, SRCCOPY);
}

// A bitmap whose pixels can be read while it is selected into a DC; it starts black.
basalt::UniqueBitmap CreatePixels(HDC reference, SIZE size, void** pixels) {
  BITMAPINFO info = {.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                   .biWidth = size.cx,
                                   .biHeight = -size.cy,
                                   .biPlanes = 1,
                                   .biBitCount = 32,
                                   .biCompression = BI_RGB}};
  return basalt::UniqueBitmap(
      CreateDIBSection(reference, &info, DIB_RGB_COLORS, pixels, nullptr, 0));
}

bool IsBlank(const void* pixels, SIZE size) {
  const auto* begin = static_cast<const uint32_t*>(pixels);
  const auto* end = begin + static_cast<size_t>(size.cx) * size.cy;
  return std::all_of(begin, end, [](uint32_t pixel) { return (pixel & 0xFFFFFF) == 0; });
}

// The window draws itself, so that it does not matter what covers it. A window of another
// process may not draw into our DC at all; then what the screen shows of it is taken instead.
void StretchWindow(HWND window, SIZE size, HDC reference, HDC target, SIZE target_size) {
  void* pixels = nullptr;
  const basalt::UniqueBitmap bitmap = CreatePixels(reference, size, &pixels);
  const Surface surface(reference, bitmap.Get());
  PrintWindow(window, surface.dc(), 0);
  GdiFlush();
  if (pixels && !IsBlank(pixels, size)) {
    return Stretch(surface.dc(), {0, 0, size.cx, size.cy}, target, target_size);
  }
  RECT on_screen = {};
  GetWindowRect(window, &on_screen);
  const basalt::WindowDC screen(nullptr);
  Stretch(screen.Get(), on_screen, target, target_size);
}

// `bitmap` must not be selected into a DC.
std::vector<uint8_t> EncodeBmp(HDC dc, HBITMAP bitmap, SIZE size) {
  const size_t row_bytes = (static_cast<size_t>(size.cx) * kBitsPerPixel + 31) / 32 * sizeof(DWORD);
  std::vector<uint8_t> file(kPixelOffset + row_bytes * size.cy);

  const BITMAPFILEHEADER file_header = {.bfType = kBmpSignature,
                                        .bfSize = static_cast<DWORD>(file.size()),
                                        .bfOffBits = kPixelOffset};
  BITMAPINFO info = {.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                   .biWidth = size.cx,
                                   .biHeight = size.cy,
                                   .biPlanes = 1,
                                   .biBitCount = kBitsPerPixel,
                                   .biCompression = BI_RGB}};
  std::memcpy(file.data(), &file_header, sizeof(file_header));
  std::memcpy(file.data() + sizeof(file_header), &info.bmiHeader, sizeof(info.bmiHeader));
  GetDIBits(dc, bitmap, 0, size.cy, file.data() + kPixelOffset, &info, DIB_RGB_COLORS);
  return file;
}

// What `hidden` pixels of a window's `length` come to in a thumbnail of `shown_length`.
double ScaleHidden(LONG hidden, LONG length, LONG shown_length) {
  if (hidden <= 0 || length <= 0) return 0;
  return static_cast<double>(std::min(hidden, length)) / length * shown_length;
}

}  // namespace

std::shared_ptr<ThumnailInfo> CaptureWindowThumbnail(HWND window, const RECT& screen_area,
                                                     int max_width, int max_height) {
  const auto thumbnail = std::make_shared<ThumnailInfo>(std::make_shared<std::vector<uint8_t>>());
  RECT area = screen_area;
  if (window) {
    if (!GetWindowRect(window, &area)) return thumbnail;
    OffsetRect(&area, -area.left, -area.top);
  }
  if (IsRectEmpty(&area)) return thumbnail;

  const SIZE size = SizeOf(area);
  const bool scaled =
      max_width > 0 && max_height > 0 && (max_width != size.cx || max_height != size.cy);
  SIZE target = scaled ? FitSizeKeepAspect(size.cx, size.cy, max_width, max_height) : size;
  target = {std::max(target.cx, 1L), std::max(target.cy, 1L)};

  const basalt::WindowDC source(window ? window : GetDesktopWindow(),
                                basalt::WindowDC::Area::kWholeWindow);
  const basalt::UniqueBitmap bitmap(CreateCompatibleBitmap(source.Get(), target.cx, target.cy));
  if (!bitmap) return thumbnail;
  if (const Surface surface(source.Get(), bitmap.Get()); !scaled) {
    BitBlt(surface.dc(), 0, 0, size.cx, size.cy, source.Get(), area.left, area.top, SRCCOPY);
  } else if (window) {
    StretchWindow(window, size, source.Get(), surface.dc(), target);
  } else {
    Stretch(source.Get(), area, surface.dc(), target);
  }

  *thumbnail->data = EncodeBmp(source.Get(), bitmap.Get(), target);
  thumbnail->width = target.cx;
  thumbnail->height = target.cy;
  return thumbnail;
}

SIZE FitSizeKeepAspect(int width, int height, int max_width, int max_height) {
  if (width <= 0 || height <= 0) return {width, height};
  const bool width_binds = int64_t{width} * max_height > int64_t{max_width} * height;
  if (width_binds && width >= max_width) {
    return {max_width, static_cast<LONG>(int64_t{max_width} * height / width)};
  }
  if (!width_binds && height >= max_height) {
    return {static_cast<LONG>(int64_t{max_height} * width / height), max_height};
  }
  return {width, height};
}

RECT CalcVisibleThumbnailRect(const RECT& window, const RECT& visible, const RECT& destination) {
  const SIZE whole = SizeOf(window);
  const SIZE shown = SizeOf(destination);
  const auto across = [&](LONG hidden) { return ScaleHidden(hidden, whole.cx, shown.cx); };
  const auto down = [&](LONG hidden) { return ScaleHidden(hidden, whole.cy, shown.cy); };
  return {static_cast<LONG>(destination.left + across(visible.left - window.left)),
          static_cast<LONG>(destination.top + down(visible.top - window.top)),
          static_cast<LONG>(destination.right - across(window.right - visible.right)),
          static_cast<LONG>(destination.bottom - down(window.bottom - visible.bottom))};
}

UniqueThumbnail RegisterThumbnail(HWND destination, HWND source) {
  const auto register_thumbnail = DwmApi::Get().register_thumbnail;
  HTHUMBNAIL thumbnail = nullptr;
  if (!register_thumbnail || FAILED(register_thumbnail(destination, source, &thumbnail))) return {};
  return UniqueThumbnail(thumbnail);
}

void UnregisterThumbnail(HTHUMBNAIL thumbnail) {
  if (const auto unregister = DwmApi::Get().unregister_thumbnail) unregister(thumbnail);
}

SIZE QueryThumbnailSourceSize(HTHUMBNAIL thumbnail) {
  const auto query = DwmApi::Get().query_thumbnail_source_size;
  SIZE size = {};
  return thumbnail && query && SUCCEEDED(query(thumbnail, &size)) ? size : SIZE{};
}

void UpdateThumbnailProperties(const RECT& source, const RECT& destination, HTHUMBNAIL thumbnail,
                               bool visible) {
  const auto update = DwmApi::Get().update_thumbnail_properties;
  if (!thumbnail || !update) return;
  DWM_THUMBNAIL_PROPERTIES properties = {.dwFlags = DWM_TNP_VISIBLE, .fVisible = visible};
  if (visible) {
    properties.dwFlags |= DWM_TNP_RECTDESTINATION | DWM_TNP_RECTSOURCE;
    properties.rcDestination = destination;
    properties.rcSource = source;
  }
  update(thumbnail, &properties);
}

}  // namespace util
