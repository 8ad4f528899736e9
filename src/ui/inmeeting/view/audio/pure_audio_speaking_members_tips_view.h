#pragma once

#include "contract/audio_layout.h"
#include "uikit/view/app_view.h"
#include "uikit/view/view_of.h"

// Names who is speaking, in the "SpeakingMembersFrame" of its host.
class PureAudioSpeakingMembersTipsView : public ViewOf<contract::audio_speakers::Contract> {
 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnDeactivate() override { frame_->SetHidden(true); }

  void OnTextChanged(const Variant& text);

  // Borrowed, and so not the root frame: the window needs it for its next audio-only layout.
  hv::Ref<IHVFrame> frame_;
};
