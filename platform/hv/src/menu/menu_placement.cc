#include "menu/menu_placement.h"

#include <algorithm>

namespace hv {
namespace {

// The room along one axis.
struct Room {
  LONG start;
  LONG end;
  LONG needed;

  bool FitsAt(LONG position) const { return position >= start && position + needed <= end; }

  LONG Choose(LONG preferred, LONG flipped) const {
    if (!FitsAt(preferred) && FitsAt(flipped)) return flipped;
    return Clamp(preferred);
  }

  LONG Clamp(LONG position) const { return std::max(start, std::min(position, end - needed)); }
};

}  // namespace

POINT PlaceMenu(SIZE body, const RECT& anchor, MenuPlacement placement, const RECT& work_area) {
  const Room x{work_area.left, work_area.right, body.cx};
  const Room y{work_area.top, work_area.bottom, body.cy};
  const LONG centered = x.Clamp(CenterOf(anchor).x - body.cx / 2);
  const LONG above = anchor.top - body.cy;

  switch (placement) {
    case MenuPlacement::kBelow:
      return {x.Choose(anchor.left, anchor.right - body.cx), y.Choose(anchor.bottom, above)};
    case MenuPlacement::kBelowEnd:
      return {x.Choose(anchor.right - body.cx, anchor.left), y.Choose(anchor.bottom, above)};
    case MenuPlacement::kBelowCentered:
      return {centered, y.Choose(anchor.bottom, above)};
    case MenuPlacement::kAboveCentered:
      return {centered, y.Choose(above, anchor.bottom)};
    case MenuPlacement::kBeside:
      return {x.Choose(anchor.right, anchor.left - body.cx), y.Clamp(anchor.top)};
  }
  return OriginOf(anchor);
}

RECT CenteredMenuArea(SIZE body, const RECT& work_area, const RECT& window) {
  RECT area = work_area;
  area.left = std::max(work_area.left, window.left);
  area.right = std::min(work_area.right, window.right);
  if (area.right - area.left < body.cx) return work_area;
  return area;
}

}  // namespace hv
