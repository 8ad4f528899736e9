#include "uikit/mic/float_mic_button_view.h"

#include "util/log.h"

using namespace contract::mic_button;

void FloatMicButtonView::SetFloatView(const Variant& properties) {
  if (properties.IsNull()) {
    ORVANE_LOG(Error) << "prop is null !";
    return;
  }
  face_.button()->SetHidden(!properties.GetBool(kVisible));
}

hv::Ref<IHVFrame> FloatMicButtonView::BuildFrame(IHVFrame*, const Variant&) {
  face_ = {FindChildButton(parent_frame(), L"MyMicButton"), MicStyle::kFloating};
  return nullptr;
}

void FloatMicButtonView::OnActivate() {
  if (view_model()) face_.ShowState(State{view_model()->GetCurrentState().state});
  SendAction(Action::kActivated, kFloatingButton);
}

void FloatMicButtonView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kAudioData, [this](const Variant& data) { face_.SetAudioData(data); });
  Subscribe(model, Property::kToolTip, &FloatMicButtonView::OnToolTip);
}

void FloatMicButtonView::OnStateEntered(State state, const Variant&) { face_.ShowState(state); }

void FloatMicButtonView::OnToolTip(const Variant& text) {
  if (text.IsNull()) {
    ORVANE_LOG(Error) << "prop is null !";
    return;
  }
  face_.button()->SetToolTip(text.AsWStr());
}
