#pragma once

#include "ui/inmeeting/view/video/multi_watermark_view.h"
#include "ui/inmeeting/view/video/watermark_view_item.h"

// The big tile's watermark, single or tiled, in the two frames that its layout has for them.
class TileWatermark {
 public:
  explicit TileWatermark(IHVFrame* layout);
  TileWatermark(const TileWatermark&) = delete;
  TileWatermark& operator=(const TileWatermark&) = delete;
  ~TileWatermark();

  // From the member info of contract/video_item.h.
  void Update(const framework::Variant& info);

  // Empty when the layout has none.
  const hv::Ref<IHVFrame>& tiled_frame() const { return tiled_frame_; }

 private:
  void ShowSingle(const std::string& text);
  void ShowTiled(const std::string& text);

  const hv::Ref<IHVFrame> single_frame_;
  const hv::Ref<IHVFrame> tiled_frame_;
  ATL::CComPtr<CZRWatermarkViewItem> single_;
  ViewHolder<MultiWatermarkView> tiled_;
};
