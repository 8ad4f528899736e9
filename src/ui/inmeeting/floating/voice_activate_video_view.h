#pragma once

#include <memory>

#include "contract/floating.h"
#include "ui/inmeeting/view/video/video_item_view.h"
#include "uikit/view/app_view.h"
#include "uikit/view/view_of.h"

// The floating window's video of whoever speaks: one small tile in a 16:9 area as wide as the
// window. The model names the speaker; the tile is made for the first one and then kept.
class VoiceActivateVideoView : public ViewOf<contract::active_speaker::Contract>,
                               private IVideoItemViewDelegate {
 public:
  // `render` is that of the window that the view lies in.
  explicit VoiceActivateVideoView(std::shared_ptr<VideoRender> render);
  ~VoiceActivateVideoView() override;

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnDispose() override;

  void OnActiveSpeakerChanged(const Variant& speaker);
  void EnsureContainer();
  void EnsureTile();
  void LayOut();
  void OnVideoItemEvent(contract::video_item::Type type, const std::string& user_id,
                        const std::string& stream_id) override;

  const std::shared_ptr<VideoRender> video_render_;
  ViewHolder<VideoItemView> video_item_view_;
  hv::Ref<IHVFrame> activate_video_frame_;
  hv::Ref<IHVGrid> video_container_;
  Variant params_;
};
