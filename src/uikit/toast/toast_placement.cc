/*
 * Finds a place for a toast over a window and moves it there. The shown controls are gathered as
 * screen rectangles, heights beside them are tried from the nearest to the middle outwards, and
 * the left edge stays the same throughout. PlaceToast works on rectangles alone, which must share
 * one coordinate system.
 */
#include "uikit/toast/toast_placement.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "hv/dpi.h"
#include "hv/geometry.h"
#include "hv/inspect.h"

namespace uikit {
namespace {

// Between a toast and the control beside it, and the edge of the area.
constexpr int kClearance = 8;

// The toast is grown by the clearance first, so a control that is merely close counts as covered.
// Under a control ending at 100, a top of 108 is clear and 107 is not.
bool CoversNone(const RECT& toast, std::span<const RECT> controls) {
  const RECT kept = hv::Inflate(toast, {kClearance, kClearance, kClearance, kClearance});
  return std::ranges::none_of(controls, [&kept](const RECT& control) {
    return !hv::IsEmpty(hv::Intersect(kept, control));
  });
}

// A hidden frame is skipped with all its children, while a control's own children are still
// visited. The root itself is not tested.
void CollectControls(IHVFrame* frame, std::vector<RECT>& controls) {
  for (const ATL::CComPtr<IHVFrame>& child : frame->GetChildren()) {
    if (!child->IsVisible()) continue;
    if (hv::inspect::IsControl(child)) controls.push_back(child->GetScreenRect());
    CollectControls(child, controls);
  }
}

}  // namespace

POINT PlaceToast(const RECT& area, SIZE size, std::span<const RECT> controls, const RECT& screen) {
  const POINT centre = hv::CenterOf(area);
  const int left = centre.x - size.cx / 2;
  const int middle = centre.y - size.cy / 2;
  const auto clear = [&](int top) {
    return top >= area.top + kClearance && top + size.cy <= area.bottom - kClearance &&
           CoversNone(hv::MakeRect({left, top}, size), controls);
  };
  if (clear(middle)) return {left, middle};

  // The nearest clear heights lie just beside a control, above or below it.
  std::vector<int> tops;
  // With a middle of 174, a height of 53 and a control from 180 to 220, the tops are 228 and 119.
  // They lie 54 and 55 away, so 228 is tried first.
  for (const RECT& control : controls) {
    tops.push_back(control.bottom + kClearance);
    tops.push_back(control.top - kClearance - size.cy);
  }
  // Of two as near, the one below the middle, where the eye goes on reading.
  std::ranges::sort(tops, {},
                    [middle](int top) { return std::pair(std::abs(top - middle), -top); });
  if (const auto found = std::ranges::find_if(tops, clear); found != tops.end()) {
    return {left, *found};
  }
  // Outside the area only the screen's height is checked, not the controls.
  for (const int top : {area.bottom + kClearance, area.top - kClearance - size.cy}) {
    if (top >= screen.top && top + size.cy <= screen.bottom) return {left, top};
  }
  return {left, middle};
}

void PlaceToastOver(IHVWin* toast, IHVWin* parent) {
  const CDPIScaleIgnoreHelper device_pixels;
  const RECT area = hv::Deflate(parent->GetRect(), parent->GetBorderInsets());
  // GetMonitorInfoW needs cbSize filled in beforehand. rcWork leaves out the taskbar.
  MONITORINFO monitor{.cbSize = sizeof(MONITORINFO)};
  GetMonitorInfoW(MonitorFromWindow(parent->GetHwnd(), MONITOR_DEFAULTTONEAREST), &monitor);
  toast->SetPosition(PlaceToast(area, toast->GetSize(), ShownControls(parent), monitor.rcWork));
}

std::vector<RECT> ShownControls(IHVFrame* root) {
  std::vector<RECT> controls;
  if (root) CollectControls(root, controls);
  return controls;
}

}  // namespace uikit
