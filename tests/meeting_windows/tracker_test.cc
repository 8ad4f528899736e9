/*
 * Checks the frame that surrounds a shared window, first through the two pure placement functions
 * and then through the page itself. The fixture registers the routes and opens the page, and the
 * tests feed it either by publishing properties on the recorded model or by calling page commands
 * with a rectangle. Results are read back from the desktop: the frame is looked up by class and
 * title, and its rectangle, visibility, z-order and picture are compared. Actions sent by the page
 * gather in the model until a test takes them. The gallery at the end reuses the same fixture for
 * screenshots.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "contract/pages.h"
#include "contract/share_tracker.h"
#include "hv/dpi.h"
#include "hv/drawing.h"
#include "pages/controller_manager.h"
#include "support/gui/driver.h"
#include "support/gui/screenshots.h"
#include "support/gui/test_window.h"
#include "support/pages/recording_pages.h"
#include "support/runtime/recording_runtime.h"
#include "ui/controller/route_tables.h"
#include "ui/inmeeting/share_tracker/tracker_placement.h"
#include "util/app_system.h"

namespace {

using namespace contract::share_tracker;
using framework::Variant;
using share_tracker::FrameState;
using test::Sent;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// How far the frame stands out on each side of the shared window. It passes through the DPI scale
// before use, so it is not a count of device pixels.
constexpr int kEdge = 4;

// True means that the existing frame window can be reused. Both sides must reach the wanted 400 by
// 300, so 400 by 299 fails although its width is enough. A current size of 0 by 0 or a new_window
// of false lets the frame move whatever the sizes say.
TEST(TrackerPlacement, MovesWhenItCanAndIsMadeAnewOnlyForALargerNewWindow) {
  const RECT wanted = {100, 100, 500, 400};  // 400 x 300.
  const struct {
    SIZE current;
    // Empty when the description does not say. The rows treat that like true: 399 x 300 with no
    // value is one pixel too narrow and is not moved, while the same size with false is.
    std::optional<bool> new_window;
    bool moves;
  } cases[] = {
      {{0, 0}, std::nullopt, true},      // Never sized yet.
      {{0, 0}, true, true},              //
      {{400, 300}, true, true},          // Large enough.
      {{800, 600}, std::nullopt, true},  //
      {{399, 300}, false, true},         // The same window: only moves.
      {{399, 300}, std::nullopt, false},
      {{400, 299}, true, false},
      {{200, 0}, true, false},  // One side empty is not "never sized".
  };
  for (const auto& one : cases) {
    EXPECT_EQ(share_tracker::MovesInPlace(one.current, wanted, one.new_window), one.moves)
        << one.current.cx << " x " << one.current.cy;
  }
}

// The flag for old systems counts only when no window is tracked: with tracks_window set the frame
// stays visible, without it the frame is hidden. The hidden flag and a maximised window hide it in
// either case. Fields that a row does not name keep their defaults, so the empty row stands for a
// plain rectangle on a newer system.
TEST(TrackerPlacement, HidesForTheModelForAMaximisedWindowAndOnOldSystemsWithoutAWindow) {
  const struct {
    FrameState state;
    bool hidden;
  } cases[] = {
      {{.tracks_window = true}, false},
      {{.hidden = true, .tracks_window = true}, true},
      {{.window_maximized = true, .tracks_window = true}, true},
      {{.tracks_window = true, .vista_or_7 = true}, false},
      {{}, false},
      {{.vista_or_7 = true}, true},
      {{.hidden = true}, true},
  };
  for (const auto& one : cases) {
    EXPECT_EQ(share_tracker::HidesFrame(one.state), one.hidden)
        << one.state.hidden << one.state.window_maximized << one.state.tracks_window
        << one.state.vista_or_7;
  }
}

// The page as the toolbar drives it, around a window of the test's own.
class TrackerPage : public testing::Test {
 protected:
  // The members are built before this body runs, so the recording runtime is in place when the
  // page opens. Routes come first because the call that follows is dispatched through them. Each
  // test therefore starts with a frame window that exists but is still hidden.
  TrackerPage() {
    RegisterMainRoutes();
    CallPage(contract::page::kShareTracker, contract::command::kShow);
  }
  // Runs before the members are destroyed, so the page closes while the runtime and the test
  // windows still exist.
  ~TrackerPage() override { CallPage(contract::page::kShareTracker, contract::command::kClose); }

  // Searches anew on each call, so it gives the current window after a rebuild and null after a
  // close. A test that wants to know whether the frame was replaced has to keep the earlier handle
  // itself.
  static HWND Tracker() { return FindWindowW(hv::kWindowClassName, L"tracker_wnd"); }
  static RECT RectOf(HWND window) {
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect;
  }
  // GW_HWNDNEXT gives the next window down in z-order, hidden ones included, so this holds only
  // when nothing at all lies between the two.
  static bool LiesRightBelow(HWND below, HWND above) {
    return GetWindow(above, GW_HWNDNEXT) == below;
  }
  HWND Shared() const { return shared_->GetHwnd(); }

  static Variant Describe(const RECT& rect) {
    return Variant::Object(
        {{kLeft, rect.left}, {kTop, rect.top}, {kRight, rect.right}, {kBottom, rect.bottom}});
  }
  // Builds a full description for a window: its rectangle grown by the scaled edge, plus its
  // handle as an integer. At a scale of 1 a window at 200, 120, 620, 420 gives 196, 116, 624, 424.
  Variant Around(HWND window) const {
    RECT rect = RectOf(window);
    InflateRect(&rect, Util::HV::DPI::Scale(kEdge), Util::HV::DPI::Scale(kEdge));
    return Describe(rect).Set(kWindowId, uint64_t{reinterpret_cast<uintptr_t>(window)});
  }
  // The tests read the frame right after this without running the message loop, so they rely on
  // the page having handled the property by the time Publish returns.
  void Track(Variant info) { model_->Publish(Property::kTrackInfo, std::move(info)); }
  std::wstring PictureOfFrame() {
    const auto window = user_.Find<IHVWin>("tracker_wnd");
    return ATL::QueryAs<IHVImageDrawing>(window->GetBackground())->GetSource();
  }

  test::RecordingAppRuntime runtime_;
  test::RecordingPages pages_;
  // Taken from runtime_, which must stay declared above it.
  const test::RecordingRuntime::ModelPtr model_ = runtime_.Model(kModelId);
  test::TestWindow other_{R"(<window size="300 200" x="40" y="40"/>)"};
  test::TestWindow shared_{R"(<window size="420 300" x="200" y="120"/>)"};
  test::Driver user_;
};

TEST_F(TrackerPage, FramesTheSharedWindowFromBelowAndFollowsIt) {
  ASSERT_TRUE(Tracker());
  EXPECT_FALSE(IsWindowVisible(Tracker()));
  // Another window takes the foreground first, so that finding the shared one there later proves
  // that the page raised it.
  SetForegroundWindow(other_->GetHwnd());

  Track(Around(Shared()));
  const HWND tracker = Tracker();
  EXPECT_TRUE(IsWindowVisible(tracker));
  RECT expected = RectOf(Shared());
  InflateRect(&expected, Util::HV::DPI::Scale(kEdge), Util::HV::DPI::Scale(kEdge));
  EXPECT_EQ(RectOf(tracker), expected);
  EXPECT_TRUE(LiesRightBelow(tracker, Shared()));
  EXPECT_EQ(GetForegroundWindow(), Shared());  // A new window is raised.
  // Comparing with the whole mask demands both bits. A plain test for non-zero would pass with one
  // of them missing.
  EXPECT_EQ(GetWindowLongW(tracker, GWL_EXSTYLE) & (WS_EX_NOACTIVATE | WS_EX_TRANSPARENT),
            WS_EX_NOACTIVATE | WS_EX_TRANSPARENT);

  // Moved and made smaller: the same frame window follows.
  SetWindowPos(Shared(), nullptr, 260, 150, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
  Track(Around(Shared()));
  EXPECT_EQ(Tracker(), tracker);
  expected = RectOf(Shared());
  InflateRect(&expected, Util::HV::DPI::Scale(kEdge), Util::HV::DPI::Scale(kEdge));
  EXPECT_EQ(RectOf(tracker), expected);
  // A rebuilt frame would have reported an action, so the empty list confirms that the window was
  // moved in place.
  EXPECT_THAT(model_->actions.Take(), IsEmpty());

  Track(Around(Shared()).Set(kHidden, true));
  EXPECT_FALSE(IsWindowVisible(tracker));
  // The description carries no word of the maximised state, so the page has to find it out from
  // the window.
  ShowWindow(Shared(), SW_MAXIMIZE);
  Track(Around(Shared()));
  EXPECT_FALSE(IsWindowVisible(tracker));
  // Restored before the topmost check, since a maximised window would keep the frame hidden.
  ShowWindow(Shared(), SW_RESTORE);
  // A frame around a window that stays on top does too.
  SetWindowPos(Shared(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  Track(Around(Shared()).Set(kTopmost, true));
  EXPECT_TRUE(IsWindowVisible(tracker));
  EXPECT_TRUE(GetWindowLongW(tracker, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_TRUE(LiesRightBelow(tracker, Shared()));
}

TEST_F(TrackerPage, IsMadeAnewForALargerRectangleUnlessTheWindowStaysTheSame) {
  CallPage(contract::page::kShareTracker, kUpdateRect, Describe({10, 10, 110, 90}));
  const HWND first = Tracker();
  EXPECT_EQ(RectOf(first), (RECT{10, 10, 110, 90}));

  // 280 by 180 is larger than the current 100 by 80 and would call for a new window, but
  // kNewWindow set to false keeps the old one.
  CallPage(contract::page::kShareTracker, kUpdateRect,
           Describe({20, 20, 300, 200}).Set(kNewWindow, false));
  EXPECT_EQ(Tracker(), first);
  EXPECT_EQ(RectOf(first), (RECT{20, 20, 300, 200}));
  EXPECT_THAT(model_->actions.Take(), IsEmpty());

  // The same growth without the flag, from 280 by 180 to 400 by 300, destroys the first window and
  // reports exactly one rebuild.
  CallPage(contract::page::kShareTracker, kUpdateRect, Describe({0, 0, 400, 300}));
  const HWND second = Tracker();
  EXPECT_FALSE(IsWindow(first));
  EXPECT_EQ(RectOf(second), (RECT{0, 0, 400, 300}));
  EXPECT_THAT(model_->actions.Take(), ElementsAre(Sent(Action::kWindowRebuilt)));

  // The new window still answers the model.
  Track(Around(Shared()));
  EXPECT_TRUE(IsWindowVisible(Tracker()));
  EXPECT_TRUE(LiesRightBelow(Tracker(), Shared()));
}

TEST_F(TrackerPage, PausingChangesTheLookAndResumingRaisesTheWindow) {
  Track(Around(Shared()));
  EXPECT_THAT(PictureOfFrame(), EndsWith(L"share_tracker_play.png.gft"));
  model_->Publish(Property::kPaused, true);
  EXPECT_THAT(PictureOfFrame(), EndsWith(L"share_tracker_pause.png.gft"));

  // Minimised while paused, so that resuming has something to undo.
  ShowWindow(Shared(), SW_MINIMIZE);
  model_->Publish(Property::kPaused, false);
  user_.RunUntilIdle();
  EXPECT_THAT(PictureOfFrame(), EndsWith(L"share_tracker_play.png.gft"));
  EXPECT_FALSE(IsIconic(Shared()));
  EXPECT_EQ(GetForegroundWindow(), Shared());
}

// The description is complete and its window is new, which would otherwise both show the frame and
// raise the window. The recovery flag alone holds back both.
TEST_F(TrackerPage, ARecoveringPauseNeitherRaisesNorShows) {
  SetForegroundWindow(other_->GetHwnd());
  Track(Around(Shared()).Set(kNeedRecoverPause, true));
  EXPECT_FALSE(IsWindowVisible(Tracker()));
  EXPECT_EQ(GetForegroundWindow(), other_->GetHwnd());

  // Without a window there is nothing to sit under.
  Track(Describe({0, 0, 50, 50}));
  // The expected value depends on the system that runs the test, in line with the HidesFrame rows
  // that track no window. The comparison with FALSE turns the BOOL into a bool, so that the two
  // sides can be compared.
  EXPECT_EQ(IsWindowVisible(Tracker()) != FALSE, !util::app::IsWindowsVistaOr7());
}

TEST_F(TrackerPage, BringsBackAHiddenSharedWindowOnRequest) {
  Track(Around(Shared()));
  ShowWindow(Shared(), SW_HIDE);
  // The command carries no arguments, so the page has to act on the window from the last tracked
  // description.
  CallPage(contract::page::kShareTracker, kEnsureWindowVisible);
  EXPECT_TRUE(IsWindowVisible(Shared()));
}

TEST_F(TrackerPage, OpensOnceAndLeavesNothingWhenClosed) {
  // The page is already open from the constructor, so this second show must not take a second
  // model.
  CallPage(contract::page::kShareTracker, contract::command::kShow);
  EXPECT_EQ(runtime_.Models(kModelId).size(), 1u);

  Track(Around(Shared()));
  CallPage(contract::page::kShareTracker, contract::command::kClose);
  EXPECT_FALSE(Tracker());
  EXPECT_TRUE(model_->released());
  // Commands without a frame do nothing.
  CallPage(contract::page::kShareTracker, kUpdateRect, Describe({0, 0, 10, 10}));
  EXPECT_FALSE(Tracker());

  // Opening again after a close takes a fresh model instead of the released one, hence the count
  // of two.
  CallPage(contract::page::kShareTracker, contract::command::kShow);
  EXPECT_EQ(runtime_.Models(kModelId).size(), 2u);
  EXPECT_TRUE(Tracker());
}

}  // namespace

namespace {

// A document in the gallery's language.
std::string DocumentSkin() {
  const auto text = [](const char* english, const char* chinese) {
    return std::string(test::InRunLanguage(english, chinese));
  };
  // The texts are pasted into attribute values as they are, so a double quote inside one of them
  // would end its attribute early and spoil the markup.
  return R"(<window size="560 360" x="160" y="100" layout="column">
        <row style="title-bar"><text style="window-title" text=")" +
         text("Quarterly plan.txt", "季度计划.txt") + R"("/><system-buttons/></row>
        <column padding="24" gap="10">
          <text style="heading" text=")" +
         text("Plans for the next quarter", "下季度计划") + R"("/>
          <text style="paragraph" width="fill" text=")" +
         text(
             "We move the release to the first week of April, so that the new sign-in pages "
             "can ship with it. Support needs two more weeks to prepare.",
             "发布推迟到四月第一周，好让新的登录页面一同上线。客服还需要两周准备。") +
         R"("/>
          <text style="paragraph" width="fill" text=")" +
         text(
             "Open questions: who owns the migration of the old meeting rooms, and when do we "
             "tell the customers?",
             "待定问题：旧会议室的迁移由谁负责？何时通知客户？") +
         R"("/>
        </column>
      </window>)";
}

class TrackerGallery : public TrackerPage {
 protected:
  // Built after the base fixture, so the page is already open when this window appears.
  test::TestWindow document_{DocumentSkin()};
};

TEST_F(TrackerGallery, AroundASharedWindow) {
  // The fixture's two plain windows are hidden to keep them out of the pictures.
  ShowWindow(other_->GetHwnd(), SW_HIDE);
  ShowWindow(Shared(), SW_HIDE);
  Track(Around(document_->GetHwnd()));
  user_.Shoot("share_tracker");
  model_->Publish(Property::kPaused, true);
  user_.Shoot("share_tracker_paused");
}

}  // namespace
