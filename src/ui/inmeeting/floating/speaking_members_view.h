#pragma once

#include <memory>

#include "contract/floating.h"
#include "uikit/view/app_view.h"
#include "uikit/view/view_of.h"

class FloatMicButtonView;

// The floating window's line of who is speaking, with the user's microphone and a way back to the
// meeting. It also tells its model when the meeting window is minimised, restored, activated or
// left for another program.
class SpeakingMembersView : public ViewOf<contract::speaking_members::Contract> {
 public:
  SpeakingMembersView();
  ~SpeakingMembersView() override;

  // From the floating window: a bool says whether its switch bar shows, a number which of its
  // modes it is in.
  void OnFloatWndStateChange(const Variant& state);

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnDispose() override;

  void OnSpeakersChanged(const Variant& speakers);
  void OnReturnChanged(const Variant& state);
  void OnMicUiChange(const Variant& state);
  bool IsBelowVideo() const;
  void UpdateTextLimit();
  void UpdateBackground();
  void OnInMeetingWndMessage(hv::Message& message);
  void OnMicButtonMessage(hv::Message& message);
  void OnReturnButtonClick();

  hv::Ref<IHVFrame> speaking_members_frame_;
  hv::Ref<IHVStatic> speaking_text_;
  hv::Ref<IHVFrame> return_frame_;
  hv::Ref<IHVButton> return_button_;
  hv::Ref<IHVButton> mic_button_;
  ViewHolder<FloatMicButtonView> float_mic_button_;
  hv::Ref<IHVFrame> meeting_window_frame_;

  hv::Insets text_margin_;
  bool mic_pressed_ = false;
  POINT mic_press_point_ = {};
  bool mic_visible_ = false;
  bool float_flag_ = false;
  contract::float_speaking::Mode float_mode_ = contract::float_speaking::Mode::kSpeakingMembers;
};
