#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/channel.h"
#include "framework/variant.h"
#include "ui/inmeeting/view/video/video_item_zoom.h"
#include "uikit/element/message_listener_helper.h"

class VideoItemRealSizeChangeListener {
 public:
  // `size` has the keys of contract::video_item::display.
  virtual void OnRealSizeChanged(const framework::Variant& size) = 0;
  // The stream's own pixels.
  virtual void OnRenderSizeChanged(SIZE stream_size) = 0;

 protected:
  ~VideoItemRealSizeChangeListener() = default;
};

// Works out where a big tile's picture lies, and how large it is against the first one shown. Once
// a zoom has spoken, its word holds.
class VideoItemBigViewSizeUtil : public std::enable_shared_from_this<VideoItemBigViewSizeUtil> {
 public:
  void Init(std::string stream_id, IHVFrame* frame);
  void SetStreamId(std::string stream_id) { stream_id_ = std::move(stream_id); }
  void SetDelegate(VideoItemRealSizeChangeListener* delegate) { delegate_ = delegate; }
  void SetVideoItemZoom(VideoItemZoom& zoom);

  // Does nothing until the stream's size is known.
  void UpdateLayout(bool render_size_changed = false);

 private:
  void OnStreamSize(const framework::Variant& event);
  void OnZoomed(const DisplayArea& area);
  void UpdateScale(double display_width);
  void WriteResult(const DisplayArea& area);

  std::string stream_id_;
  SIZE stream_size_ = {};
  hv::Ref<IHVFrame> frame_;
  VideoItemRealSizeChangeListener* delegate_ = nullptr;

  double first_width_ = 0;
  double first_height_ = 0;
  double reference_width_ = 0;
  double scale_ = 1;
  bool zoomed_ = false;
  framework::Variant result_;

  framework::ChannelSubscriptions subscriptions_;
  CHVMessageListenerHelper<VideoItemBigViewSizeUtil> messages_{this};
};
