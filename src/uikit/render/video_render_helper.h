#pragma once

#include <cstdint>
#include <memory>

#include "uikit/render/video_render.h"

// A window's video render, made when it is first needed. The window's view holds the helper as a
// member, hands the render to its children, and calls DestroyRender when it goes.
class VideoRenderHelper {
 public:
  // `key_type` is a constant of render_key.h. One of the wrong sort gives render_key::kNone.
  static RenderKey GetRenderKey(int key_type);
  static RenderKey GetRenderKey(int key_type, uint32_t index);

  VideoRenderHelper() = default;
  VideoRenderHelper(const VideoRenderHelper&) = delete;
  VideoRenderHelper& operator=(const VideoRenderHelper&) = delete;
  ~VideoRenderHelper();

  // A render that could not attach is kept all the same, and draws nothing.
  bool CreateRender(IHVWin* window);
  // For the window in which `element` lies; null when there is none.
  std::shared_ptr<VideoRender> CreateRenderWhenNeeded(IHVFrame* element);
  // Views that still hold the render keep it alive, detached.
  void DestroyRender();

 private:
  std::shared_ptr<VideoRender> video_render_;
};
