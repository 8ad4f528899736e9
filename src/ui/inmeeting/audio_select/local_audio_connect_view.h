#pragma once

#include "contract/audio_select.h"
#include "uikit/view/view_of.h"

// The tab that joins the meeting's audio through the computer: a main button whose caption and
// colour the model gives, a check box under it, a description and a recommendation.
class LocalAudioConnectView : public ViewOf<contract::computer_audio::Contract> {
 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;
  void OnActivate() override;
  void OnStateEntered(State state, const Variant& data) override;

  void OnButtonDataChanged(const Variant& button);
  void OnSettingButtonToggled(IZRData* event);
  // An empty text centres the main button, for good.
  void SetNoteText(std::wstring_view name, const Variant& text);

  hv::Ref<IHVButton> main_button_;
  hv::Ref<IHVCheckButton> setting_check_;
};
