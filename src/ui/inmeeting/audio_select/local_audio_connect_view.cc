/*
 * Carries model values to the controls of the computer-audio page and sends what the user does
 * back to the model as actions. BuildFrame has to find the controls first, since the property
 * handlers and OnActivate use them. The caption takes another route: entering a state sends it as
 * a view event, for the window around this page to show.
 */
#include "ui/inmeeting/audio_select/local_audio_connect_view.h"

#include "hv/events.h"
#include "ui/inmeeting/audio_select/audio_select_events.h"

namespace {

using namespace contract::computer_audio;

constexpr wchar_t kSkin[] = L"platformxtml:AudioSelectWnd.xml|localAudioTabFrame";

}  // namespace

hv::Ref<IHVFrame> LocalAudioConnectView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  const hv::Ref<IHVFrame> page = LoadSkin(kSkin, host);
  main_button_ = Find<IHVButton>(L"localAudioButton");
  setting_check_ = Find<IHVCheckButton>(L"localAudioSettingButton");
  return page;
}

void LocalAudioConnectView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kButton, &LocalAudioConnectView::OnButtonDataChanged);
  Subscribe(model, Property::kSettingChecked,
            [this](const Variant& checked) { setting_check_->SetChecked(checked.AsBool()); });
  BindText(model, Property::kSettingText, L"localAudioSettingButton");
  Subscribe(model, Property::kDescription,
            [this](const Variant& text) { SetNoteText(L"descriptionText", text); });
  Subscribe(model, Property::kRecommend,
            [this](const Variant& text) { SetNoteText(L"recommendText", text); });
}

void LocalAudioConnectView::OnActivate() {
  On(setting_check_, hv::event::kCheckChanged, &LocalAudioConnectView::OnSettingButtonToggled);
  OnClick(main_button_, [this] { SendAction(Action::kConnect); });
  // The caption was announced before the window listened.
  if (!view_model()) return;
  // OnStateEntered is called by hand with the state the model is already in; waiting for the next
  // change could leave the tab without a caption.
  const framework::ModelState current = view_model()->GetCurrentState();
  OnStateEntered(static_cast<State>(current.state), current.data);
}

void LocalAudioConnectView::OnStateEntered(State state, const Variant& data) {
  // In any other state no event goes out, so the last caption sent stands.
  if (state != State::kIdle && state != State::kConnected) return;
  SendViewEvent(AudioSelectEvent::kComputerAudioCaption,
                data.GetStr(contract::audio_select::kTitle));
}

void LocalAudioConnectView::OnButtonDataChanged(const Variant& button) {
  if (!main_button_) return;
  main_button_->SetText(button.GetWStr(kButtonTitle));
  // Whatever is not kGreen is drawn red.
  const bool green = button.GetEnum<ButtonStyle>(kButtonStyle) == ButtonStyle::kGreen;
  main_button_->SetStyle(green ? L"app-textButton-green" : L"app-textButton-red");
  setting_check_->SetHidden(button.GetBool(kCheckHidden));
}

void LocalAudioConnectView::OnSettingButtonToggled(IZRData* event) {
  SendAction(Action::kSetting, event->GetBool(L"bChecked"));
}

void LocalAudioConnectView::SetNoteText(std::wstring_view name, const Variant& text) {
  FindChild<IHVStatic>(root_frame(), name)->SetText(text.AsWStr());
  // Description and recommendation share this rule, so one empty text is enough to move the
  // button, even while the other has words.
  if (!text.AsStr().empty()) return;
  main_button_->SetAlignment(L"CENTER");
  main_button_->SetMargin({});
}
