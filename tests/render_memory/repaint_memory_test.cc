#include <gtest/gtest.h>
#include <psapi.h>

#include <vector>

#include "support/gui/test_window.h"
#include "uikit/render/render_draw.h"
#include "uikit/render/render_key.h"
#include "uikit/render/target_size.h"
#include "xvisor/canvas.h"

namespace {

constexpr SIZE kVideo = {160, 90};
constexpr uint32_t kBackground = 0x2080C0;

size_t WorkingSetBytes() {
  PROCESS_MEMORY_COUNTERS counters = {.cb = sizeof(counters)};
  K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
  return counters.WorkingSetSize;
}

// In a process of its own: under Wine the first pass of Direct2D over any pixels costs the
// graphics stack beneath it 64 MB that stay for as long as the device does, and a repaint of
// video, which is a copy of its last frame, needs no pass.
TEST(VideoRepaint, CopiesTheFrameWithoutAPassOfDirect2D) {
  const test::TestWindow window(R"(<window size="320 200"/>)");
  const RenderConfig config{.thread_mode = RenderConfig::ThreadMode::kMainThread};
  RenderDraw draw(config, RenderDraw::EndDraw);
  ASSERT_TRUE(draw.AttachWindow(window.get()));
  const RenderKey key = render_key::kGrid;
  const auto target = draw.GetVideoRenderTarget(key, kVideo, kDefaultTargetLevel).target;
  ASSERT_TRUE(target);
  ASSERT_EQ(draw.DrawOnVideoTarget(*target, kVideo, kBackground, [] {}), S_OK);
  ATL::CComPtr<ID2D1Bitmap> frame;
  target->GetBitmap(frame.Receive());
  // Reading pixels back has a buffer of its own, which every way to the window needs.
  xvisor::Canvas piece(100, 50);
  ASSERT_EQ(draw.DrawCanvasToDC(key, piece.Handle(), hv::MakeRect({}, piece.size()), {}), S_OK);
  const size_t before = WorkingSetBytes();

  // A repaint of the frame's lower right part, as HV asks for one: it begins inside the video.
  const D2D1_RECT_F video = {-40, -30, -40.0f + kVideo.cx, -30.0f + kVideo.cy};
  const D2D1_RECT_F whole = {0, 0, static_cast<float>(kVideo.cx), static_cast<float>(kVideo.cy)};
  for (int repaint = 0; repaint < 10; ++repaint) {
    ASSERT_EQ(draw.DrawCanvasToDC(key, piece.Handle(), hv::MakeRect({}, piece.size()),
                                  {draw_primitive::Bitmap{frame, video, whole}}),
              S_OK);
  }
  GdiFlush();

  constexpr size_t kAllowed = 16 << 20;
  EXPECT_LT(WorkingSetBytes(), before + kAllowed);
  const xvisor::Pixels pixels = piece.pixels();
  for (const POINT at : {POINT{0, 0}, POINT{99, 49}, POINT{50, 25}}) {
    EXPECT_EQ(pixels.Row(at.y)[at.x] & 0xFFFFFF, kBackground) << at.x << "," << at.y;
  }
  draw.DettachWindow();
}

// Tiles side by side reach the window together, read back from the device once. Under Wine a
// bitmap that the processor maps for that costs the graphics stack 64 MB for the device's life.
TEST(VideoFrames, AreReadBackWithoutABitmapThatTheProcessorMaps) {
  const test::TestWindow window(R"(<window size="320 200"/>)");
  RenderDraw draw(RenderConfig{}, RenderDraw::EndDraw);
  ASSERT_TRUE(draw.AttachWindow(window.get()));
  // Each video has a band of white across its top, so that a picture upside down shows.
  constexpr uint32_t kColours[] = {0x2080C0, 0xC04010};
  constexpr LONG kBand = 20;
  const D2D1_RECT_F band = {0, 0, static_cast<float>(kVideo.cx), kBand};
  const D2D1_RECT_F whole = {0, 0, static_cast<float>(kVideo.cx), static_cast<float>(kVideo.cy)};
  std::vector<RenderDraw::WindowPiece> pieces;
  for (int i = 0; i < 2; ++i) {
    const RenderKey key = render_key::kGrid + i;
    const auto target = draw.GetVideoRenderTarget(key, kVideo, kDefaultTargetLevel).target;
    ASSERT_TRUE(target);
    ASSERT_EQ(draw.DrawOnVideoTarget(
                  *target, kVideo, kColours[i],
                  [&] { RunDrawList({draw_primitive::Fill{band, {1, 1, 1, 1}}}, *target); }),
              S_OK);
    ATL::CComPtr<ID2D1Bitmap> frame;
    target->GetBitmap(frame.Receive());
    const RECT place = hv::MakeRect({i * kVideo.cx, 10}, kVideo);
    // Where the list is what a repaint draws, the pixels that reached the window are kept.
    pieces.push_back({.key = key,
                      .rect = place,
                      .list = {draw_primitive::Bitmap{frame, ToRectF(place), whole}},
                      .repainted_steps = 1});
  }
  // What the first pass of Direct2D costs, whichever way it goes to the window.
  xvisor::Canvas piece(100, 50);
  ASSERT_EQ(draw.DrawCanvasToDC(pieces[0].key, piece.Handle(), hv::MakeRect({}, piece.size()), {}),
            S_OK);
  const size_t before = WorkingSetBytes();

  for (int frame = 0; frame < 10; ++frame) {
    ASSERT_EQ(draw.DrawCompatibleToDC(window.get()->GetHwnd(), pieces), S_OK);
  }
  GdiFlush();

  constexpr size_t kAllowed = 16 << 20;
  EXPECT_LT(WorkingSetBytes(), before + kAllowed);
  for (int i = 0; i < 2; ++i) {
    const RECT& place = pieces[i].rect;
    xvisor::Canvas shown(kVideo.cx, kVideo.cy);
    ASSERT_TRUE(draw.CopyPresented(pieces[i].key, place, place, shown)) << i;
    const xvisor::Pixels pixels = shown.pixels();
    const auto at = [&](POINT point) { return pixels.Row(point.y)[point.x] & 0xFFFFFF; };
    EXPECT_EQ(at({kVideo.cx - 1, 0}), 0xFFFFFFu) << i;
    EXPECT_EQ(at({0, kBand - 1}), 0xFFFFFFu) << i;
    EXPECT_EQ(at({0, kBand}), kColours[i]) << i;
    EXPECT_EQ(at({kVideo.cx - 1, kVideo.cy - 1}), kColours[i]) << i;
  }
  draw.DettachWindow();
}

}  // namespace

