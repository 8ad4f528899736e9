#include "ui/account/password/password_reset_view.h"

#include "contract/password_reset.h"
#include "ui/account/base_account_controller.h"
#include "ui/controller/navigation/navigation_bar_view_controller.h"
#include "ui/controller/page_route.h"
#include "ui/controller/route_tables.h"

using namespace contract::password_reset;
namespace form = contract::account_form;

using PasswordResetController = AccountPageController<PasswordResetView, kModelId>;
const PageRoute<PasswordResetController> kRoute(contract::page::kResetPassword);

// A page that was popped or replaced goes without having been deactivated.
PasswordResetView::~PasswordResetView() {
  GetMainSchemeRouterManager().UnregisterRouterNavigationEvent(this);
}

void PasswordResetView::SubscribeProperties(Model* model) {
  BindEnabled(model, Property::kConfirmEnabled, L"ConfirmBtn");
  Subscribe(model, Property::kTexts, &PasswordResetView::SetTexts);
}

hv::Ref<IHVFrame> PasswordResetView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  return LoadSkin(L"platformxtml:AccountViewXML/ResetPasswordView.xml|ResetPasswordWnd", host);
}

void PasswordResetView::OnActivate() {
  GetMainSchemeRouterManager().RegisterRouterNavigationEvent(this, this);
  password_view_ = MakeChild<PasswordInputView>(contract::password_input::kModelId,
                                                Find(L"PasswordContainer"), {}, this);
  OnClick(L"ConfirmBtn", &PasswordResetView::Confirm);
  SubmitOnEnter(Find(L"PasswordContainer"), Find(L"ConfirmBtn"), [this] { Confirm(); });
}

void PasswordResetView::OnDeactivate() {
  GetMainSchemeRouterManager().UnregisterRouterNavigationEvent(this);
  password_.clear();
}

bool PasswordResetView::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event,
                                    const Variant& /*argument*/, Variant* /*reply*/) {
  if (!event.Is(NavigationBarView::Event::kPagePushed)) return false;
  SendViewEventTo(password_view_.get(), PasswordInputView::Event::kTakeFocus);
  return true;
}

void PasswordResetView::OnPasswordChanged(const std::string& password) {
  password_ = password;
  SendAction(Action::kChanged, Variant::Object({{form::kContent, password}}));
}

void PasswordResetView::OnSchemeRouterNavigationEvent(const SchemeRouterNavigationEvent& event) {
  auto& bars = NavigationBarViewController::GetInstance();
  switch (event.flag) {
    using enum contract::router::NavigationFlag;
    case kPop:
      return bars.PopView(event.navigation);
    case kPopAll:
      return bars.PopAllViews(event.navigation);
    case kPopAllAndClose:
      return bars.DestroyNavigationView(event.navigation);
  }
}

void PasswordResetView::SetTexts(const Variant& texts) {
  // The field's title has the same name, but lies deeper.
  SetChildStaticTextFromVariant(root_frame(), texts, L"PasswordTitleStatic", kTitle);
  SetChildButtonTextFromVariant(root_frame(), texts, L"ConfirmBtn", kConfirmText);
}

void PasswordResetView::Confirm() {
  SendAction(Action::kConfirm, Variant(request_).Set(form::kPassword, password_));
}
