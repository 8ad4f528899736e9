/*
 * Checks with plain values how the parameters of a show become a join request, and where the
 * meeting's windows may lie. No meeting page is opened: the functions take variants, rectangles
 * and sizes, and the test of maximised windows replaces the monitor list while it runs.
 */
#include <gtest/gtest.h>

#include "contract/in_meeting.h"
#include "contract/pages.h"
#include "ui/inmeeting/join_params.h"
#include "ui/inmeeting/window_geometry.h"
#include "uikit/helper/monitors.h"

namespace {

namespace in_meeting_params = contract::in_meeting;
namespace page = contract::page;
using framework::Variant;

// Takes variants and not bools, because a scheme link brings its choices as the strings "1" and
// "0".
Variant Params(const char* origin, Variant camera_on, Variant no_audio) {
  return Variant::Object({{contract::param::kFromWhere, origin},
                          {in_meeting_params::kCameraOn, camera_on},
                          {in_meeting_params::kNoAudio, no_audio}});
}

TEST(JoinParams, TheOriginDecidesWhatTheChoicesMean) {
  const struct {
    Variant shown;
    // Empty when no request is to be sent.
    std::optional<Variant> sent;
  } kCases[] = {
      {Params(page::kScheme, "1", "0"), Params(page::kScheme, true, false)},
      {Variant::Object({{contract::param::kFromWhere, page::kScheme}}),
       Variant::Object({{contract::param::kFromWhere, page::kScheme}})},
      {Params(page::kMain, true, true), Params(page::kMain, false, false)},
      {Params(page::kQuickMeetingSetting, true, true),
       Params(page::kQuickMeetingSetting, false, false)},
      {Params(page::kJoin, true, true), std::nullopt},
      {Params("router", true, true), std::nullopt},
      {Params(page::kJoin, true, true).Set(in_meeting_params::kPending, true),
       Params(page::kJoin, true, true).Set(in_meeting_params::kPending, true)},
  };
  // A scheme's "1" and "0" become true and false, while true and true from the main page become
  // false and false. From the join page nothing is sent unless kPending is set, and then the
  // parameters pass unchanged.
  for (const auto& [shown, sent] : kCases) {
    EXPECT_EQ(in_meeting::MakeJoinRequest(shown), sent) << shown;
    // Having no request is not enough: "router" sends none either, but only the join page counts
    // as having joined already.
    EXPECT_EQ(in_meeting::HasJoinedAlready(shown),
              !sent && shown[contract::param::kFromWhere] == page::kJoin);
  }
}

TEST(MeetingGeometry, AMaximisedWindowIsCutOnlyWhenClearlyTooLarge) {
  const RECT primary = {0, 0, 2560, 1440};
  const hv::helper::ScopedMonitors monitors(
      {{sizeof(MONITORINFO), primary, primary, MONITORINFOF_PRIMARY},
       {sizeof(MONITORINFO), {2560, 0, 4480, 1080}, {2560, 0, 4480, 1040}, 0}});
  // The second monitor's work area is 1920 by 1040, so borders of 8 allow 1936 by 1056. An excess
  // of 20 is tolerated and 21 is not. One side too large resets both: 800 by 1077 becomes 1936 by
  // 1056.
  const std::pair<SIZE, SIZE> kCases[] = {{{1936, 1056}, {1936, 1056}},
                                          {{1956, 1076}, {1956, 1076}},
                                          {{1960, 1080}, {1936, 1056}},
                                          {{800, 1077}, {1936, 1056}}};
  for (const auto& [pending, allowed] : kCases) {
    WINDOWPOS change = {.x = 2552, .y = -8, .cx = pending.cx, .cy = pending.cy};
    in_meeting::KeepMaximizedOnMonitor(change, {8, 8, 8, 8});
    EXPECT_EQ(change.cx, allowed.cx);
    EXPECT_EQ(change.cy, allowed.cy);
  }

  // This is 40 wider than the primary monitor, beyond the tolerance above, yet it stays: the
  // primary monitor is exempt.
  WINDOWPOS on_primary = {.cx = 2600, .cy = 1500};
  in_meeting::KeepMaximizedOnMonitor(on_primary, {});
  EXPECT_EQ(on_primary.cx, 2600);
}

TEST(MeetingGeometry, TheShareToolbarIsCentredEvenWhenTooWide) {
  EXPECT_EQ(in_meeting::PlaceShareToolbar(1920, 601).x, 659);
  // (800 - 901) / 2 is -50 because integer division drops the fraction towards zero. Rounding down
  // would give -51.
  EXPECT_EQ(in_meeting::PlaceShareToolbar(800, 901).x, -50);
}

TEST(MeetingGeometry, TheBulletsWhileSharingLieAtTheMonitorsLeftAboveItsBottom) {
  const struct {
    RECT monitor;
    SIZE window;
    POINT expected;
  } cases[] = {
      {{0, 0, 1920, 1080}, {480, 300}, {0, 660}},
      {{0, 0, 2880, 1620}, {720, 342}, {0, 1158}},
      {{0, 0, 1280, 300}, {480, 228}, {0, -48}},  // A low monitor: its top may cut it.
  };
  // The gap below the window is 120 in each case, for instance 1080 - 300 - 120 = 660. Nothing
  // holds y at zero, so 300 - 228 - 120 gives -48.
  for (const auto& c : cases) {
    const POINT placed = in_meeting::PlaceSharingBullets(c.monitor, c.window);
    EXPECT_EQ(placed.x, c.expected.x);
    EXPECT_EQ(placed.y, c.expected.y) << c.monitor.bottom;
  }
}

}  // namespace