// A frame's pieces are put together in the bitmap that is read back, so that the window's worth
// of video that a frame may span takes no further bitmap of that size on the device.
TEST(VideoFrames, ArePutTogetherInTheBitmapThatIsRead) {
  constexpr SIZE kWindow = {1600, 900};
  const test::TestWindow window(R"(<window size="1600 900"/>)");
  RenderDraw draw(RenderConfig{}, RenderDraw::EndDraw);
  ASSERT_TRUE(draw.AttachWindow(window.get()));
  const D2D1_RECT_F whole = {0, 0, static_cast<float>(kVideo.cx), static_cast<float>(kVideo.cy)};
  // Two videos in opposite corners, and a stroke drawn over each, which is not a plain copy.
  const auto pieces_at = [&](const std::vector<POINT>& places) {
    std::vector<RenderDraw::WindowPiece> pieces;
    for (size_t i = 0; i < places.size(); ++i) {
      const RenderKey key = render_key::kGrid + static_cast<RenderKey>(i);
      const auto target = draw.GetVideoRenderTarget(key, kVideo, kDefaultTargetLevel).target;
      EXPECT_TRUE(target);
      if (!target) return pieces;
      EXPECT_EQ(draw.DrawOnVideoTarget(*target, kVideo, 0x2080C0, [] {}), S_OK);
      ATL::CComPtr<ID2D1Bitmap> frame;
      target->GetBitmap(frame.Receive());
      const RECT place = hv::MakeRect(places[i], kVideo);
      pieces.push_back({.key = key,
                        .rect = place,
                        .list = {draw_primitive::Bitmap{frame, ToRectF(place), whole},
                                 draw_primitive::Stroke{ToRectF(place), {1, 1, 1, 1}, 4}},
                        .repainted_steps = 2});
    }
    return pieces;
  };
  // What the first frames cost, whatever their size.
  const auto close = pieces_at({{0, 0}, {kVideo.cx, kVideo.cy}});
  for (int frame = 0; frame < 3; ++frame) {
    ASSERT_EQ(draw.DrawCompatibleToDC(window.get()->GetHwnd(), close), S_OK);
  }
  GdiFlush();
  const size_t before = WorkingSetBytes();

  const auto apart = pieces_at({{0, 0}, {kWindow.cx - kVideo.cx, kWindow.cy - kVideo.cy}});
  for (int frame = 0; frame < 10; ++frame) {
    ASSERT_EQ(draw.DrawCompatibleToDC(window.get()->GetHwnd(), apart), S_OK);
  }
  GdiFlush();

  // The bitmap that is read, GDI's copy of it and the canvas that the window is shown from.
  const double bitmaps = static_cast<double>(WorkingSetBytes() - before) /
                         (size_t{kWindow.cx} * kWindow.cy * sizeof(xvisor::Pixel));
  EXPECT_LT(bitmaps, 3.25);
  for (const RenderDraw::WindowPiece& piece : apart) {
    xvisor::Canvas shown(kVideo.cx, kVideo.cy);
    ASSERT_TRUE(draw.CopyPresented(piece.key, piece.rect, piece.rect, shown)) << piece.key;
    const xvisor::Pixels pixels = shown.pixels();
    EXPECT_EQ(pixels.Row(0)[0] & 0xFFFFFF, 0xFFFFFFu) << piece.key;
    EXPECT_EQ(pixels.Row(kVideo.cy / 2)[kVideo.cx / 2] & 0xFFFFFF, 0x2080C0u) << piece.key;
  }
  draw.DettachWindow();
}
