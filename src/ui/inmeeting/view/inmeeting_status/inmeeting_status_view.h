#pragma once

#include "contract/status_bar.h"
#include "ui/inmeeting/view/inmeeting_status/inmeeting_status_base_view.h"

class MeetingInfoTips;
class NetworkQualityTips;

// The full status bar: time, meeting information, network quality and shared sound, with the tip
// cards and the layout buttons as child views. It reports the pointer, and its model decides when a
// bubble opens and closes.
class InMeetingStatusView : public InMeetingStatusBaseView {
 public:
  InMeetingStatusView();
  ~InMeetingStatusView() override;

  bool ShouldShowQualityTips() const { return quality_tips_wanted_; }

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDispose() override;

  template <typename View>
  std::shared_ptr<View> ActivateChild(contract::ModelId model_id);

  void ReportHoverOver(IHVButton* icon, Action action);
  void SendHover(Action action, bool hovered, bool from_icon);

  void OnTimeChanged(const Variant& time);
  void OnTimeTipChanged(const Variant& tip);
  void OnSharedAudioChanged(const Variant& audio);
  void OnMessage(const Variant& message);

  void OnNetworkChanged(const Variant& network);
  void OnNetworkDetailsChanged(const Variant& details);
  void OpenNetworkBubble(const Variant& details);
  void UpdateNetworkIcon();

  void OnInfoBubbleChanged(const Variant& bubble);
  void ShowInfoBubble();

  hv::Ref<IHVButton> info_icon_;
  hv::Ref<IHVButton> network_icon_;
  ViewHolder<MeetingInfoTips> info_bubble_;
  ViewHolder<NetworkQualityTips> network_bubble_;
  int network_state_ = 0;
  bool quality_tips_wanted_ = false;

  ViewHolder<AppView> no_video_view_;
  ViewHolder<AppView> switch_layout_view_;
  ViewHolder<AppView> tips_view_;
};
