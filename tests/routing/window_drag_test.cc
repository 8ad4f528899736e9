/*
 * Checks what happens when a host window is dragged to another monitor: the manager reports the
 * host and the windows that should go with it, and a move event coming back over the same channel
 * places them. The tests move real windows across two made-up monitors that lie side by side, and
 * a recording channel collects what is sent. Which windows count as companions depends on how the
 * host was registered: those added by hand, or all that belong to no other host.
 */
#include "contract/window_drag.h"

#include <gmock/gmock.h>

#include "contract/channels.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/window_drag_manager.h"
#include "uikit/helper/monitors.h"
#include "window_view.h"

namespace {

using namespace contract::window_drag;
using framework::Variant;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kBorder = 500;  // Between the primary monitor and the one to its right.

class WindowDragTest : public testing::Test {
 protected:
  static HWND HandleOf(const std::shared_ptr<WindowView>& view) {
    return view->window()->GetHwnd();
  }
  static void MoveTo(const std::shared_ptr<WindowView>& view, int x) {
    // The flags make the call ignore the zero size and leave z-order and focus alone, so only the
    // position changes. The height of 50 lies within both monitors.
    SetWindowPos(HandleOf(view), nullptr, x, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  static std::shared_ptr<WindowView> MakeWindow() {
    const auto view = MakeWindowView();
    MoveTo(view, 10);
    view->window()->Show(SW_SHOWNOACTIVATE);
    return view;
  }

  // Empties the channel and gathers the windows of all messages in the order sent. The
  // screen-change message carries an object instead of an array of records, so it adds nothing.
  std::vector<HWND> TakeReportedWindows() {
    std::vector<HWND> windows;
    for (const test::Sent& sent : channel_.Take()) {
      for (const Variant& record : sent.argument.AsArray()) {
        windows.push_back(record.GetPtr<HWND>(RecordKey::kWindow));
      }
    }
    return windows;
  }

  test::RecordingAppRuntime runtime_;
  test::RecordingChannel& channel_ = runtime_.Channel(contract::Channel::kWindowDrag);
  // Declared before the windows, so that they are created and placed with these monitors already
  // in force.
  hv::helper::ScopedMonitors monitors_{
      {{.rcMonitor = {0, 0, kBorder, 700}, .dwFlags = MONITORINFOF_PRIMARY},
       {.rcMonitor = {kBorder, 0, 2 * kBorder, 700}}}};
  std::shared_ptr<WindowView> host_ = MakeWindow();
  std::shared_ptr<WindowView> companion_ = MakeWindow();
  WindowDragManager manager_;
};

TEST_F(WindowDragTest, ReportsCompanionsOnceTheHostHasWhollyLeftItsMonitor) {
  manager_.RegisterHostWindow(host_, /*follow_all_windows=*/false);
  // The companion is added twice and then a null handle, yet it is reported just once below.
  for (const HWND window : {HandleOf(companion_), HandleOf(companion_), HWND()}) {
    manager_.AddSubWindow(host_.get(), window);
  }
  // With its left edge at 499 the host still covers one pixel column of the first monitor, so
  // nothing is reported. At 500 it has left, since a monitor's right edge is exclusive.
  MoveTo(host_, kBorder - 1);
  EXPECT_THAT(TakeReportedWindows(), IsEmpty());

  MoveTo(host_, kBorder);
  EXPECT_EQ(channel_.Last(Code::kScreenChanged),
            Variant::Object({{contract::window_drag::kFromScreens, 1},
                             {contract::window_drag::kToScreens, 0},
                             {contract::window_drag::kWindowTitles, Variant::Array({""})}}));
  // The host's record comes last, after its companion's, so index 1 is the host, now on the
  // monitor that starts at 500.
  EXPECT_EQ(channel_.Last(Code::kWindows)[1][RecordKey::kMonitorLeft], kBorder);
  EXPECT_THAT(TakeReportedWindows(), ElementsAre(HandleOf(companion_), HandleOf(host_)));

  MoveTo(host_, 10);  // Where the companion still is.
  EXPECT_THAT(TakeReportedWindows(), IsEmpty());
}

// companion_ is never added by hand and is still reported, because the host follows all windows.
// The other host and the window added to it are left out, though they are just as visible.
TEST_F(WindowDragTest, HostThatFollowsAllLeavesOtherHostsAndTheirCompanions) {
  const auto other_host = MakeWindow();
  const auto other_companion = MakeWindow();
  manager_.RegisterHostWindow(other_host, /*follow_all_windows=*/true);
  manager_.AddSubWindow(other_host.get(), HandleOf(other_companion));
  manager_.RegisterHostWindow(host_, /*follow_all_windows=*/true);
  MoveTo(host_, kBorder);
  EXPECT_THAT(TakeReportedWindows(), ElementsAre(HandleOf(companion_), HandleOf(host_)));
}

TEST_F(WindowDragTest, RegistersAHostOnce) {
  manager_.RegisterHostWindow(host_, /*follow_all_windows=*/true);
  manager_.RegisterHostWindow(host_, /*follow_all_windows=*/true);
  // A single unregistration is enough after two registrations: the second was only logged, so no
  // entry is left to report the move.
  manager_.UnregisterHostWindow(host_.get());
  MoveTo(host_, kBorder);
  EXPECT_THAT(TakeReportedWindows(), IsEmpty());
  EXPECT_THAT(runtime_.TakeLog(), Contains("multiple register"));
}

TEST_F(WindowDragTest, MovesTheWindowsThatStillExist) {
  const auto move = [](HWND window) {
    using enum MoveKey;
    return Variant::Object(
        {{kLeft, 600}, {kTop, 70}, {kWidth, 220}, {kHeight, 110}, {kWindow, window}});
  };
  // The view is a temporary that dies at the semicolon, so this handle names a window that has
  // been destroyed. It comes first in the list to show that it does not stop the moves after it.
  const HWND gone = HandleOf(MakeWindow());
  channel_.Emit(Event::kMove, Variant::Array({move(gone), move(HandleOf(companion_))}));
  RECT rect;
  GetWindowRect(HandleOf(companion_), &rect);
  // The event gives a size and the rectangle gives edges: 600 + 220 = 820 and 70 + 110 = 180.
  EXPECT_THAT((std::array{rect.left, rect.top, rect.right, rect.bottom}),
              ElementsAre(600, 70, 820, 180));
}

}  // namespace
