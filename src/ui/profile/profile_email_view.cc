#include "ui/profile/profile_email_view.h"

#include "contract/captcha.h"
#include "contract/pages.h"
#include "pages/controller_manager.h"
#include "uikit/view/modal_window.h"
#include "uikit/view/topmost_windows.h"
#include "util/log.h"
#include "util/text.h"

namespace {

using namespace contract::profile_email;
namespace captcha = contract::captcha;

}  // namespace

void ProfileEmailView::Show() { ShowWindow(SW_SHOWNORMAL); }

void ProfileEmailView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kCountdownText, &ProfileEmailView::OnCountdownText);
  Subscribe(model, Property::kCountdownState, &ProfileEmailView::OnCountdownState);
  Subscribe(model, Property::kEmailValid,
            [this](const Variant& valid) { email_valid_ = valid.AsBool(); });
  Subscribe(model, Property::kTexts, &ProfileEmailView::OnTexts);
  Subscribe(model, Property::kWindowTitle,
            [this](const Variant& title) { window()->SetTitle(title.AsWStr()); });
}

hv::Ref<IHVFrame> ProfileEmailView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (root_frame()) return root_frame();
  const auto window =
      LoadSkin<IHVStandardWin>(L"platformxtml:ProfileEmailView.xml|ProfileEmailView", host);
  if (!window) return {};
  window->Center();
  email_edit_ = Find<IHVEdit>(L"email");
  code_edit_ = Find<IHVEdit>(L"VerificationCodeEdit");
  code_button_ = Find<IHVButton>(L"GetVerificationCode");
  return root_frame();
}

void ProfileEmailView::OnActivate() {
  On(email_edit_, hv::event::kTextChanged, &ProfileEmailView::OnEmailChanged);
  On(code_edit_, hv::event::kTextChanged, &ProfileEmailView::OnInputChanged);
  OnClick(code_button_, [this] {
    // The button is about to be disabled, and the code is what the user types next.
    code_edit_->SetFocus();
    RequestCode();
  });
  OnClick(L"OkBtn", &ProfileEmailView::Save);
  OnClick(L"ClearBtn", [this] { email_edit_->SetText(L""); });
  code_button_->SetEnabled(!email().empty());
  SendAction(Action::kShown, show_params_);
}

void ProfileEmailView::OnStateEntered(State state, const Variant& data) {
  ORVANE_LOG(Trace) << "[View state change] The state changes to " << static_cast<int>(state);
  if (state == State::kClosed) return Dispose();
  if (state == State::kCaptcha) RunCaptcha(data);
}

void ProfileEmailView::OnTexts(const Variant& texts) {
  SetChildStaticText(root_frame(), L"HeaderTitle", texts.GetStr(kHeaderTitle));
  SetChildStaticText(root_frame(), L"OldEmailStatic", texts[kCurrentEmail].GetStr(kTitle));
  SetChildStaticText(root_frame(), L"EmailTitle", texts.GetStr(kEmailTitle));
  email_edit_->SetPlaceholder(texts.GetWStr(kEmailHint));
  email_edit_->SetFocus();
  SetChildStaticText(root_frame(), L"CodeTitle", texts.GetStr(kCodeTitle));
  code_edit_->SetPlaceholder(texts.GetWStr(kCodeHint));
  code_button_->SetText(texts[kCodeButton].GetWStr(kTitle));
  SetChildButtonText(root_frame(), L"OkBtn", texts[kSaveButton].GetStr(kTitle));
}

void ProfileEmailView::OnCountdownText(const Variant& text) {
  counting_down_ = true;
  code_button_->SetText(text.AsWStr());
  code_button_->SetEnabled(false);
}

// The model gives the button its text back.
void ProfileEmailView::OnCountdownState(const Variant& state) {
  if (state.AsInt32() != 0) return;
  counting_down_ = false;
  code_button_->SetEnabled(!email().empty());
}

void ProfileEmailView::OnEmailChanged() {
  OnInputChanged();
  code_button_->SetEnabled(!email().empty() && !counting_down_);
  Find(L"ClearBtn")->SetHidden(email().empty());
}

// The model's verdict on the address may come inside the action.
void ProfileEmailView::OnInputChanged() {
  request_.Set(kEmail, email());
  SendAction(Action::kInput, request_);
  Find(L"OkBtn")->SetEnabled(!email().empty() && email_valid_ && !code().empty());
}

void ProfileEmailView::RequestCode(const std::string& ticket, const std::string& rand_string) {
  SendAction(Action::kRequestCode,
             Variant::Object({{kEmail, email()}, {kTicket, ticket}, {kRandString, rand_string}}));
}

void ProfileEmailView::Save() {
  request_.Set(kEmail, email()).Set(kCode, code());
  SendAction(Action::kSave, request_);
}

// The page may be closed while the captcha runs. A captcha that was cancelled or failed proves
// nothing, so no code is asked for.
void ProfileEmailView::RunCaptcha(const Variant& data) {
  const auto alive = shared_from_this();
  code_button_->SetEnabled(false);
  const Variant result =
      QueryPage(contract::page::kCaptcha, contract::command::kDoModal,
                Variant::Object({{captcha::kCaptchaUrl, data.GetStr(kCaptchaUrl)}}));
  code_button_->SetEnabled(true);
  if (!result.IsObject() || result.GetInt32(captcha::kResult) == captcha::kCancelled) return;
  if (!root_frame()) return;
  RequestCode(result.GetStr(captcha::kTicket), result.GetStr(captcha::kRandomString));
}

std::string ProfileEmailView::email() const { return util::Utf16ToUtf8(email_edit_->GetText()); }

std::string ProfileEmailView::code() const { return util::Utf16ToUtf8(code_edit_->GetText()); }
