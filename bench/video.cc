/*
 * Times one frame of a stage of 25 videos as the product's renderer draws it, against a floor that
 * does the same job with bare Direct2D and GDI calls. Both draw into the same window and take
 * their pictures by the same stream names, so they differ in the way of drawing and not in the
 * content. BareFrame paints, copies, reads back and blits by hand; RenderedFrame attaches the
 * renderer to the stage and moves a manual clock on by one tick. All of it runs on the main
 * thread.
 */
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

// Tiles fill the stage row by row: tile 7 is in column 2 of row 1, so its rectangle starts at 512,
// 144 and ends at 768, 288.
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

// The window of 1280 x 720 holds exactly five tiles of 256 across and five of 144 down, as
// TileRect assumes.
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
class BareFrame {
 public:
  explicit BareFrame(HWND window) : dc_(window) {
    Check(D2D1CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, __uuidof(ID2D1Factory), nullptr,
                            factory_.ReceiveVoid()),
          "make a factory");
    const D2D1_RENDER_TARGET_PROPERTIES properties = {.pixelFormat = kFormat};
    Check(factory_->CreateDCRenderTarget(&properties, target_.Receive()), "make a target");
    const RECT stage = hv::MakeRect({}, kStage);
    Check(target_->BindDC(dc_.Get(), &stage), "bind the window");

    Check(
        target_->CreateCompatibleRenderTarget(D2D1::SizeF(kStage.cx, kStage.cy), tiles_.Receive()),
        "make the tiles' target");
    // This bitmap is the target's own surface, so pictures copied into it are in the target
    // without a drawing pass.
    tiles_->GetBitmap(pixels_of_tiles_.Receive());
    // A bitmap that the CPU can read is made through a device context, which the older target
    // interface does not offer.
    ATL::CComPtr<ID2D1DeviceContext> context;
    Check(target_->QueryInterface(__uuidof(ID2D1DeviceContext), context.ReceiveVoid()),
          "find the device context");
    // Direct2D accepts CPU_READ only together with CANNOT_DRAW, so this bitmap can be copied to
    // and mapped but not drawn.
    const D2D1_BITMAP_PROPERTIES1 readable_properties = {
        .pixelFormat = kFormat,
        .bitmapOptions = D2D1_BITMAP_OPTIONS_CPU_READ | D2D1_BITMAP_OPTIONS_CANNOT_DRAW};
    Check(context->CreateBitmap({kStage.cx, kStage.cy}, nullptr, 0, &readable_properties,
                                readable_.Receive()),
          "make a readable bitmap");
    for (int tile = 0; tile < kTiles; ++tile)
      pictures_.push_back(demo::Picture::ForStream(StreamOf(tile)));
  }

  double Time() {
    return TimeMs([&] { Draw(); });
  }

 private:
  static constexpr SIZE kStage = {kSide * kTile.cx, kSide* kTile.cy};

  void Draw() {
    for (int tile = 0; tile < kTiles; ++tile) {
      // One canvas serves all the tiles, since each picture is copied out before the next is
      // painted over it.
      pictures_[tile]->Paint(canvas_, pictures_[tile]->FrameAt(basalt::NowMs()));
      const RECT place = TileRect(tile);
      const D2D1_RECT_U into = {static_cast<UINT32>(place.left), static_cast<UINT32>(place.top),
                                static_cast<UINT32>(place.right),
                                static_cast<UINT32>(place.bottom)};
      Check(pixels_of_tiles_->CopyFromMemory(&into, canvas_.pixels().data,
                                             kTile.cx * sizeof(xvisor::Pixel)),
            "copy a picture");
    }
    // Pixels in the target cannot be mapped directly, so the whole stage goes through the readable
    // bitmap, once for all tiles.
    Check(readable_->CopyFromBitmap(nullptr, pixels_of_tiles_, nullptr), "read the tiles");
    D2D1_MAPPED_RECT mapped = {};
    Check(readable_->Map(D2D1_MAP_OPTIONS_READ, &mapped), "map the tiles");
    // Mapped rows may be padded, so the width comes from the pitch at 4 bytes a pixel: a pitch of
    // 5,376 gives 1,344, of which 1,280 are shown. The negative height says that the top row comes
    // first.
    const BITMAPINFOHEADER header = {.biSize = sizeof(header),
                                     .biWidth = static_cast<LONG>(mapped.pitch / 4),
                                     .biHeight = -kStage.cy,
                                     .biPlanes = 1,
                                     .biBitCount = 32,
                                     .biCompression = BI_RGB};
    // The result is the number of rows copied, so 720 means that the whole stage arrived.
    const int copied =
        SetDIBitsToDevice(dc_.Get(), 0, 0, kStage.cx, kStage.cy, 0, 0, 0, kStage.cy, mapped.bits,
                          reinterpret_cast<const BITMAPINFO*>(&header), DIB_RGB_COLORS);
    Check(copied == kStage.cy ? S_OK : E_FAIL, "copy to the window");
    readable_->Unmap();
  }

  // Declared first and so released last, after the target that is bound to it.
  const basalt::WindowDC dc_;
  ATL::CComPtr<ID2D1Factory> factory_;
  ATL::CComPtr<ID2D1DCRenderTarget> target_;
  ATL::CComPtr<ID2D1BitmapRenderTarget> tiles_;
  ATL::CComPtr<ID2D1Bitmap> pixels_of_tiles_;
  ATL::CComPtr<ID2D1Bitmap1> readable_;
  std::vector<std::unique_ptr<demo::Picture>> pictures_;
  xvisor::Canvas canvas_{kTile.cx, kTile.cy};
};

