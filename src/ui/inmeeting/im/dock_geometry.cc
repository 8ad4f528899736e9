/*
 * Turns a window description into plain numbers and works out where panels and windows go, without
 * touching a window or keeping state between calls. RatioFromWindowRect is the form in which a
 * place is remembered, and PlaceByRatio undoes it up to rounding, after which KeepOnMonitor can
 * pull the result back onto a screen. PlaceBesideMeeting and KeepButtonsFromPointer try other
 * places in a fixed order and give back the one they started from when none fits.
 */
#include "ui/inmeeting/im/dock_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "contract/dock.h"
#include "hv/geometry.h"
#include "util/number.h"

namespace dock {

namespace key = contract::dock;
using contract::dock::WndState;

DockWndInfo ParseDockWndInfo(const framework::Variant& description) {
  DockWndInfo info;
  const auto read = [&description](double& field, const char* name) {
    // Not a number, a share or a size would place the window anywhere. One far past any screen
    // is held where the sums and scaling of sizes in pixels cannot overflow.
    constexpr double kFar = 1 << 20;
    const double value = description.GetDouble(name, field);
    if (std::isfinite(value)) field = std::clamp(value, -kFar, kFar);
  };
  // The state is read first because it picks the group read below: a docked description that also
  // carries a width leaves `width` at its default of 380.
  info.wnd_state = description.GetEnum(key::kWndState, info.wnd_state);
  info.force_activate = description.GetBool(key::kForceActivate, false);
  if (info.wnd_state == WndState::kDocked) {
    read(info.splitter_pos, key::kSplitterPos);
    read(info.dock_width, key::kDockWidth);
    read(info.dock_max_width, key::kDockMaxWidth);
  } else {
    read(info.center_x, key::kCenterX);
    read(info.center_y, key::kCenterY);
    read(info.width, key::kWidth);
    read(info.height, key::kHeight);
    read(info.min_width, key::kMinWidth);
    read(info.min_height, key::kMinHeight);
  }
  read(info.in_meeting_width, key::kInMeetingWidth);
  read(info.in_meeting_height, key::kInMeetingHeight);
  read(info.in_meeting_min_width, key::kInMeetingMinWidth);
  read(info.in_meeting_min_height, key::kInMeetingMinHeight);
  read(info.in_meeting_dock_min_width, key::kInMeetingDockMinWidth);
  read(info.in_meeting_dock_min_height, key::kInMeetingDockMinHeight);
  return info;
}

DockSplit SplitDockHeight(int height, double splitter_pos) {
  constexpr int kLeastBoth = kLeastMemberListHeight + kLeastChatHeight;
  int top = static_cast<int>(height * util::ClampNumber(splitter_pos, 0, 1, 0.5));
  // A height of 700 at 0.5 gives 350, which is raised to 352, and the result is {351, 347}, as
  // each side gives up one pixel for the bar. A height of 300 is less than the 600 that both need,
  // so the top gets 300 * 352 / 600 = 176 and the result is {175, 123}.
  if (height >= kLeastBoth) {
    top = std::clamp(top, kLeastMemberListHeight, height - kLeastChatHeight);
  } else {
    top = std::max(height, 0) * kLeastMemberListHeight / kLeastBoth;
  }
  return {top - 1, height - top - 1};
}

Ratio RatioFromWindowRect(const RECT& screen_rect, SIZE logical_size, const RECT& monitor) {
  const int width = hv::Width(monitor);
  const int height = hv::Height(monitor);
  if (width <= 0 || height <= 0) return {0.5, 0.5};
  // The monitor's left and top are not subtracted, here or in PlaceByRatio, so a share can lie
  // outside 0 to 1: on a monitor 1920 wide that starts at 1920, a window 400 wide at 2000 has its
  // centre at 2200 and a share of about 1.146.
  const int center_x = screen_rect.left + logical_size.cx / 2;
  const int center_y = screen_rect.top + logical_size.cy / 2;
  return {static_cast<double>(center_x) / width, static_cast<double>(center_y) / height};
}

POINT PlaceByRatio(Ratio ratio, SIZE logical_size, const RECT& monitor) {
  return {static_cast<int>(hv::Width(monitor) * ratio.x) - logical_size.cx / 2,
          static_cast<int>(hv::Height(monitor) * ratio.y) - logical_size.cy / 2};
}

POINT KeepOnMonitor(POINT top_left, SIZE device_size, const RECT& monitor) {
  return {std::min(std::max(top_left.x, monitor.left), monitor.right - device_size.cx),
          std::min(std::max(top_left.y, monitor.top), monitor.bottom - device_size.cy)};
}

POINT PlaceBesideMeeting(POINT placed, SIZE size, const RECT& meeting, const RECT& monitor,
                         std::span<const RECT> others, int gap) {
  const auto is_clear = [&](POINT top_left) {
    const RECT rect = hv::MakeRect(top_left, size);
    return hv::IsEmpty(hv::Intersect(rect, meeting)) &&
           std::ranges::none_of(
               others, [&](const RECT& other) { return !hv::IsEmpty(hv::Intersect(rect, other)); });
  };
  if (is_clear(placed)) return placed;
  // std::clamp needs a lower limit that does not exceed the upper one, which a window taller than
  // the monitor would break.
  if (size.cy > hv::Height(monitor)) return placed;
  const int top = std::clamp(meeting.top, monitor.top, monitor.bottom - size.cy);
  std::vector<int> lefts = {meeting.right + gap, meeting.left - gap - size.cx};
  // A second panel lines up beside the first.
  for (const RECT& other : others) {
    lefts.push_back(other.right + gap);
    lefts.push_back(other.left - gap - size.cx);
  }
  for (const int left : lefts) {
    const POINT beside = {left, top};
    if (left >= monitor.left && left + size.cx <= monitor.right && is_clear(beside)) return beside;
  }
  return placed;
}

POINT KeepButtonsFromPointer(const RECT& widened, const RECT& buttons, const RECT& dock,
                             POINT pointer, const RECT& monitor, int margin) {
  const POINT at = hv::OriginOf(widened);
  const bool near_buttons =
      pointer.x >= buttons.left - margin && pointer.x < buttons.right + margin &&
      pointer.y >= buttons.top - margin && pointer.y < buttons.bottom + margin;
  if (!near_buttons) return at;
  if (pointer.x >= dock.left && pointer.x < dock.right) {
    // With the dock's top at 40, a margin of 8 and the pointer at 20, the window moves up by 28;
    // the dock then starts at 12, 8 above the pointer.
    const int up = dock.top + margin - pointer.y;
    if (widened.top - up >= monitor.top) return {at.x, at.y - up};
  }
  // The extra pixel matters because the test above still counts a pointer exactly `margin` left of
  // the buttons as near.
  const int right = pointer.x + margin + 1 - buttons.left;
  if (widened.right + right <= monitor.right) return {at.x + right, at.y};
  const int left = widened.right - (pointer.x - margin);
  if (widened.left - left >= monitor.left) return {at.x - left, at.y};
  return at;
}

}  // namespace dock
