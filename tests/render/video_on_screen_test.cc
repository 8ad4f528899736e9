// The render's work as it reaches the screen, with and without the worker.
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>

#include "support/gui/driver.h"
#include "support/time_limit.h"
#include "video_stage.h"

namespace {

using contract::media_engine::Code;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using xvisor::Color;
using ThreadMode = RenderConfig::ThreadMode;

constexpr RenderKey kKey = render_key::kGrid;
constexpr RenderKey kOtherKey = kKey + 1;
// The same colour as the window's background in the skins, so reading it where a video belongs
// means that no video is shown there.
constexpr Color kStage = 0xFF202020;
constexpr Color kWhite = 0xFFFFFFFF;
constexpr Color kRed = 0xFFFF0000;
constexpr Color kGreen = 0xFF00FF00;
constexpr Color kBlue = 0xFF0000FF;
constexpr Color kBlack = 0xFF000000;

// The plate and the mark lie over the video, which spans 20 to 220 both ways. Between the video
// and the other frame a strip from x = 220 to 240 stays bare. The attributes are put into the
// window's opening tag as they are.
std::string Skin(std::string_view window_attributes = {}) {
  return R"(<window size="440 240" background="#202020" )" + std::string(window_attributes) + R"(>
      <frame name="mark" x="160" y="30" size="40 20" background="#FFFFFF"/>
      <frame name="video" x="20" y="20" size="200 200"/>
      <frame name="other" x="240" y="20" size="180 200"/>
      <frame name="plate" x="30" y="180" size="80 30" background="#FFFFFF">
        <frame name="badge" size="10"/>
      </frame>
    </window>)";
}

class VideoOnScreen : public testing::TestWithParam<ThreadMode> {
 protected:
  RenderConfig Config() const { return {.thread_mode = GetParam()}; }

  // Does not end the test on a failure, only records it together with the colour that was found.
  // The default argument is evaluated at the call, so the driver is told of the test's own line.
  void WaitForColor(const test::VideoStage& stage, std::wstring_view name, Color color,
                    test::Driver::Where where = test::Driver::Where::current()) {
    if (!user_.WaitUntil([&] { return stage.ColorOf(name) == color; }, where)) {
      ADD_FAILURE() << std::hex << "It is " << stage.ColorOf(name) << ", not " << color;
    }
  }

  // The colour has to differ from the one on the screen. Otherwise the wait is over at once,
  // before the new frame has been drawn, and the checks after it look at the old one.
  void Play(test::VideoStage& stage, Color color,
            test::Driver::Where where = test::Driver::Where::current()) {
    engine_.SendFrame(kKey, color);
    WaitForColor(stage, L"video", color, where);
  }

  // Leaves the video red with the plate as its overlay, so the next Play of a test has to use
  // another colour.
  void Start(test::VideoStage& stage) {
    stage.Show(L"video", kKey, "stream");
    stage.render->AddOverlappedFrame(kKey, stage.window.Find(L"plate"));
    Play(stage, kRed);
  }

  // Long enough for every mark to have been served.
  void LetTicksPass() { user_.Advance(1000); }

  test::PlainEngine engine_;
  test::Driver user_;
};

TEST_P(VideoOnScreen, NeitherVideoNorOverlayFlickers) {
  test::VideoStage stage(Skin(), Config());
  Start(stage);

  // The sets gather what is seen at each poll and not only at the end, so a single moment of
  // background or of a bare plate would show up in them.
  std::set<Color> video;
  std::set<Color> plate;
  for (int frame = 0; frame < 40; ++frame) {
    const Color color = frame % 2 ? kRed : kGreen;
    engine_.SendFrame(kKey, color);
    // Repaints of the plate and of the window are mixed in at different paces, so they meet frames
    // in changing combinations. At frames 0 and 21 both come together.
    if (frame % 3 == 0) stage.window.Find(L"plate")->Invalidate();
    if (frame % 7 == 0) stage.window->Invalidate();
    user_.WaitUntil([&] {
      plate.insert(stage.ColorOf(L"plate"));
      return *video.insert(stage.ColorOf(L"video")).first == color;
    });
  }
  EXPECT_THAT(video, Each(AnyOf(kRed, kGreen)));
  EXPECT_THAT(plate, ElementsAre(kWhite));
  EXPECT_EQ(stage.ColorOf(L"other"), kStage);
}

