/*
 * Ties the model's properties to the e-mail page and adds a spinner to the form that the base
 * class runs. The constructor gives the base its skin and element names, and SubscribeProperties
 * connects the texts, the input and the button. The loading and enabled handlers both set the
 * sign-in button and the spinner, so the change that arrives last settles how they look.
 */
#include "ui/account/sso/sso_login_mail_view.h"

#include "contract/sso_login.h"
#include "ui/controller/navigation_child_view_controller.h"
#include "ui/controller/page_route.h"
#include "uikit/helper/hv_helper_func.h"

using namespace contract::sso_mail;

namespace {

using SSOLoginMailController = NavigationChildViewController<SSOLoginMailView, kModelId>;
const PageRoute<SSOLoginMailController> kRoute(contract::page::kSsoInputEmail, RouteTable::kLogin);

constexpr int kGapAfterSpinner = 12;

}  // namespace

SSOLoginMailView::SSOLoginMailView(Variant params)
    : SSOLoginView({.skin = L"platformxtml:AccountViewXML/SSOLoginView.xml|SSOLoginMailWnd",
                    .edit = L"EmailInputEdit",
                    .underline = L"EmailInputLine",
                    .other_page_button = L"UseDomainLoginBtn"},
                   std::move(params)) {}

void SSOLoginMailView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kLoading, &SSOLoginMailView::OnLoadingChanged);
  BindText(model, Property::kTitle, L"SSOLoginTitleStatic");
  BindText(model, Property::kLabel, L"EmailTitleStatic");
  BindPlaceholder(model, Property::kPlaceholder, L"EmailInputEdit");
  BindText(model, Property::kUseDomainText, L"UseDomainLoginBtn");
  Subscribe(model, Property::kSignInText, &SSOLoginMailView::OnLoginBtnTextChanged);
  Subscribe(model, Property::kSignInEnabled, &SSOLoginMailView::OnLoginBtnEnabledChanged);
  BindInput(model, Property::kInput);
  BindText(model, Property::kLearnMoreText, L"KnowMoreAboutSSOLink");
}

void SSOLoginMailView::UseOtherPage() {
  // The spinner goes before the action is sent, without waiting for the model to end the loading.
  spinner()->SetHidden(true);
  SSOLoginView::UseOtherPage();
}

void SSOLoginMailView::OnLoadingChanged(const Variant& loading) {
  sign_in_button_->SetEnabled(!loading.AsBool());
  spinner()->SetHidden(!loading.AsBool());
}

void SSOLoginMailView::OnLoginBtnEnabledChanged(const Variant& enabled) {
  sign_in_button_->SetEnabled(enabled.AsBool());
  // Only true hides the spinner: when loading has disabled the button, a false here must leave the
  // spinner visible.
  if (enabled.AsBool()) spinner()->SetHidden(true);
}

void SSOLoginMailView::OnLoginBtnTextChanged(const Variant& text) {
  sign_in_button_->SetText(text.AsWStr());
  const int text_width = hv::helper::CalcLabelTextSize(sign_in_button_).cx;
  // With a text 80 wide and a spinner 20 wide, the shift is 40 + 12 + 10 = 62, which leaves a gap
  // of 12 between the two.
  const int shift = text_width / 2 + kGapAfterSpinner + spinner()->GetWidth() / 2;
  // It is centred like the text, so a margin moves it by half of its own length.
  spinner()->SetMargin({.right = 2 * shift});
}
