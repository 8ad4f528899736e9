#pragma once

#include "contract/audio_select.h"
#include "uikit/view/view_of.h"

// The tab that tells how to dial in: the user picks the area he calls from, and the model answers
// with its number. The meeting code and the user's id are keyed in on the phone.
class AudioConcentPstnInView : public ViewOf<contract::dial_in::Contract> {
 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void SubscribeProperties(Model* model) override;
  void OnActivate() override;

  void OnDataChanged(const Variant& data);
  void OnAreaSelected();
};
