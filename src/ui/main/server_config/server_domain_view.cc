/*
 * Runs the domain form for both pages that use it, with the differences taken from the traits.
 * BuildFrame looks up the elements that the handlers and subscriptions use later, so it has to
 * come first. Typing, starting and choosing manual settings go to the model as actions, and the
 * model answers with texts, the button's state, the spinner and, if needed, a captcha.
 */
#include "ui/main/server_config/server_domain_view.h"

#include "contract/captcha.h"
#include "contract/server_domain.h"
#include "uikit/helper/hv_helper_func.h"

using namespace contract::server_domain;
namespace captcha = contract::captcha;

namespace {

// Keeps the spinner clear of the button's centred text, whose length in bytes stands for its width.
int SpinnerMarginFor(std::string_view utf8_text) {
  // Bytes are counted, not characters. A Chinese character takes three bytes in UTF-8, so a text
  // of two gives 6 and a margin of 120, while one of three gives 9 and a margin of 90. Exactly 8
  // bytes already count as long.
  constexpr size_t kLongText = 8;
  constexpr int kBeforeShortText = 120;
  constexpr int kBeforeLongText = 90;
  return utf8_text.size() < kLongText ? kBeforeShortText : kBeforeLongText;
}

}  // namespace

void ServerDomainView::SubscribeProperties(Model* model) {
  SubscribeValue(
      model, Property::kTexts, [this](const Variant& texts) { UpdateUI(texts); },
      "ui_data is nullptr.");
  SubscribeValue(model, Property::kStartText,
                 [this](const Variant& text) { UpdateCommitButtonText(text); });
  SubscribeValue(model, Property::kStartEnabled,
                 [this](const Variant& enabled) { start_button_->SetEnabled(enabled.AsBool()); });
  SubscribeValue(model, Property::kServer,
                 [this](const Variant& server) { edit_->SetText(server.GetWStr(kDomain)); });
  SubscribeValue(model, Property::kLoading, [this](const Variant& loading) {
    // A value of another type than bool leaves the spinner as it was.
    if (loading.IsBool()) spinner_->SetHidden(!loading.AsBool());
  });
}

hv::Ref<IHVFrame> ServerDomainView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  LoadSkin(traits_.skin, host);
  // These three are kept because they are used again and again; the other elements are looked up
  // by name when needed.
  edit_ = Find<IHVEdit>(L"EnterpriseDomainInputEdit");
  start_button_ = Find<IHVButton>(L"StartBtn");
  spinner_ = Find(L"CommitSpinner");
  return root_frame();
}

void ServerDomainView::OnActivate() {
  ServerPageView::OnActivate();
  const auto start = [this] { SendAction(Action::kStart); };
  OnClick(start_button_, start);
  OnClick(L"ManualSettingBtn", [this] { SendAction(Action::kSetManually); });
  On(edit_, hv::event::kTextChanged,
     [this] { SendAction(Action::kDomainChanged, hv::helper::GetEditText(edit_)); });
  SubmitOnEnter(edit_->GetParent(), start_button_, start);
  UnderlineOnFocus(edit_, L"DomainLine");
  edit_->SetFocus();
  // Sent last, when the handlers are in place, and tells the model which of the two pages it is
  // serving.
  SendAction(Action::kActivated, Variant::Object({{kIsStartPage, traits_.is_start_page}}));
}

void ServerDomainView::OnStateEntered(State state, const Variant& data) {
  if (state != State::kCaptchaNeeded) return;
  const Variant answer = RunCaptcha(data.GetStr(contract::account_form::kUrl));
  // An answer without a result counts as cancelled. Then nothing is sent, and the model hears of
  // the captcha only once it is solved.
  if (answer.GetInt32(captcha::kResult, captcha::kCancelled) != captcha::kSolved) return;
  SendAction(Action::kCaptchaSolved, WithCaptchaProof(Variant::Object(), answer));
}

void ServerDomainView::UpdateUI(const Variant& texts) {
  Find<IHVStatic>(traits_.own_text)->SetText(texts.GetWStr(traits_.own_text_key));
  Find<IHVStatic>(L"EnterpriseDomainTitleStatic")->SetText(texts.GetWStr(kLabel));
  Find<IHVButton>(L"ManualSettingBtn")->SetText(texts.GetWStr(kSetManuallyText));
  edit_->SetPlaceholder(texts.GetWStr(kPlaceholder));
}

void ServerDomainView::UpdateCommitButtonText(const Variant& text) {
  start_button_->SetText(text.AsWStr());
  // The margin depends on the text, so each change of the text has to set it again.
  spinner_->SetMargin({.left = SpinnerMarginFor(text.AsStr())});
}
