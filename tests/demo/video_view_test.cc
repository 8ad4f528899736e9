#include "demo/media/video_view.h"

#include <d2d1.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "atl/com_ptr.h"
#include "basalt/timer.h"
#include "demo/media/stream_id.h"
#include "support/process_counts.h"

namespace demo {
namespace {

// A meeting of 25 tiles paints 25 frames of one size, one after the other, and each is copied
// to its target at once: they need one canvas between them, not one each. A tile is smaller than
// a room is painted, so its room is painted at the tile's size and needs no resampled copy.
TEST(VideoViews, OfOneSizeShareACanvasAndPaintTheirRoomsAtTheirSize) {
  constexpr int kSettled = 9;
  constexpr SIZE kTile = {376, 211};  // As in a grid of 25 on a screen of 1920 x 1080.
  ATL::CComPtr<ID2D1Factory> factory;
  ASSERT_HRESULT_SUCCEEDED(D2D1CreateFactory(
      D2D1_FACTORY_TYPE_SINGLE_THREADED, __uuidof(ID2D1Factory), nullptr, factory.ReceiveVoid()));
  const D2D1_RENDER_TARGET_PROPERTIES properties = {
      .pixelFormat = {DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED}};
  ATL::CComPtr<ID2D1DCRenderTarget> device;
  ASSERT_HRESULT_SUCCEEDED(factory->CreateDCRenderTarget(&properties, device.Receive()));
  // One target for all, so that only the views' own memory grows.
  ATL::CComPtr<ID2D1BitmapRenderTarget> target;
  ASSERT_HRESULT_SUCCEEDED(
      device->CreateCompatibleRenderTarget(D2D1::SizeF(kTile.cx, kTile.cy), target.Receive()));
  const basalt::ManualClock clock;
  const VideoView::Settings settings = {.size = kTile,
                                        .scale_type = contract::media_engine::ScaleType::kFill};
  const auto draw = [&](VideoView& view) {
    target->BeginDraw();
    view.Draw();
    return target->EndDraw();
  };
  // The device frees the copies that it was handed only as it flushes, each on a heap of its own
  // and some moments later on a busy machine: the views' memory is what new and malloc gave, read
  // once the device holds nothing more.
  const auto count = [&] {
    target->Flush();
    return test::CountProcess();
  };
  // The first few views also pay for what the process sets up as it first paints.
  std::vector<std::unique_ptr<VideoView>> views;
  test::ProcessCounts before;
  for (int i = 0; i < 25; ++i) {
    if (i == kSettled) before = count();
    views.push_back(std::make_unique<VideoView>(CameraStreamId("member-" + std::to_string(i)),
                                                target, settings));
    ASSERT_HRESULT_SUCCEEDED(draw(*views.back()));
    EXPECT_FALSE(views.back()->HasNewFrame()) << i;
  }
  const test::ProcessCounts after = count();
  // A canvas holds its pixels in a bitmap of GDI.
  EXPECT_LE(after.gdi_objects, before.gdi_objects);
  // Its room, with no copy resampled to be laid on, and what its picture needs besides: a little
  // more than three canvases of the tile's size. A room of its own size and a copy resampled to the
  // tile's took some four.
  const double each =
      static_cast<double>(after.crt_heap_bytes - before.crt_heap_bytes) / (25 - kSettled);
  EXPECT_LT(each / (kTile.cx * kTile.cy * sizeof(xvisor::Pixel)), 3.25);
}

}  // namespace
}  // namespace demo