TEST_P(VideoOnScreen, FramesOfOneTickGoToTheirOwnPlaces) {
  test::VideoStage stage(Skin(), Config());
  Start(stage);
  stage.Show(L"other", kOtherKey, "other stream");
  // The second pair swaps roles between the places, so a frame that lands in its neighbour's
  // place, or is left from the turn before, has the wrong colour.
  for (const auto& [color, other_color] : {std::pair(kGreen, kBlue), std::pair(kBlue, kGreen)}) {
    engine_.SendFrame(kKey, color);
    engine_.SendFrame(kOtherKey, other_color);
    WaitForColor(stage, L"video", color);
    WaitForColor(stage, L"other", other_color);
    EXPECT_EQ(stage.ColorOf(L"plate"), kWhite);
    // The point is relative to the video, so x = 210 is 230 in the window, within the bare strip.
    EXPECT_EQ(stage.ColorAt(L"video", {210, 100}), kStage);  // Between the two.
  }
}

// The part within the window is shown, and the tile does not keep the others from theirs.
TEST_P(VideoOnScreen, TileThatReachesOutOfTheWindowIsShown) {
  // The tile starts 60 to the left of the window, so only 140 of its 200 columns can be seen.
  test::VideoStage stage(R"(<window size="440 240" background="#202020">
      <frame name="video" x="-60" y="20" size="200 200"/>
      <frame name="other" x="240" y="20" size="180 200"/></window>)",
                         Config());
  stage.Show(L"video", kKey, "stream");
  stage.Show(L"other", kOtherKey, "other stream");
  engine_.SendFrame(kKey, kGreen);
  engine_.SendFrame(kOtherKey, kBlue);
  WaitForColor(stage, L"video", kGreen);
  WaitForColor(stage, L"other", kBlue);
}

TEST_P(VideoOnScreen, OverlayFollowsItsElement) {
  test::VideoStage stage(Skin(), Config());
  Start(stage);
  const auto plate = stage.window.Find(L"plate");

  // The badge is a child of the plate. Only the plate was added as an overlay, and its children
  // have to come along with it.
  stage.window.Find(L"badge")->SetBackground(hv::MakeColorDrawing(kBlue));
  Play(stage, kGreen);
  EXPECT_EQ(stage.ColorOf(L"badge"), kBlue);

  plate->SetHidden(true);
  Play(stage, kRed);
  EXPECT_EQ(stage.ColorOf(L"plate"), kRed);

  plate->SetRect({100, 40, 140, 60});
  plate->SetHidden(false);
  Play(stage, kGreen);
  EXPECT_EQ(stage.ColorOf(L"plate"), kWhite);
  // The middle of the plate's old place: it spanned 10 to 90 by 160 to 190 relative to the video,
  // and the video has to show there again.
  EXPECT_EQ(stage.ColorAt(L"video", {50, 175}), kGreen);

  // The plate is still visible as an element. Once it is no overlay any more, the video covers it.
  stage.render->ClearOverlapped(kKey);
  Play(stage, kRed);
  EXPECT_EQ(stage.ColorOf(L"plate"), kRed);
}

TEST_P(VideoOnScreen, EffectsLookTheSameWhenDrawnAndWhenRepainted) {
  test::VideoStage stage(Skin(), Config());
  Start(stage);
  stage.render->AddOverlappedFrame(kKey, stage.window.Find(L"mark"), 0.25f, /*rotation=*/90);
  stage.render->UpdateSelectionState(kKey, true);
  Play(stage, kBlack);

  const auto expect_effects = [&] {
    // The mark is 40 x 20. Turned by 90 degrees about its middle it covers x 10 to 30 and y -10 to
    // 30, so {20, 26} lies in the turned shape alone. White at an opacity of 0.25 over black gives
    // 255 * 0.25, about 64.
    EXPECT_NEAR(stage.ColorAt(L"mark", {20, 26}) & 0xFF, 64, 2);  // Only the turned mark is here,
    EXPECT_EQ(stage.ColorAt(L"mark", {3, 10}), kBlack);           // and only the upright one here.
    // The left edge of the video, where the selection set above draws its border.
    EXPECT_EQ(stage.ColorAt(L"video", {0, 100}), 0xFF3940EE);
    EXPECT_EQ(stage.ColorOf(L"plate"), kWhite);
  };
  expect_effects();
  // The checks before saw a fresh frame. These see a repaint, first of the mark's area and then of
  // the whole video, which must rebuild the effects alike.
  for (const wchar_t* name : {L"mark", L"video"}) {
    stage.window.Find(name)->Invalidate();
    user_.Capture("video");
    expect_effects();
  }
}

