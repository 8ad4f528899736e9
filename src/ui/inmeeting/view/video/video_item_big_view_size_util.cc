/*
 * Computes where a big tile's picture lies within its frame and reports it to the delegate. The
 * size of the stream comes from the media engine, and that of the frame from window and frame
 * messages; either one leads to UpdateLayout. A zoom delivers areas of its own, and from the first
 * one on the fitted area is no longer written to the result. The scale compares the current width
 * with that of the first picture shown.
 */
#include "ui/inmeeting/view/video/video_item_big_view_size_util.h"

#include <algorithm>

#include "contract/channels.h"
#include "contract/media_engine.h"
#include "contract/video_item.h"
#include "framework/app_sdk.h"
#include "hv/window.h"

namespace {

namespace media_engine = contract::media_engine;
using framework::Variant;

// An upright picture always takes the full height, even when it is then too wide.
DisplayArea FitPicture(SIZE picture, const RECT& frame) {
  // A 1600x900 picture in a 1000x1000 frame becomes 1000 x 562.5 with 218.75 above it. A 900x1600
  // picture in a 400x800 frame becomes 450x800 and starts at -25, so both sides are cut.
  const double frame_width = hv::Width(frame);
  const double frame_height = hv::Height(frame);
  double width = frame_width;
  double height = picture.cx > picture.cy ? width * picture.cy / picture.cx : frame_height;
  // A wide picture that would be too high is fitted by its height instead. The test of cy avoids a
  // division by zero.
  if (height >= frame_height && picture.cy > 0) {
    height = frame_height;
    width = height * picture.cx / picture.cy;
  }
  return {static_cast<float>(frame.left + (frame_width - width) / 2),
          static_cast<float>(frame.top + (frame_height - height) / 2),
          static_cast<float>(width),
          static_cast<float>(height),
          static_cast<float>(frame_width),
          static_cast<float>(frame_height)};
}

RECT DeviceRect(const hv::Ref<IHVFrame>& frame) {
  const CDPIScaleIgnoreHelper device_pixels;
  return frame->GetRect();
}

}  // namespace

void VideoItemBigViewSizeUtil::Init(std::string stream_id, IHVFrame* frame) {
  stream_id_ = std::move(stream_id);
  frame_ = frame;
  subscriptions_.Add(orvane::GetAppChannel(contract::Channel::kMediaEngine),
                     contract::media_engine::Event::kStreamSize,
                     std::bind_front(&VideoItemBigViewSizeUtil::OnStreamSize, this));
  const auto update = [this] { UpdateLayout(); };
  messages_.AddMessageHandler(frame_->GetWindow(), hv::MessageId::kWindowMovedOrSized, update);
  messages_.AddMessageHandler(frame_, hv::MessageId::kSizeChanged, update);
}

void VideoItemBigViewSizeUtil::SetVideoItemZoom(VideoItemZoom& zoom) {
  // Holds the object weakly, because the zoom may keep the callback longer than this object lives.
  zoom.SetDisplayAreaCallback([weak = weak_from_this()](const DisplayArea& area) {
    if (const auto self = weak.lock()) self->OnZoomed(area);
  });
}

void VideoItemBigViewSizeUtil::UpdateLayout(bool render_size_changed) {
  if (stream_size_ == SIZE{}) return;
  // The delegate may drop the last reference to this object during the call below.
  const auto alive = weak_from_this().lock();
  const DisplayArea area = FitPicture(stream_size_, DeviceRect(frame_));

  // A frame without size leaves these at zero, so a later pass takes the first real picture.
  if (first_width_ == 0 || first_height_ == 0) {
    first_width_ = reference_width_ = area.width;
    first_height_ = area.height;
  }
  if (render_size_changed) {
    const auto [shorter, longer] = std::minmax(first_width_, first_height_);
    // Compares along the matching edge of the first picture. If that was 800x450 and the stream
    // turns upright, the reference becomes 450.
    reference_width_ = stream_size_.cx > stream_size_.cy ? longer : shorter;
  }
  UpdateScale(area.width);

  // After a zoom the delegate gets the last zoomed area again, not the fitted one.
  if (!zoomed_) WriteResult(area);
  if (delegate_) delegate_->OnRealSizeChanged(result_);
}

void VideoItemBigViewSizeUtil::OnStreamSize(const Variant& event) {
  if (event.GetStr(media_engine::kStreamId) != stream_id_) return;
  const auto alive = weak_from_this().lock();
  // The engine has the two names the other way round.
  stream_size_ = {event.GetInt32(media_engine::kRenderHeight),
                  event.GetInt32(media_engine::kRenderWidth)};
  UpdateLayout(/*render_size_changed=*/true);
  // Tested again, because the call before may have cleared the delegate.
  if (delegate_) delegate_->OnRenderSizeChanged(stream_size_);
}

void VideoItemBigViewSizeUtil::OnZoomed(const DisplayArea& area) {
  zoomed_ = true;
  UpdateScale(area.width);
  WriteResult(area);
  if (delegate_) delegate_->OnRealSizeChanged(result_);
}

void VideoItemBigViewSizeUtil::UpdateScale(double display_width) {
  // Until there is a first picture the scale keeps its value of 1, and nothing is divided by zero.
  if (reference_width_ != 0) scale_ = display_width / reference_width_;
}

void VideoItemBigViewSizeUtil::WriteResult(const DisplayArea& area) {
  using namespace contract::video_item::display;
  result_ = Variant::Object({{kWidgetWidth, area.parent_width},
                             {kWidgetHeight, area.parent_height},
                             {kLeft, area.x},
                             {kTop, area.y},
                             {kWidth, area.width},
                             {kHeight, area.height},
                             {kActualScale, 1.0},
                             {kScale, scale_}});
}