// On one thread and with the clock stopped, a tick of the render draws every key before it returns.
class RenderedFrame {
 public:
  explicit RenderedFrame(const hv::Ref<IHVFrame>& stage)
      : render_(std::make_shared<VideoRenderImpl>(
            RenderConfig{.thread_mode = RenderConfig::ThreadMode::kMainThread},
            RenderDraw::EndDraw)) {
    render_->AttachWindow(stage->GetWindow());
    // The root's first child is the flow, whose children are the tiles in the order ShowStage
    // wrote them.
    const auto tiles = stage->GetChildren().front()->GetChildren();
    for (int tile = 0; tile < kTiles; ++tile) {
      // Time refreshes by these same keys, so the two loops must number the tiles alike.
      const RenderKey key = render_key::kGrid + tile;
      render_->AttachRenderTarget(tiles[tile]->FindChild(L"video"), key,
                                  VideoRender::ScaleType::kFill, 0);
      render_->AddOverlappedFrame(key, tiles[tile]->FindChild(L"plate"), /*opacity=*/1,
                                  /*rotation=*/0);
      render_->BindD2DView(key, std::to_string(key), StreamOf(tile));
    }
  }
  ~RenderedFrame() { render_->DettachWindow(); }
  RenderedFrame(const RenderedFrame&) = delete;
  RenderedFrame& operator=(const RenderedFrame&) = delete;

  double Time() {
    constexpr int kTickMs = 20;
    constexpr int kSettleMs = 200;
    // Runs what is already due before the measurement. Then each tile is asked to refresh, and the
    // timed tick of 20 ms has all 25 to draw.
    clock_.Advance(kSettleMs);
    for (int tile = 0; tile < kTiles; ++tile) render_->Refresh(render_key::kGrid + tile);
    return TimeMs([&] { clock_.Advance(kTickMs); });
  }

 private:
  // Declared before the renderer, so that it is in place when the renderer is made and outlives
  // this reference to it.
  basalt::ManualClock clock_;
  const std::shared_ptr<VideoRenderImpl> render_;
};

}  // namespace

void MeasureVideo() {
  OnMainThread([] {
    const hv::Ref<IHVFrame> stage = ShowStage();
    {
      BareFrame bare(stage->GetHwnd());
      RenderedFrame rendered(stage);
      ReportInTurn("video", kFrames, [&] { return rendered.Time(); }, [&] { return bare.Time(); });
    }
    stage->FinalDestroy();
  });
}

}  // namespace bench
