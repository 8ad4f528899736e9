/*
 * Creates a bitmap whose memory GDI and our own loops share. The constructor makes the bitmap, or
 * leaves the pixels empty on a bad size or failure; Dc adds the device context later, when first
 * asked.
 */
#include "dib_section.h"

#include "geometry.h"

namespace xvisor {

BITMAPINFO DescribeDib(int width, int height) {
  // The negative height makes the first row in memory the top one.
  return {.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                        .biWidth = width,
                        .biHeight = -height,
                        .biPlanes = 1,
                        .biBitCount = 32,
                        .biCompression = BI_RGB}};
}

DibSection::DibSection(int width, int height) {
  if (!IsValidSize({width, height})) return;
  const BITMAPINFO info = DescribeDib(width, height);
  void* bits = nullptr;
  bitmap_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (bitmap_) pixels_ = {static_cast<Pixel*>(bits), width, height, width};
}

HDC DibSection::Dc() {
  if (!dc_ && bitmap_) {
    dc_.reset(CreateCompatibleDC(nullptr));
    SelectObject(dc_.get(), bitmap_.get());
    // Without batching, what GDI has drawn is in the pixels when its call returns.
    GdiSetBatchLimit(1);
  }
  return dc_.get();
}

}  // namespace xvisor
