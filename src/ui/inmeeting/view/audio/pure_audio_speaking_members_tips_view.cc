/*
 * Drives elements that the host already has: BuildFrame looks the frame up, kVisible shows or
 * hides it, and kText writes into its label. Both handlers use frame_, so BuildFrame has to run
 * before them.
 */
#include "ui/inmeeting/view/audio/pure_audio_speaking_members_tips_view.h"

#include "contract/audio_layout.h"

using namespace contract::audio_speakers;

void PureAudioSpeakingMembersTipsView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kText, &PureAudioSpeakingMembersTipsView::OnTextChanged);
  Subscribe(model, Property::kVisible,
            [this](const Variant& visible) { frame_->SetHidden(!visible.AsBool()); });
}

hv::Ref<IHVFrame> PureAudioSpeakingMembersTipsView::BuildFrame(IHVFrame* host,
                                                               const Variant& /*params*/) {
  frame_ = FindChildFrame(host, L"SpeakingMembersFrame");
  return nullptr;
}

void PureAudioSpeakingMembersTipsView::OnTextChanged(const Variant& text) {
  const hv::Ref<IHVStatic> label = FindChildStatic(frame_, L"SpeakingMembersStatic");
  // The title "Speaking: " and the names "Ann, Bo" give "Speaking: Ann, Bo", while the tooltip has
  // the names alone.
  label->SetText(text.GetWStr(kTitle) + text.GetWStr(kNames));
  label->SetToolTip(text.GetWStr(kNames));
}
