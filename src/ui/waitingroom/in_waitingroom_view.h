#pragma once

#include "contract/waiting_room.h"
#include "uikit/view/view_of.h"

// What the meeting window shows in place of the meeting while the user waits to be let in. Its host
// frame, a part of that window's skin, is also its root frame.
class InWaitingRoomView : public ViewOf<contract::waiting_room::Contract> {
 public:
  InWaitingRoomView();
  ~InWaitingRoomView() override;

  // With `hides_start_time`, the model can no longer show it.
  void ShowWaitingRoom(bool hides_start_time);
  void HideWaitingRoom();

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;

  void OnCaptionsChanged(const Variant& captions);
  void OnSwitchesChanged(const Variant& switches);
  void OnLayoutChanged(const Variant& layout);
  void OnMeetingChanged(const Variant& meeting);
  void OnClose();

  void SetStartTimeShown(bool shown);

  hv::Ref<IHVCheckButton> camera_switch_;
  hv::Ref<IHVCheckButton> audio_switch_;
  bool start_time_locked_ = false;
};
