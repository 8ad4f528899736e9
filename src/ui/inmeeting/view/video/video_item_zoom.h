#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "basalt/handles.h"
#include "ui/inmeeting/view/video/render_area_calculator.h"
#include "ui/inmeeting/view/video/zoom_drag_tracker.h"
#include "uikit/element/message_listener_helper.h"

// Zooms the shared screen in a big tile to the scale that it is given, and lets the user drag it.
class VideoItemZoom : public std::enable_shared_from_this<VideoItemZoom> {
 public:
  // As for VideoRender::UpdateRenderArea.
  using RenderAreaCallback =
      std::function<void(const D2D_RECT_F& destination, const D2D_RECT_F& source)>;
  using DisplayAreaCallback = std::function<void(const DisplayArea& area)>;

  VideoItemZoom();

  void Attach(IHVFrame* video_frame, IHVFrame* parent);
  void DetachFrame();

  void SetRenderAreaCallback(RenderAreaCallback callback) { on_render_area_ = std::move(callback); }
  void SetDisplayAreaCallback(DisplayAreaCallback callback) {
    on_display_area_ = std::move(callback);
  }
  void SetCursorPath(std::wstring path) { cursor_path_ = std::move(path); }

  // Whether the picture can be dragged.
  void SetEnabled(bool enabled);
  void SetScale(float scale);
  void SetSourceSize(SIZE size);

 private:
  void OnWindowMessage(hv::Message& message);
  void OnPress(bool pressed);
  void OnDrag(POINT by);
  void Update();

  hv::Ref<IHVFrame> frame_;
  hv::Ref<IHVFrame> parent_;
  bool enabled_ = true;
  RenderAreaCalculator calculator_;
  ZoomDragTracker tracker_;
  RenderAreaCallback on_render_area_;
  DisplayAreaCallback on_display_area_;
  std::wstring cursor_path_;
  basalt::UniqueIcon cursor_;
  CHVMessageListenerHelper<VideoItemZoom> messages_{this};
};
