#pragma once

#include "contract/live.h"
#include "ui/inmeeting/view/live/live_preview_picker.h"
#include "ui/inmeeting/view/live/live_push_targets.h"
#include "uikit/view/view_of.h"

// The window in which the host sets up and runs a live stream: its title, the layout and members
// that it shows, the agreement, the meeting's own viewing link and the host's own push targets,
// and the buttons that start and stop it. It owns no data: the model says what shows.
class MeetingLiveView : public ViewOf<contract::live::Contract> {
 public:
  MeetingLiveView();
  ~MeetingLiveView() override;

  // Shows the window, centred over the meeting.
  void Show();

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;
  void OnActivate() override;
  void OnDeactivate() override;

  void OnUiUpdate(const Variant& texts);
  void OnStartStyle(const Variant& style);
  void OnStartLoading(const Variant& loading);
  void OnShowCustomConfig(const Variant& shown);
  void OnDefaultLiveUpdate(const Variant& target);
  void OnCustomLiveEnable(const Variant& available);
  void CopyLiveLink();
  void UpdateOwnTargetEnabled();

  hv::Ref<IHVStandardWin> window_;
  // What the window's frame adds to the height of its body.
  int frame_height_ = 0;
  bool start_loading_ = false;
  LivePreviewPicker picker_;
  LivePushTargets targets_;
};
