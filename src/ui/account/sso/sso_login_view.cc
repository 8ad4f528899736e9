#include "ui/account/sso/sso_login_view.h"

#include "contract/sso_login.h"
#include "ui/account/navigation/navigation_bar_view.h"
#include "uikit/helper/hv_helper_func.h"

using contract::sso_login::Action;

hv::Ref<IHVFrame> SSOLoginView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  LoadSkin(names_.skin, host);
  edit_ = Find<IHVEdit>(names_.edit);
  sign_in_button_ = Find<IHVButton>(L"LoginBtn");
  return root_frame();
}

void SSOLoginView::OnActivate() {
  const auto sign_in = [this] { SendAction(Action::kSignIn); };
  On(edit_, hv::event::kTextChanged,
     [this] { SendAction(Action::kInputChanged, hv::helper::GetEditText(edit_)); });
  OnClick(names_.other_page_button, &SSOLoginView::UseOtherPage);
  OnClick(sign_in_button_, sign_in);
  OnClick(L"KnowMoreAboutSSOLink", [this] { SendAction(Action::kLearnMore); });
  SubmitOnEnter(root_frame(), sign_in_button_, sign_in);
  UnderlineOnFocus(edit_, names_.underline);
  SendAction(Action::kActivated, page_params_);
}

bool SSOLoginView::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event,
                               const Variant& /*argument*/, Variant* /*reply*/) {
  if (!event.Is(NavigationBarView::Event::kPagePushed)) return false;
  edit_->SetFocus();
  return true;
}

void SSOLoginView::UseOtherPage() { SendAction(Action::kUseOtherPage); }

void SSOLoginView::BindInput(Model* model, framework::Id property) {
  Subscribe(model, property, [this](const Variant& text) { edit_->SetText(text.AsWStr()); });
}