TEST_P(VideoOnScreen, StoppedVideoLeavesNothingBehind) {
  test::VideoStage stage(Skin(), Config());
  for (int round = 0; round < 10; ++round) {
    // Later rounds only bind the key again, as the overlay and the element are still set up. The
    // cast gives both branches the type void.
    round == 0 ? Start(stage) : void(stage.render->BindD2DView(kKey, std::to_string(kKey), "s"));
    engine_.SendFrame(kKey, kGreen);
    basalt::AdvanceClock(200);  // The frame is on its way.

    // Clear and unbind come while the frame may still be under way. The repaint then shows whether
    // that frame arrived late and left its pixels.
    stage.render->Clear(kKey);
    stage.render->UnbindD2DView(kKey);
    stage.window.Find(L"video")->Invalidate();
    user_.Capture("video");
    // Ends the test at the first bad round, as the rounds after it would build on a wrong picture.
    ASSERT_EQ(stage.ColorOf(L"video"), kStage);
  }
}

TEST_P(VideoOnScreen, MovedVideoLeavesNothingBehind) {
  test::VideoStage stage(Skin(), Config());
  Start(stage);
  engine_.SendFrame(kKey, kGreen);
  basalt::AdvanceClock(200);
  stage.window.Find(L"video")->SetPosition({120, 20});
  user_.Capture("video");

  EXPECT_EQ(stage.ColorOf(L"video"), kGreen);
  // With the video now at x = 120 this is x = 70 in the window, inside the place that the video
  // has left.
  EXPECT_EQ(stage.ColorAt(L"video", {-50, 50}), kStage);
}

