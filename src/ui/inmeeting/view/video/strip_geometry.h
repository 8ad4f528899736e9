// The arithmetic of the presenter layout's strip. Lengths are logical pixels.
#pragma once

#include <windows.h>

#include "contract/video_presenter.h"

// Which streams of a list the strip shows. The last of several pages overlaps the one before it, so
// that the strip stays full.
class StripPager {
 public:
  static constexpr int kPageSize = 5;

  // Stays on its page while that exists, and else goes to the last.
  void SetCount(int count);
  // False when there is no page there.
  bool Turn(int pages);

  int first_index() const;
  int shown_count() const;
  bool has_pages() const { return count_ > kPageSize; }
  bool has_previous() const { return page_ > 0; }
  bool has_next() const { return page_ < LastPage(); }

 private:
  int LastPage() const;

  int count_ = 0;
  int page_ = 0;
};

struct StripSizes {
  SIZE strip;
  SIZE panel;  // Holds the tiles.
  SIZE mask;   // One at each end.
};

StripSizes MeasureStrip(contract::video_presenter::StripPosition position, SIZE layout,
                        int tile_count);
