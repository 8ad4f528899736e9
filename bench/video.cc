#include <d2d1_1.h>

#include <cstdio>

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

// A floor that did less than it says would flatter the product.
void Check(HRESULT result, const char* what) {
  if (SUCCEEDED(result)) return;
  std::fprintf(stderr, "The video floor could not %s (0x%08lx).\n", what, result);
  TerminateProcess(GetCurrentProcess(), 1);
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

// The least that any client must do for a frame with these means: each picture is painted and
// copied into a Direct2D target, as the media engine does, and the stage is read back once and
// copied to the window once. Drawing a bitmap would cost a pass of Direct2D over its pixels.
double TimeBareFrame(HWND window) {
  constexpr SIZE kStage = {kSide * kTile.cx, kSide * kTile.cy};
  ATL::CComPtr<ID2D1Factory> factory;
  ATL::CComPtr<ID2D1DCRenderTarget> target;
  Check(D2D1CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, __uuidof(ID2D1Factory), nullptr,
                          factory.ReceiveVoid()),
        "make a factory");
  const D2D1_RENDER_TARGET_PROPERTIES properties = {.pixelFormat = kFormat};
  Check(factory->CreateDCRenderTarget(&properties, target.Receive()), "make a target");
  const basalt::WindowDC dc(window);
  const RECT stage = hv::MakeRect({}, kStage);
  Check(target->BindDC(dc.Get(), &stage), "bind the window");

  ATL::CComPtr<ID2D1BitmapRenderTarget> tiles;
  ATL::CComPtr<ID2D1Bitmap> pixels_of_tiles;
  Check(target->CreateCompatibleRenderTarget(D2D1::SizeF(kStage.cx, kStage.cy), tiles.Receive()),
        "make the tiles' target");
  tiles->GetBitmap(pixels_of_tiles.Receive());
  ATL::CComPtr<ID2D1DeviceContext> context;
  ATL::CComPtr<ID2D1Bitmap1> readable;
  Check(target->QueryInterface(__uuidof(ID2D1DeviceContext), context.ReceiveVoid()),
        "find the device context");
  const D2D1_BITMAP_PROPERTIES1 readable_properties = {
      .pixelFormat = kFormat,
      .bitmapOptions = D2D1_BITMAP_OPTIONS_CPU_READ | D2D1_BITMAP_OPTIONS_CANNOT_DRAW};
  Check(context->CreateBitmap({kStage.cx, kStage.cy}, nullptr, 0, &readable_properties,
                              readable.Receive()),
        "make a readable bitmap");

  std::vector<std::unique_ptr<demo::Picture>> pictures;
  for (int tile = 0; tile < kTiles; ++tile)
    pictures.push_back(demo::Picture::ForStream(StreamOf(tile)));
  xvisor::Canvas canvas(kTile.cx, kTile.cy);
  const auto draw_frame = [&] {
    for (int tile = 0; tile < kTiles; ++tile) {
      pictures[tile]->Paint(canvas, pictures[tile]->FrameAt(basalt::NowMs()));
      const RECT place = TileRect(tile);
      const D2D1_RECT_U into = {static_cast<UINT32>(place.left), static_cast<UINT32>(place.top),
                                static_cast<UINT32>(place.right),
                                static_cast<UINT32>(place.bottom)};
      Check(pixels_of_tiles->CopyFromMemory(&into, canvas.pixels().data,
                                            kTile.cx * sizeof(xvisor::Pixel)),
            "copy a picture");
    }
    Check(readable->CopyFromBitmap(nullptr, pixels_of_tiles, nullptr), "read the tiles");
    D2D1_MAPPED_RECT mapped = {};
    Check(readable->Map(D2D1_MAP_OPTIONS_READ, &mapped), "map the tiles");
    const BITMAPINFOHEADER header = {.biSize = sizeof(header),
                                     .biWidth = static_cast<LONG>(mapped.pitch / 4),
                                     .biHeight = -kStage.cy,
                                     .biPlanes = 1,
                                     .biBitCount = 32,
                                     .biCompression = BI_RGB};
    const int copied =
        SetDIBitsToDevice(dc.Get(), 0, 0, kStage.cx, kStage.cy, 0, 0, 0, kStage.cy, mapped.bits,
                          reinterpret_cast<const BITMAPINFO*>(&header), DIB_RGB_COLORS);
    Check(copied == kStage.cy ? S_OK : E_FAIL, "copy to the window");
    readable->Unmap();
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
