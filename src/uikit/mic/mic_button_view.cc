#include "uikit/mic/mic_button_view.h"

using namespace contract::mic_button;

namespace {

void Apply(const MicButtonFit& fit, const MicButtonFace& face) {
  if (fit.size) face.button()->SetSize(*fit.size);
  if (fit.mic_frame_top) face.mic_frame()->SetMargin({.top = *fit.mic_frame_top});
  if (fit.text_offset) face.button()->SetTextOffset(*fit.text_offset);
}

}  // namespace

MicButtonFit FitMainMicButton(float scale) {
  if ((scale >= 1.25f && scale <= 1.75f) || (scale >= 2.25f && scale <= 2.5f)) {
    return {.size = SIZE{56, 53}, .mic_frame_top = 7};
  }
  if (scale == 2 || scale >= 3) return {.size = SIZE{56, 54}, .mic_frame_top = 8};
  return {};
}

MicButtonFit FitTopMicButton(float scale) {
  if (scale == 1.25f || scale == 2 || scale == 3) return {.text_offset = -2};
  if (scale == 2.25f) return {.size = SIZE{78, 53}};
  if (scale == 3.5f) return {.size = SIZE{78, 53}, .mic_frame_top = 5};
  return {};
}

hv::Ref<IHVFrame> MicButtonView::BuildFrame(IHVFrame*, const Variant&) {
  main_ = {FindChildButton(parent_frame(), L"micButton"), MicStyle::kToolbar};
  top_ = {FindChildButton(container_, L"micButtonTop"), MicStyle::kTopToolbar};
  Apply(FitMainMicButton(hv::dpi::GetDPIScale()), main_);
  Apply(FitTopMicButton(hv::dpi::GetDPIScale()), top_);
  return nullptr;
}

void MicButtonView::OnActivate() {
  if (!view_model()) return;
  const framework::ModelState current = view_model()->GetCurrentState();
  OnStateEntered(static_cast<State>(current.state), current.data);
}

void MicButtonView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kAudioData, &MicButtonView::OnAudioData);
}

void MicButtonView::OnStateEntered(State state, const Variant& data) {
  const std::wstring text = data.GetWStr(kText);
  for (MicButtonFace* face : {&main_, &top_}) {
    if (!text.empty()) face->button()->SetText(text);
    face->ShowState(State{state});
  }
}

void MicButtonView::OnAudioData(const Variant& data) {
  main_.SetAudioData(data);
  top_.SetAudioData(data);
}
