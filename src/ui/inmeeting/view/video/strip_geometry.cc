/*
 * Works out in whole numbers which streams a page of the strip holds, and how large the strip, its
 * panel and its masks are in a layout of a given size.
 */
#include "ui/inmeeting/view/video/strip_geometry.h"

#include <algorithm>

namespace {

constexpr int kGap = 8;

constexpr int HeightFor(int width) { return width * 9 / 16; }
constexpr int WidthFor(int height) { return height * 16 / 9; }

}  // namespace

void StripPager::SetCount(int count) {
  count_ = count;
  // A list that got shorter may have lost the current page; the last one left is shown then.
  page_ = std::min(page_, LastPage());
}

bool StripPager::Turn(int pages) {
  const int page = page_ + pages;
  if (page < 0 || page > LastPage()) return false;
  page_ = page;
  return true;
}

// The last page is filled up with streams of the page before: with 4 to a page and 6 streams, page
// 1 starts at 2 and not at 4.
int StripPager::first_index() const { return std::min(page_ * kPageSize, count_ - shown_count()); }

int StripPager::shown_count() const { return std::min(count_, kPageSize); }

// With no streams this is page 0, so there is always a valid page.
int StripPager::LastPage() const { return std::max(count_ - 1, 0) / kPageSize; }

StripSizes MeasureStrip(contract::video_presenter::StripPosition position, SIZE layout,
                        int tile_count) {
  if (position == contract::video_presenter::StripPosition::kRight) {
    // Multiplying first keeps the fraction from being cut to zero. A height of 720 gives cells of
    // 110 + 8 = 118 and a width of 209.
    const int cell_height = layout.cy * 49 / 320 + kGap;
    const int width = WidthFor(cell_height);
    return {.strip = {width, layout.cy},
            .panel = {width, tile_count * cell_height},
            .mask = {width, HeightFor(width) * 3 / 2}};
  }
  // A width of 1280 gives cells of 192 + 8 = 200 and a strip height of 112 + 16 = 128.
  const int cell_width = layout.cx * 3 / 20 + kGap;
  const int height = HeightFor(cell_width) + 2 * kGap;
  return {.strip = {layout.cx, height},
          .panel = {tile_count * cell_width, height},
          .mask = {WidthFor(height), height}};
}
