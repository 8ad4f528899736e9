/*
 * Shows a render's elements in a test window, reads their pixels back from the screen, and answers
 * the render as a media engine that paints plain colours. The engine notes a render target per
 * view id when a bind, replace or unbind request comes; SendFrame stores a colour and announces
 * the frame, and a draw request for that view clears the noted target with it.
 */
#include "video_stage.h"

#include <gtest/gtest.h>

#include <utility>

#include "contract/channels.h"
#include "support/gui/screen.h"

namespace test {

namespace media_engine = contract::media_engine;
using contract::media_engine::Code;
using framework::Variant;

VideoStage::VideoStage(std::string_view skin, const RenderConfig& config,
                       RenderDraw::EndDrawFunction end_draw)
    : window(skin), render(std::make_shared<VideoRenderImpl>(config, std::move(end_draw))) {
  EXPECT_TRUE(render->AttachWindow(window.get()));
}

VideoStage::~VideoStage() {
  // This body runs before the members are destroyed, so the window still exists while the render
  // detaches.
  if (render) render->DettachWindow();
}

void VideoStage::Show(std::wstring_view name, RenderKey key, const std::string& stream_id,
                      VideoRender::ScaleType mode) {
  EXPECT_TRUE(render->AttachRenderTarget(window.Find(name), key, mode, /*background=*/0));
  // The view id is the key in decimal, as in SendFrame: key 7 is view "7" to both.
  EXPECT_TRUE(render->BindD2DView(key, std::to_string(key), stream_id));
}

xvisor::TexturePtr VideoStage::Capture(std::wstring_view name) const {
  return CaptureScreen(window.Find(name)->GetScreenRect());
}

xvisor::Color VideoStage::ColorAt(std::wstring_view name, POINT point) const {
  // An element at (100, 50) and point (3, 4) give screen pixel (103, 54), captured as a 1x1
  // picture.
  const POINT on_screen = hv::OriginOf(window.Find(name)->GetScreenRect()) + point;
  return CaptureScreen(hv::MakeRect(on_screen, {1, 1}))->PixelAt(0, 0);
}

xvisor::Color VideoStage::ColorOf(std::wstring_view name) const {
  const SIZE size = hv::SizeOf(window.Find(name)->GetScreenRect());
  return ColorAt(name, {size.cx / 2, size.cy / 2});
}

PlainEngine::PlainEngine() : channel(runtime.Channel(contract::Channel::kMediaEngine)) {
  for (const Code code : {Code::kBind, Code::kReplaceTarget, Code::kUnbind}) {
    channel.Serve(code, [this](const Variant& request) {
      targets_[request.GetStr(media_engine::kRootViewId)] =
          request.GetPtr<ID2D1BitmapRenderTarget>(media_engine::kRenderTarget);
      return Variant();
    });
  }
  channel.Serve(Code::kDraw, [this](const Variant& request) {
    const std::string view = request.GetStr(media_engine::kRootViewId);
    // A view without a noted target makes at() throw; one without a colour gets a default Color.
    targets_.at(view)->Clear(ToColorF(colors_[view]));
    return Variant();
  });
}

void PlainEngine::SendFrame(RenderKey key, xvisor::Color color) {
  // Stored before the event, since a draw may be requested while Emit runs.
  colors_[std::to_string(key)] = color;
  channel.Emit(contract::media_engine::Event::kFrameReady,
               Variant::Object({{media_engine::kRootViewId, std::to_string(key)}}));
}

}  // namespace test