TEST_P(VideoOnScreen, ComesBackAfterCoveringAndMinimising) {
  test::VideoStage stage(Skin(), Config());
  Start(stage);
  {
    const test::TestWindow cover(R"(<window size="500 300" background="#0000FF" topmost="true"/>)");
    // The cover is larger than the stage. Its blue is read at the video's place, so ColorOf sees
    // the screen and not just the stage's own picture.
    WaitForColor(stage, L"video", kBlue);
    // This frame must not show through the cover, and yet it must appear once the cover is gone,
    // with no further frame sent.
    engine_.SendFrame(kKey, kGreen);
    LetTicksPass();
    user_.Capture(cover.get());
    EXPECT_EQ(stage.ColorOf(L"video"), kBlue);
  }
  WaitForColor(stage, L"video", kGreen);

  stage.window->Show(SW_MINIMIZE);
  user_.WaitUntil([&] { return IsIconic(stage.window->GetHwnd()); });
  stage.window->Show(SW_RESTORE);
  // No frame was sent since the window was minimised, so the green has to come from what the
  // render kept.
  WaitForColor(stage, L"video", kGreen);
  EXPECT_EQ(stage.ColorOf(L"plate"), kWhite);
  Play(stage, kRed);
}

TEST_P(VideoOnScreen, WhatNobodySeesIsNotDrawn) {
  test::VideoStage stage(Skin(), Config());
  Start(stage);
  const auto expect_no_draw = [&] {
    // Settles the draws of earlier frames first, or they would be counted as draws of the frame
    // below.
    user_.RunUntilIdle();
    const int before = engine_.channel.Count(Code::kDraw);
    engine_.SendFrame(kKey, kBlue);
    LetTicksPass();
    EXPECT_EQ(engine_.channel.Count(Code::kDraw), before);
  };

  for (const int command : {SW_HIDE, SW_MINIMIZE}) {
    stage.window->Show(command);
    expect_no_draw();
    stage.window->Show(SW_RESTORE);
    // Each colour differs from the one shown before the window went away and from the blue frame
    // sent meanwhile, so the wait proves that drawing has started again.
    Play(stage, command == SW_HIDE ? kGreen : kRed);
  }
  // The window itself is visible now, and only the element is hidden. That alone has to stop the
  // draws and give the place back to the background.
  stage.window.Find(L"video")->SetHidden(true);
  expect_no_draw();
  WaitForColor(stage, L"video", kStage);
}

TEST_P(VideoOnScreen, LayeredWindowShowsOpaqueVideoAndThenRests) {
  test::VideoStage stage(Skin(R"(shadow="12")"), Config());
  // Makes sure that the shadow really led to a layered window, as the test would otherwise check
  // the ordinary path a second time.
  ASSERT_TRUE(GetWindowLongW(stage.window->GetHwnd(), GWL_EXSTYLE) & WS_EX_LAYERED);
  Start(stage);
  // Black is the telling colour: with per-pixel alpha, a black pixel whose alpha is 0 is wholly
  // see-through.
  Play(stage, kBlack);
  EXPECT_EQ(stage.ColorOf(L"plate"), kWhite);

  LetTicksPass();
  const int draws = engine_.channel.Count(Code::kDraw);
  // With no new frame, three more seconds of clock time must not bring a single draw.
  for (int i = 0; i < 3; ++i) LetTicksPass();
  EXPECT_EQ(engine_.channel.Count(Code::kDraw), draws);
}

TEST_P(VideoOnScreen, ZoomDrawsIntoItsDestination) {
  test::VideoStage stage(Skin(), Config());
  Start(stage);
  stage.render->UpdateBackgroundColor(kKey, 0x0000FF);
  stage.render->SetZoomEffectiveness(kKey, true);
  stage.render->UpdateOriginalStreamSize(kKey, 100, 60);
  // The first rectangle is in window coordinates. Less the video's origin of 20, it starts at 50,
  // so {52, 52} lies within it and {48, 48} shows the background colour.
  stage.render->UpdateRenderArea(kKey, {70, 70, 170, 170}, {0, 20, 60, 80});
  Play(stage, kGreen);

  // The first pass looks at the drawn frame, the second at the repaint that the first one asked
  // for.
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(stage.ColorAt(L"video", {52, 52}), kGreen);
    EXPECT_EQ(stage.ColorAt(L"video", {48, 48}), kBlue);
    stage.window->Invalidate();
    user_.Capture("video");
  }
}

TEST_P(VideoOnScreen, SurvivesLosingTheDeviceAtEveryStep) {
  // Atomic, since drawings may end on the worker while the test arms the count. Starting from 0 it
  // goes to -1 and below, so no loss is reported until a positive number is set.
  std::atomic<int> ends_until_loss = 0;
  test::VideoStage stage(Skin(), Config(), [&](ID2D1RenderTarget& target) {
    // The drawing is really ended before its result is replaced, so the target is not left in the
    // middle of a drawing.
    const HRESULT result = RenderDraw::EndDraw(target);
    return --ends_until_loss == 0 ? static_cast<HRESULT>(D2DERR_RECREATE_TARGET) : result;
  });
  Start(stage);
  // Gives the render a second key that has a target but no stream, for the count of replacements
  // at the end.
  stage.render->AttachRenderTarget(stage.window.Find(L"other"), kOtherKey, {}, 0);

  // A frame ends two drawings, the video and the window; with an effect, which keeps a repaint
  // from copying the last pixels, it ends three: the video, the composition and the window. A
  // repaint ends one.
  const struct {
    // Which EndDraw reports the loss: with 3, the count goes to 2, to 1 and then to 0 at the
    // third.
    int ends;
    bool repaint;
    bool effect;
  } kLosses[] = {{1, false, false}, {2, false, false}, {1, false, true},
                 {2, false, true},  {3, false, true},  {1, true, true}};
  for (const auto& loss : kLosses) {
    if (loss.effect) {
      // Clears first, so that the overlays do not pile up over the four rows that have the effect.
      stage.render->ClearOverlapped(kKey);
      stage.render->AddOverlappedFrame(kKey, stage.window.Find(L"plate"));
      stage.render->AddOverlappedFrame(kKey, stage.window.Find(L"mark"), 0.5f);
    }
    // Drawings still due have to end before the count is armed, or they would use it up. Take
    // empties the record, so that replacements are counted from 0.
    LetTicksPass();
    user_.Capture("video");
    engine_.channel.Take();
    ends_until_loss = loss.ends;
    loss.repaint ? stage.window->Invalidate() : engine_.SendFrame(kKey, kBlue);
    user_.WaitUntil([&] { return engine_.channel.Count(Code::kReplaceTarget) > 0; });

    Play(stage, kGreen);
    Play(stage, kRed);
    EXPECT_EQ(stage.ColorOf(L"plate"), kWhite);
    EXPECT_EQ(engine_.channel.Count(Code::kReplaceTarget), 1);  // Not for the key that is unbound.
  }
}

