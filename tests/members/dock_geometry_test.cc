/*
 * Checks the arithmetic that places the dock and its panels, without opening a window. The
 * functions take plain rectangles, sizes and shares, so most tests are tables of input and
 * expected result, with the row's name or numbers printed on failure. They cover reading a
 * description, splitting the dock's height, remembering a position as a share of the monitor, and
 * finding a place that keeps clear of the meeting window, other panels or the pointer.
 */
#include "ui/inmeeting/im/dock_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "contract/dock.h"
#include "hv/dpi.h"

namespace dock {
namespace {

namespace key = contract::dock;
using contract::dock::WndState;
using framework::Variant;

TEST(DockGeometry, ReadsOnlyTheKeysOfTheDescriptionsState) {
  // Keys that are ignored must leave the default in place, so the checks compare with a fresh
  // object and not with fixed numbers.
  const DockWndInfo defaults;
  // Holds keys of both states at once, so that only kWndState decides which are read. Each use
  // below makes a copy before setting more keys.
  const Variant everything = Variant::Object({{key::kSplitterPos, 0.3},
                                              {key::kDockWidth, 400},
                                              {key::kCenterX, 0.1},
                                              {key::kWidth, 500},
                                              {key::kInMeetingMinWidth, 1000}});

  // Docked reads the splitter and the dock's width and passes over the centre and the floating
  // width. The in-meeting minimum is read in both states.
  const DockWndInfo docked = ParseDockWndInfo(
      Variant(everything).Set(key::kWndState, WndState::kDocked).Set(key::kForceActivate, true));
  EXPECT_EQ(docked.splitter_pos, 0.3);
  EXPECT_EQ(docked.dock_width, 400);
  EXPECT_EQ(docked.center_x, defaults.center_x);
  EXPECT_EQ(docked.width, defaults.width);
  EXPECT_TRUE(docked.force_activate);
  EXPECT_EQ(docked.in_meeting_min_width, 1000);

  const DockWndInfo floating =
      ParseDockWndInfo(Variant(everything).Set(key::kWndState, WndState::kFloating));
  EXPECT_EQ(floating.splitter_pos, defaults.splitter_pos);
  EXPECT_EQ(floating.center_x, 0.1);
  EXPECT_EQ(floating.width, 500);
  EXPECT_FALSE(floating.force_activate) << "a description without it leaves the window be";
  EXPECT_EQ(floating.in_meeting_min_width, 1000);
  // This key is missing from the description, so its field keeps the default even though its
  // neighbours are read.
  EXPECT_EQ(floating.in_meeting_dock_min_width, defaults.in_meeting_dock_min_width);

  const double nan = std::numeric_limits<double>::quiet_NaN();
  const DockWndInfo spoilt = ParseDockWndInfo(
      Variant(everything).Set(key::kWndState, WndState::kDocked).Set(key::kSplitterPos, nan));
  EXPECT_EQ(spoilt.splitter_pos, defaults.splitter_pos) << "not a number keeps the default";
}

// Each size and share of the description reaches its own field, in the states that read it.
TEST(DockGeometry, EachKeyFillsItsField) {
  struct State {
    WndState state;
    const char* name;
  } const docked{WndState::kDocked, "docked"}, floating{WndState::kFloating, "floating"};
  const std::vector<State> docked_only = {docked}, floating_only = {floating},
                           both = {docked, floating};
  struct Case {
    const char* key;
    // A pointer to member lets one loop check every row against the field that its key should
    // fill.
    double DockWndInfo::* field;
    // A reference to one of the lists above, which therefore have to outlive the table.
    const std::vector<State>& read_in;
  } const cases[] = {
      {key::kSplitterPos, &DockWndInfo::splitter_pos, docked_only},
      {key::kDockWidth, &DockWndInfo::dock_width, docked_only},
      {key::kDockMaxWidth, &DockWndInfo::dock_max_width, docked_only},
      {key::kCenterX, &DockWndInfo::center_x, floating_only},
      {key::kCenterY, &DockWndInfo::center_y, floating_only},
      {key::kWidth, &DockWndInfo::width, floating_only},
      {key::kHeight, &DockWndInfo::height, floating_only},
      {key::kMinWidth, &DockWndInfo::min_width, floating_only},
      {key::kMinHeight, &DockWndInfo::min_height, floating_only},
      {key::kInMeetingWidth, &DockWndInfo::in_meeting_width, both},
      {key::kInMeetingHeight, &DockWndInfo::in_meeting_height, both},
      {key::kInMeetingMinWidth, &DockWndInfo::in_meeting_min_width, both},
      {key::kInMeetingMinHeight, &DockWndInfo::in_meeting_min_height, both},
      {key::kInMeetingDockMinWidth, &DockWndInfo::in_meeting_dock_min_width, both},
      {key::kInMeetingDockMinHeight, &DockWndInfo::in_meeting_dock_min_height, both},
  };
  const DockWndInfo defaults;
  for (const auto& [name, field, read_in] : cases) {
    for (const State& in : {docked, floating}) {
      const DockWndInfo got =
          ParseDockWndInfo(Variant::Object({{key::kWndState, in.state}, {name, 777.25}}));
      const bool read = std::ranges::any_of(
          read_in, [&](const State& reader) { return reader.state == in.state; });
      // In a state that does not read the key the field must equal the default. A key wired to the
      // wrong field fails in the states that do read it.
      EXPECT_EQ(got.*field, read ? 777.25 : defaults.*field) << name << " when " << in.name;
    }
  }
}

// The bar between them takes a pixel of each. Either keeps its least height: the member list 352,
// the chat 248.
TEST(DockGeometry, SplitsTheDockLeavingRoomForTheBar) {
  // At 1000 and 0.5 each part gets 500 and gives up one pixel to the bar, leaving 499. At 1001 and
  // 0.4 the share of 400.4 becomes 400, so the parts are 399 and 600. A share that is not a number
  // counts as one half.
  struct Case {
    int height;
    double splitter_pos;
    DockSplit split;
  } const cases[] = {{1000, 0.5, {499, 499}},
                     {1001, 0.4, {399, 600}},
                     {1000, std::numeric_limits<double>::quiet_NaN(), {499, 499}},
                     // The least heights hold against the share...
                     {1000, 0.25, {351, 647}},
                     {1000, 0.999, {751, 247}},
                     {600, 0.5, {351, 247}},
                     // ... and a dock too low for both shares them out.
                     {300, 0.5, {175, 123}},
                     {0, 0.5, {-1, -1}}};
  // At 1000 and 0.25 the top would get 250, is raised to 352 and ends at 351, with 647 below. A
  // height of 600 is just the sum of 352 and 248. At 300 the two are halved to 176 and 124, giving
  // 175 and 123. At height 0 the bar's pixels are still taken, so both results are -1 and callers
  // have to expect that.
  for (const auto& [height, splitter_pos, split] : cases) {
    const DockSplit got = SplitDockHeight(height, splitter_pos);
    EXPECT_EQ(got.top, split.top) << height << " at " << splitter_pos;
    EXPECT_EQ(got.bottom, split.bottom) << height << " at " << splitter_pos;
  }
}

// The share is taken with the size in 96 dpi pixels and the window's top left as it is on screen,
// and the window is placed back the same way, so it comes back where it stood at any scale.
TEST(DockGeometry, AWindowComesBackWhereItStood) {
  // A monitor that does not start at 0, so a calculation that forgets its left edge would fail.
  const RECT monitor = {1920, 0, 3840, 1080};
  for (const float scale : {1.0f, 1.5f}) {
    const SIZE logical = {380, 430};
    // At 1.5 the window is 570 by 645 on screen while logical stays 380 by 430. Both directions
    // are given the logical size, so the difference cancels out and the corner returns to the
    // pixel.
    const SIZE device = hv::dpi::Scaled(logical, scale);
    const RECT window = {2500, 300, 2500 + device.cx, 300 + device.cy};
    const Ratio ratio = RatioFromWindowRect(window, logical, monitor);
    const POINT back = PlaceByRatio(ratio, logical, monitor);
    EXPECT_EQ(back.x, 2500) << "at " << scale;
    EXPECT_EQ(back.y, 300) << "at " << scale;
  }
  // A monitor without width or without height has no share to give.
  for (const RECT& empty : {RECT{}, RECT{0, 0, 0, 1080}, RECT{0, 0, 1920, 0}}) {
    // Dividing by an empty side would give no usable share, so both values fall back to the
    // middle. One empty side is enough: a monitor of 1920 by 0 gives 0.5 for x as well.
    const Ratio nowhere = RatioFromWindowRect({0, 0, 10, 10}, {10, 10}, empty);
    EXPECT_EQ(nowhere.x, 0.5) << empty.right << " x " << empty.bottom;
    EXPECT_EQ(nowhere.y, 0.5) << empty.right << " x " << empty.bottom;
  }
}

TEST(DockGeometry, KeepsAWindowOnItsMonitor) {
  const RECT monitor = {0, 0, 1920, 1040};
  struct Case {
    POINT top_left;
    POINT kept;
  } const cases[] = {
      {{100, 100}, {100, 100}}, {{-50, -10}, {0, 0}}, {{1800, 900}, {1920 - 570, 1040 - 645}}};
  for (const auto& [top_left, kept] : cases) {
    // The window is 570 by 645. From 1800, 900 it would run over the right and lower edges, so its
    // corner is pulled back to 1350, 395, while negative corners are raised to 0.
    const POINT got = KeepOnMonitor(top_left, {570, 645}, monitor);
    EXPECT_EQ(got.x, kept.x) << top_left.x;
    EXPECT_EQ(got.y, kept.y) << top_left.y;
  }
}

// A popped-out panel opens where it covers neither the meeting window nor the other panel.
TEST(DockGeometry, APoppedOutPanelOpensBesideTheMeetingWindow) {
  const RECT monitor = {0, 0, 1920, 1040};
  const SIZE panel = {380, 430};
  const POINT over_video = {770, 305};  // The monitor's middle.
  const RECT chat = {1368, 100, 1748, 530};
  struct Case {
    const char* what;
    RECT meeting;
    // Where the panel would otherwise go. It is kept when it is already clear of the meeting
    // window, and also when no free place is found.
    POINT placed;
    std::vector<RECT> others;
    POINT got;
    // Falls back to the common monitor, so only rows that test an exact fit name one of their own.
    RECT on = monitor;
  } const cases[] = {
      {"on its right", {400, 100, 1360, 740}, over_video, {}, {1368, 100}},
      {"on its left at the monitor's right edge",
       {900, 100, 1860, 740},
       over_video,
       {},
       {512, 100}},
      {"on its left as the chat is on its right",
       {400, 100, 1360, 740},
       over_video,
       {chat},
       {12, 100}},
      {"beside the chat as neither side is free",
       {100, 100, 1060, 740},
       {300, 200},
       {{1068, 100, 1448, 530}},
       {1456, 100}},
      {"kept on the monitor's foot", {400, 700, 1360, 1040}, over_video, {}, {1368, 610}},
      {"on its right, touching the monitor's right edge",
       {1160, 100, 2120, 740},
       {1300, 200},
       {},
       {2128, 100},
       {0, 0, 2508, 1040}},
      {"on its right, as tall as the monitor",
       {400, 0, 1360, 400},
       {770, 0},
       {},
       {1368, 0},
       {0, 0, 1920, 430}},
      {"on its left, touching the monitor's left edge",
       {388, 100, 1348, 740},
       over_video,
       {},
       {0, 100},
       {0, 0, 1735, 1040}},
      {"where the user put it clear of the meeting",
       {400, 100, 1360, 740},
       {1500, 500},
       {},
       {1500, 500}},
      {"where it was, as a wide window leaves no side",
       {200, 100, 1700, 740},
       over_video,
       {},
       over_video},
      {"where it was, over a maximised window", monitor, over_video, {}, over_video},
  };
  for (const auto& [what, meeting, placed, others, got, on] : cases) {
    // With a gap of 8 the right side starts at 1360 + 8 = 1368, level with the meeting's top, and
    // the left side at 900 - 8 - 380 = 512. When the chat holds the right side and the left has no
    // room, the panel goes past the chat: 1448 + 8 = 1456. A top of 700 would run off the
    // monitor's foot and becomes 1040 - 430 = 610.
    const POINT place = PlaceBesideMeeting(placed, panel, meeting, on, others, 8);
    // An exact fit counts as room: 2128 + 380 ends right on a monitor edge of 2508. With the edge
    // at 1735 the right side would need 1348 + 8 + 380 = 1736, one pixel too many, so the panel
    // goes to the left at 0.
    EXPECT_EQ(place.x, got.x) << what;
    EXPECT_EQ(place.y, got.y) << what;
  }
}

// The meeting window, widened for the dock under the pointer that pressed Merge, leaves none of its
// title bar's buttons under the pointer.
TEST(DockGeometry, TheWidenedWindowKeepsItsButtonsFromThePointer) {
  const RECT monitor = {0, 0, 1920, 1040};
  // A window of 1300 by 640 at 300, 200: its buttons in the title bar's last 110 pixels, the dock
  // in its last 340, below the bar.
  const auto place = [](POINT at, POINT pointer, const RECT& on) {
    // Rebuilds all three rectangles from the corner alone. At 300, 200 the buttons span 1490 to
    // 1600 across and 200 to 232 down, and the dock begins at 1260, 232.
    const RECT widened = {at.x, at.y, at.x + 1300, at.y + 640};
    const RECT buttons = {widened.right - 110, at.y, widened.right, at.y + 32};
    const RECT dock = {widened.right - 340, at.y + 32, widened.right, widened.bottom};
    return KeepButtonsFromPointer(widened, buttons, dock, pointer, on, 8);
  };
  struct Case {
    const char* what;
    POINT at;
    POINT pointer;
    RECT on;
    POINT got;
  } const cases[] = {
      {"stays, the pointer on the dock", {300, 200}, {1400, 400}, monitor, {300, 200}},
      {"stays, the pointer on the title bar clear of the buttons",
       {300, 200},
       {1470, 216},
       monitor,
       {300, 200}},
      {"up, the pointer on Minimise", {300, 200}, {1520, 216}, monitor, {300, 176}},
      {"up, the pointer just left of the buttons", {300, 200}, {1485, 210}, monitor, {300, 170}},
      {"up, near the monitor's top", {300, 24}, {1520, 48}, monitor, {300, 8}},
      {"up to the monitor's top", {300, 24}, {1520, 40}, monitor, {300, 0}},
      {"right, as the monitor's top leaves no room above", {300, 0}, {1520, 16}, monitor, {339, 0}},
      {"right, to the monitor's right edge", {600, 0}, {1801, 16}, monitor, {620, 0}},
      {"left of the pointer, as no room is left on the right",
       {600, 0},
       {1850, 16},
       monitor,
       {542, 0}},
      {"up, the pointer at the margin's edge left of the buttons",
       {300, 200},
       {1482, 216},
       monitor,
       {300, 176}},
      {"up, the pointer at the margin's edge above the buttons",
       {300, 200},
       {1520, 192},
       monitor,
       {300, 152}},
      {"left, to the monitor's left edge", {100, 0}, {1308, 16}, {0, 0, 1400, 1040}, {0, 0}},
      {"stays, as the monitor has no room", {0, 0}, {1250, 16}, {0, 0, 1300, 640}, {0, 0}},
  };
  for (const auto& [what, at, pointer, on, got] : cases) {
    // Up is tried first: with the pointer at y 216, the buttons' foot goes to 216 - 8 = 208 and
    // the window's top to 176. If that would pass the monitor's top, the window goes right: for a
    // pointer at x 1520 the buttons start at 1529, so the window is at 339. If the right has no
    // room either, its right edge goes 8 pixels left of the pointer: 1850 - 8 - 1300 = 542.
    const POINT to = place(at, pointer, on);
    // The margin includes its edge. Buttons that start at 1490 are moved for a pointer at 1482 but
    // not for one at 1470. When no direction has room, the corner comes back unchanged.
    EXPECT_EQ(to.x, got.x) << what;
    EXPECT_EQ(to.y, got.y) << what;
  }
}

}  // namespace
}  // namespace dock
