#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "support/gui/test_window.h"
#include "support/runtime/recording_runtime.h"
#include "uikit/render/video_render_impl.h"

namespace test {

// A window with a render of its own.
class VideoStage {
 public:
  VideoStage(std::string_view skin, const RenderConfig& config = {},
             RenderDraw::EndDrawFunction end_draw = RenderDraw::EndDraw);
  ~VideoStage();

  // Attaches the element and binds it to the stream.
  void Show(std::wstring_view name, RenderKey key, const std::string& stream_id,
            VideoRender::ScaleType mode = VideoRender::ScaleType::kFit);

  // From the screen. Points count from the element's corner, in device pixels.
  xvisor::TexturePtr Capture(std::wstring_view name) const;
  xvisor::Color ColorAt(std::wstring_view name, POINT point) const;
  // In the element's middle.
  xvisor::Color ColorOf(std::wstring_view name) const;

  TestWindow window;
  std::shared_ptr<VideoRender> render;
};

// A media engine whose frames are plain colours, and come when the test says so.
class PlainEngine {
 public:
  PlainEngine();

  void SendFrame(RenderKey key, xvisor::Color color);

  RecordingAppRuntime runtime;
  RecordingChannel& channel;

 private:
  std::map<std::string, ATL::CComPtr<ID2D1RenderTarget>> targets_;
  std::map<std::string, xvisor::Color> colors_;
};

}  // namespace test