// The worker may take long over a tick's frames. A repaint meanwhile uses the pixels that the
// window shows, and the frame that the worker is drawing, whose plate is outdated, follows anew.
TEST_P(VideoOnScreen, RepaintNeedNotWaitForTheWorker) {
  if (GetParam() != ThreadMode::kWorker) GTEST_SKIP() << "Without the worker nothing is held.";
  const DWORD main_thread = GetCurrentThreadId();
  // These are declared before the stage because its hook refers to them, and so they outlive the
  // worker's last call.
  std::mutex mutex;
  std::condition_variable changed;
  bool holding = false;
  bool held = false;
  bool released = false;
  test::VideoStage stage(Skin(), Config(), [&](ID2D1RenderTarget& target) {
    const HRESULT result = RenderDraw::EndDraw(target);
    // Drawings of the main thread pass freely. Holding them would block the very repaint that is
    // being tested.
    if (GetCurrentThreadId() == main_thread) return result;
    std::unique_lock lock(mutex);
    if (holding && !released) {
      held = true;
      changed.notify_all();
      // Not to hang the tests should the repaint wait after all.
      changed.wait_for(lock, std::chrono::seconds(10), [&] { return released; });
      // Reached after a timeout as well, so a repaint that did wait is told by this flag at the
      // check below.
      held = false;
    }
    return result;
  });
  Start(stage);

  {
    const std::scoped_lock lock(mutex);
    // Set only after Start, whose own frames have to get through the worker.
    holding = true;
  }
  engine_.SendFrame(kKey, kGreen);
  ASSERT_TRUE(user_.WaitUntil([&] {
    const std::scoped_lock lock(mutex);
    return held;
  }));
  stage.window.Find(L"badge")->SetBackground(hv::MakeColorDrawing(kBlue));
  user_.RunUntilIdle();
  {
    const std::scoped_lock lock(mutex);
    // The main thread has finished its work while the worker is still inside EndDraw, so the
    // repaint got by without it.
    EXPECT_TRUE(held) << "The repaint waited for the worker.";
    released = true;
    changed.notify_all();
  }
  // The frame comes all the same, with the plate as it is now.
  WaitForColor(stage, L"video", kGreen);
  EXPECT_EQ(stage.ColorOf(L"badge"), kBlue);
  // Beside the badge, which takes up only the plate's corner of 10 x 10.
  EXPECT_EQ(stage.ColorAt(L"plate", {60, 5}), kWhite);
}

TEST_P(VideoOnScreen, ReportOfALostDeviceMayOutliveTheRender) {
  std::atomic<int> ends = 0;
  test::VideoStage stage(Skin(), Config(), [&](ID2D1RenderTarget& target) {
    const HRESULT result = RenderDraw::EndDraw(target);
    // The first frame ends the video's drawing and then the window's, and the second of these
    // reports the loss.
    return ++ends == 2 ? static_cast<HRESULT>(D2DERR_RECREATE_TARGET) : result;
  });
  stage.Show(L"video", kKey, "stream");
  user_.RunUntilIdle();
  engine_.SendFrame(kKey, kRed);
  basalt::AdvanceClock(20);
  while (ends < 2) SwitchToThread();

  const int replacements = engine_.channel.Count(Code::kReplaceTarget);
  // The render goes after the loss was reported but before posted calls are run. A report still in
  // the queue then finds no render and must not ask the engine for a new target.
  stage.render.reset();
  basalt::RunPostedCalls();
  EXPECT_EQ(engine_.channel.Count(Code::kReplaceTarget), replacements);
}

