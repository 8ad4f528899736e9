#pragma once

#include "contract/mic_button.h"
#include "uikit/mic/mic_button_face.h"
#include "uikit/view/view_of.h"

// Drives "MyMicButton" of its host frame. It has no frame of its own, and the clicks are the host's
// business.
class FloatMicButtonView : public ViewOf<contract::mic_button::Contract> {
 public:
  // Shows or hides the button, by contract::mic_button::kVisible.
  void SetFloatView(const Variant& properties);

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void SubscribeProperties(Model* model) override;
  void OnStateEntered(State state, const Variant& data) override;

  void OnToolTip(const Variant& text);

  MicButtonFace face_;
};
