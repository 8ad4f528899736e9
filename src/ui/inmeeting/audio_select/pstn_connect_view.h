#pragma once

#include <memory>

#include "contract/audio_select.h"
#include "ui/inmeeting/pstn/pstn_country_search_view.h"
#include "uikit/view/view_of.h"

// The tab in which the meeting calls the user's phone. Before the call it shows the country code
// and the number, with a call button that works only for a number with a valid code; during and
// after the call, the number, what the call is doing and the buttons for it. The model decides
// everything about the call, and says which of its states it is in.
class PstnConnectView : public ViewOf<contract::call_me::Contract> {
 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;
  void OnActivate() override;
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;
  void OnStateEntered(State state, const Variant& data) override;

  // The number that the user types in: the normal one unless the skin hides it.
  hv::Ref<IHVFrame> ActivePhoneFrame() const;
  hv::Ref<IHVEdit> ActivePhoneEdit() const;

  void OnPhonePrefill(const Variant& prefill);
  void OnPhoneNumberChanged();
  void OnPhoneEditFocusChanged(IZRData* event);
  void OnPhoneEditKey(IZRData* event);
  void OnTabFrameMessage(hv::Message& message);
  void SendPhoneAction(Action action);

  void ShowPreCall(bool pre_call);
  void ShowCallingLayout(const Variant& data);
  void ShowResult(const Variant& data, bool connected);
  void ShowNumberError(IHVFrame* frame, const Variant& data);
  void SetLineError(IHVFrame* frame, bool error);
  void UpdateCallButtons(const Variant& data);
  void UpdateStateTexts(const Variant& data);
  void UpdateCallButtonEnabled();

  hv::Ref<IHVFrame> pre_call_frame_;
  hv::Ref<IHVFrame> calling_frame_;
  hv::Ref<IHVFrame> meeting_room_number_frame_;
  hv::Ref<IHVFrame> normal_number_frame_;
  hv::Ref<IHVFrame> waiting_animation_;
  hv::Ref<IHVFrame> calling_animation_;
  hv::Ref<IHVButton> call_button_;
  hv::Ref<IHVButton> cancel_button_;
  hv::Ref<IHVButton> back_button_;
  hv::Ref<IHVButton> recall_button_;
  hv::Ref<IHVImage> result_icon_;
  hv::Ref<IHVEdit> normal_number_edit_;
  hv::Ref<IHVEdit> meeting_room_number_edit_;
  ViewHolder<PstnCountrySearchView> country_code_;
};