TEST_P(VideoOnScreen, SwitchedOffRenderAsksForFramesButShowsNone) {
  RenderConfig config = Config();
  config.render_off_level = 1;
  test::VideoStage stage(Skin(), config);
  stage.Show(L"video", kKey, "stream");
  engine_.SendFrame(kKey, kRed);
  user_.WaitUntil([&] { return engine_.channel.Count(Code::kDraw) > 0; });
  // The repaint makes sure that the background is not just a picture from before the frame.
  stage.window->Invalidate();
  user_.Capture("video");
  EXPECT_EQ(stage.ColorOf(L"video"), kStage);
}

TEST_P(VideoOnScreen, DebugFrameMarksTheVideo) {
  RenderConfig config = Config();
  config.use_debug_frame = true;
  config.log_level = 3;
  test::VideoStage stage(Skin(), config);
  stage.Show(L"video", kKey, "stream");
  engine_.SendFrame(kKey, kGreen);
  // Play would not do here, as it waits for ColorOf to turn green, and the debug frame prevents
  // that.
  user_.WaitUntil([&] { return stage.ColorAt(L"video", {50, 50}) == kGreen; });

  EXPECT_NE(stage.ColorOf(L"video"), kGreen);
  // Pure green has no red, so a red part of 128, half of 255, comes from the debug frame blended
  // over the video.
  EXPECT_NEAR(stage.ColorAt(L"video", {2, 50}) >> 16 & 0xFF, 128, 2);
}

INSTANTIATE_TEST_SUITE_P(, VideoOnScreen,
                         testing::Values(ThreadMode::kMainThread, ThreadMode::kWorker),
                         [](const auto& mode) {
                           // GoogleTest wants these names unique and made of letters, digits or
                           // underscores, and they end the name of each test.
                           return mode.param == ThreadMode::kWorker ? "Worker" : "MainThread";
                         });

// The parameter says whether the render is detached, and whether it is released, before the window
// closes.
class ClosingWithQueuedFrames : public testing::TestWithParam<int> {};

TEST_P(ClosingWithQueuedFrames, IsSafe) {
  const basalt::ManualClock clock;
  test::PlainEngine engine;
  for (int round = 0; round < 25; ++round) {
    // Renewed in each round, so that the limit holds for one round and not for all 25 together.
    test::SetTimeLimit(test::kDefaultTimeLimit);  // Each round starts a Direct2D device.
    test::VideoStage stage(Skin());
    stage.Show(L"video", kKey, "first");
    stage.Show(L"other", kOtherKey, "second");
    stage.render->AddOverlappedFrame(kKey, stage.window.Find(L"plate"));
    // Empties the record, so that the draws and unbinds below belong to this round's frames and
    // closing.
    engine.channel.Take();
    engine.SendFrame(kKey, kRed);
    engine.SendFrame(kOtherKey, kGreen);
    basalt::AdvanceClock(500);
    ASSERT_GE(engine.channel.Count(Code::kDraw), 2);

    const int order = GetParam();
    // Bit 1 detaches and bit 2 releases: 0 does neither, and 3 detaches first and then releases.
    // In the cases 0 and 1 the render is still there when the window closes.
    if (order & 1) stage.render->DettachWindow();
    if (order & 2) stage.render.reset();
    stage.window->Close(0);
    // Whichever way it ends, each of the two streams has to be unbound, and none of them twice.
    ASSERT_EQ(engine.channel.Count(Code::kUnbind), 2);
  }
}

// The end of the range is left out, so the values are 0 to 3, the four combinations of the two
// bits.
INSTANTIATE_TEST_SUITE_P(, ClosingWithQueuedFrames, testing::Range(0, 4));

}  // namespace
