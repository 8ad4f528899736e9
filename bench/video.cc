#include <d2d1.h>

#include "basalt/handles.h"
#include "basalt/timer.h"
#include "bench/figures.h"
#include "bench/harness.h"
#include "demo/media/picture/picture.h"
#include "demo/media/stream_id.h"
#include "uikit/element/element_helpers.h"
#include "uikit/render/video_render_impl.h"

namespace bench {
namespace {

constexpr int kSide = 5;
constexpr int kTiles = kSide * kSide;
constexpr SIZE kTile = {256, 144};
constexpr int kFrames = 15;
constexpr D2D1_PIXEL_FORMAT kFormat = {DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED};

RECT TileRect(int tile) {
  return hv::MakeRect({tile % kSide * kTile.cx, tile / kSide * kTile.cy}, kTile);
}

std::string StreamOf(int tile) { return demo::CameraStreamId("member-" + std::to_string(tile)); }

hv::Ref<IHVFrame> ShowStage() {
  std::string xml = R"(<window name="root" size="1280 720" border="none"><flow>)";
  for (int tile = 0; tile < kTiles; ++tile) {
    xml += R"(<frame size="256 144"><frame name="video" size="fill"/>
                <text name="plate" style="stage-plate stage-text" align="bottom-left" text="Member"/>
              </frame>)";
  }
  return ShowSkin(xml + "</flow></window>");
}

// One target, and each picture uploaded and drawn once.
double TimeBareFrame(HWND window) {
  ATL::CComPtr<ID2D1Factory> factory;
  ATL::CComPtr<ID2D1DCRenderTarget> target;
  D2D1CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, __uuidof(ID2D1Factory), nullptr,
                    factory.ReceiveVoid());
  const D2D1_RENDER_TARGET_PROPERTIES properties = {.pixelFormat = kFormat};
  factory->CreateDCRenderTarget(&properties, target.Receive());
  const basalt::WindowDC dc(window);
  const RECT stage = {0, 0, kSide * kTile.cx, kSide * kTile.cy};
  target->BindDC(dc.Get(), &stage);

  std::vector<std::unique_ptr<demo::Picture>> pictures;
  std::vector<ATL::CComPtr<ID2D1Bitmap>> bitmaps(kTiles);
  for (int tile = 0; tile < kTiles; ++tile) {
    pictures.push_back(demo::Picture::ForStream(StreamOf(tile)));
    target->CreateBitmap({kTile.cx, kTile.cy}, nullptr, 0, {kFormat}, bitmaps[tile].Receive());
  }

  xvisor::Canvas canvas(kTile.cx, kTile.cy);
  const auto draw_frame = [&] {
    target->BeginDraw();
    for (int tile = 0; tile < kTiles; ++tile) {
      pictures[tile]->Paint(canvas, pictures[tile]->FrameAt(basalt::NowMs()));
      bitmaps[tile]->CopyFromMemory(nullptr, canvas.pixels().data,
                                    kTile.cx * sizeof(xvisor::Pixel));
      target->DrawBitmap(bitmaps[tile], ToRectF(TileRect(tile)));
    }
    target->EndDraw();
  };
  return MedianOf(kFrames, [&] { return TimeMs(draw_frame); });
}

// On one thread and with the clock stopped, a tick of the render draws every key before it returns.
double TimeRenderedFrame(const hv::Ref<IHVFrame>& stage) {
  constexpr int kTickMs = 20;
  constexpr int kSettleMs = 200;
  basalt::ManualClock clock;
  const auto render = std::make_shared<VideoRenderImpl>(
      RenderConfig{.thread_mode = RenderConfig::ThreadMode::kMainThread}, RenderDraw::EndDraw);
  render->AttachWindow(stage->GetWindow());

  const auto tiles = stage->GetChildren().front()->GetChildren();
  for (int tile = 0; tile < kTiles; ++tile) {
    const RenderKey key = render_key::kGrid + tile;
    render->AttachRenderTarget(tiles[tile]->FindChild(L"video"), key, VideoRender::ScaleType::kFill,
                               0);
    render->AddOverlappedFrame(key, tiles[tile]->FindChild(L"plate"), /*opacity=*/1,
                               /*rotation=*/0);
    render->BindD2DView(key, std::to_string(key), StreamOf(tile));
  }

  const double time = MedianOf(kFrames, [&] {
    clock.Advance(kSettleMs);
    for (int tile = 0; tile < kTiles; ++tile) render->Refresh(render_key::kGrid + tile);
    return TimeMs([&] { clock.Advance(kTickMs); });
  });
  render->DettachWindow();
  return time;
}

}  // namespace

void MeasureVideo() {
  OnMainThread([] {
    const hv::Ref<IHVFrame> stage = ShowStage();
    const double floor = TimeBareFrame(stage->GetHwnd());
    Report("video", TimeRenderedFrame(stage), floor);
    stage->FinalDestroy();
  });
}

}  // namespace bench
