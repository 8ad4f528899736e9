#pragma once

#include <memory>
#include <type_traits>

#include "xvisor/types.h"

namespace xvisor {

// How GDI names the layout of our pixels.
BITMAPINFO DescribeDib(int width, int height);

// Top-down 32-bit pixels that both GDI and our own loops can draw on.
class DibSection {
 public:
  DibSection(int width, int height);

  // Empty when the bitmap could not be made.
  Pixels pixels() const { return pixels_; }

  // The memory device context, made on first use; null on failure.
  HDC Dc();

 private:
  struct Deleter {
    void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
    void operator()(HDC dc) const { DeleteDC(dc); }
  };

  // The context goes first: GDI does not delete a bitmap that is still selected.
  std::unique_ptr<std::remove_pointer_t<HBITMAP>, Deleter> bitmap_;
  std::unique_ptr<std::remove_pointer_t<HDC>, Deleter> dc_;
  Pixels pixels_;
};

}  // namespace xvisor
