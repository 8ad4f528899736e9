#include "ui/inmeeting/view/video/video_item_zoom.h"

#include "hv/images.h"
#include "hv/window.h"

VideoItemZoom::VideoItemZoom()
    : tracker_(std::bind_front(&VideoItemZoom::OnPress, this),
               std::bind_front(&VideoItemZoom::OnDrag, this)) {}

void VideoItemZoom::Attach(IHVFrame* video_frame, IHVFrame* parent) {
  frame_ = video_frame;
  parent_ = parent;
  if (!frame_) return;

  messages_.AddMessageHandler(frame_, hv::MessageId::kSizeChanged, &VideoItemZoom::Update);
  // On their way down, because the layout keeps the pointer's moves from bubbling any higher.
  messages_.AddPreListener(frame_->GetWindow(), &VideoItemZoom::OnWindowMessage);
  RegisterTouchWindow(frame_->GetHwnd(), 0);
}

void VideoItemZoom::DetachFrame() {
  tracker_.EndDrag();
  messages_.Clear();
  frame_.Reset();
  parent_.Reset();
}

void VideoItemZoom::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) tracker_.EndDrag();
}

void VideoItemZoom::SetScale(float scale) {
  calculator_.SetScale(scale);
  Update();
}

void VideoItemZoom::SetSourceSize(SIZE size) {
  calculator_.SetSourceSize(size);
  Update();
}

void VideoItemZoom::OnWindowMessage(hv::Message& message) {
  const bool concerns_pointer =
      hv::IsPointerMessage(message.id) || message.id == hv::MessageId::kCaptureLost;
  if (enabled_ && concerns_pointer) tracker_.Handle(message, frame_->GetScreenRect());
}

void VideoItemZoom::OnPress(bool pressed) {
  if (pressed && calculator_.CanPan()) {
    if (!cursor_) cursor_ = Util::HV::LoadCursorEx(cursor_path_);
    if (cursor_) SetCursor(cursor_.Get());
  } else if (cursor_) {
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    cursor_.Reset();
  }
}

void VideoItemZoom::OnDrag(POINT by) {
  calculator_.Pan(by);
  Update();
}

void VideoItemZoom::Update() {
  if (!frame_) return;
  const auto alive = weak_from_this().lock();
  DisplayArea area;
  {
    const CDPIScaleIgnoreHelper device_pixels;
    calculator_.SetFrame(frame_->GetRectInWindow());
    area = calculator_.ComputeDisplayArea(parent_->GetRect());
  }
  if (on_render_area_) on_render_area_(calculator_.destination(), calculator_.source());
  if (on_display_area_) on_display_area_(area);
}
