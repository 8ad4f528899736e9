/*
 * Runs the form that both single sign-on pages use. BuildFrame loads the page's skin and finds the
 * edit and the button, which OnActivate then wires to actions for the model. Text flows both ways:
 * each change in the edit goes out as an action, and BindInput writes a property back into it.
 */
#include "ui/account/sso/sso_login_view.h"

#include "contract/sso_login.h"
#include "ui/controller/navigation/navigation_bar_view.h"
#include "uikit/helper/hv_helper_func.h"

using contract::sso_login::Action;

template <class Contract>
hv::Ref<IHVFrame> SSOLoginView<Contract>::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  this->LoadSkin(names_.skin, host);
  edit_ = this->template Find<IHVEdit>(names_.edit);
  sign_in_button_ = this->template Find<IHVButton>(L"LoginBtn");
  return this->root_frame();
}

template <class Contract>
void SSOLoginView<Contract>::OnActivate() {
  // One handler for the click and for Enter, so that both send the same action.
  const auto sign_in = [this] { this->SendAction(Action::kSignIn); };
  this->On(edit_, hv::event::kTextChanged,
           [this] { this->SendAction(Action::kInputChanged, hv::helper::GetEditText(edit_)); });
  this->OnClick(names_.other_page_button, [this] { UseOtherPage(); });
  this->OnClick(sign_in_button_, sign_in);
  this->OnClick(L"KnowMoreAboutSSOLink", [this] { this->SendAction(Action::kLearnMore); });
  this->SubmitOnEnter(this->root_frame(), sign_in_button_, sign_in);
  this->UnderlineOnFocus(edit_, names_.underline);
  // Sent last, when the handlers above are in place, with the parameters the page was made with.
  this->SendAction(Action::kActivated, page_params_);
}

template <class Contract>
bool SSOLoginView<Contract>::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event,
                                         const Variant& /*argument*/, Variant* /*reply*/) {
  // The edit takes the focus once the page has been pushed; other events are left unhandled.
  if (!event.Is(NavigationBarView::Event::kPagePushed)) return false;
  edit_->SetFocus();
  return true;
}

template <class Contract>
void SSOLoginView<Contract>::UseOtherPage() {
  this->SendAction(Action::kUseOtherPage);
}

template <class Contract>
void SSOLoginView<Contract>::BindInput(Model* model, Property property) {
  this->Subscribe(model, property, [this](const Variant& text) { edit_->SetText(text.AsWStr()); });
}

// The template's bodies are in this file and the header declares these two extern, so a page with
// another contract needs its own line here to link.
template class SSOLoginView<contract::sso_domain::Contract>;
template class SSOLoginView<contract::sso_mail::Contract>;
