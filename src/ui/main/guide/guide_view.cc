#include "ui/main/guide/guide_view.h"

#include "contract/guide.h"
#include "contract/qr_code.h"
#include "contract/server_domain.h"
#include "pages/controller_manager.h"
#include "ui/controller/navigation/navigation_bar_view_controller.h"
#include "ui/controller/route_tables.h"
#include "ui/main/server_config/private_main_view.h"
#include "ui/qrcode/qr_code_view.h"
#include "uikit/helper/hv_helper_func.h"

using namespace contract::guide;

namespace {

constexpr int kQrCloseDelayMs = 300;

using contract::qr_code::kErrorCode;
// The values of kErrorCode that the model hears of.
constexpr char kAppNotInstalled[] = "3rdapp_not_installed";
constexpr char kUserNotInRange[] = "user_not_in_3rdapp_range";

struct Button {
  const wchar_t* name;
  Action action;
  Property text;
};

constexpr Button kButtons[] = {
    {L"JoinBtn", Action::kJoin, Property::kJoinText},
    {L"RegistrationOrLoginBtn", Action::kSignInOrRegister, Property::kSignInText},
    {L"RuvionLoginBtn", Action::kSignInWithRuvion, Property::kRuvionText},
    {L"RuvionOverseasLoginBtn", Action::kSignInWithRuvion, Property::kRuvionText},
    {L"LattixLoginBtn", Action::kSignInWithLattix, Property::kLattixText},
    {L"SSOLoginBtn", Action::kSignInWithSso, Property::kSsoText},
    {L"GoogleLoginBtn", Action::kSignInWithGoogle, Property::kGoogleText},
};

}  // namespace

GuideView::GuideView() = default;

GuideView::~GuideView() = default;

void GuideView::ShowGuideFrame(bool show) {
  root_frame()->SetHidden(!show);
  if (IHVWin* const window = root_frame()->GetWindow()) window->BringToTop();
}

hv::Ref<IHVFrame> GuideView::BuildFrame(IHVFrame* /*host*/, const Variant& /*params*/) {
  LoadSkin(L"platformxtml:GuideView.xml|GuideFrame", parent_frame());
  loading_frame_ =
      CreateHVFrameByXtml(L"platformxtml:LoginLoadingView.xml|LoadingFrame", parent_frame());
  NavigationBarViewController::GetInstance().CreateNavigationView(contract::navigation_bar::kGuide,
                                                                  shared_from_this(), root_frame());
  return root_frame();
}

void GuideView::OnActivate() {
  for (const Button& button : kButtons) {
    OnClick(button.name, [this, action = button.action] { SendAction(action); });
  }
  OnClick(L"SettingButton", [this] { SendAction(Action::kOpenSettings); });
  OnClick(L"TestBtn", [] { CallPage(contract::page::kProfile, contract::command::kDoModal); });
  OnClick(FindChildButton(loading_frame_, L"CancelLoginButton"),
          [this] { SendAction(Action::kCancelSignIn); });
  SetHostWindowTopmost(true);
}

void GuideView::OnDeactivate() {
  qr_close_timer_.EraseAll();
  if (private_page_) private_page_->Deactivate();
  NavigationBarViewController::GetInstance().RemoveNavigationView(contract::navigation_bar::kGuide);
  SetHostWindowTopmost(false);
}

// These lie beside the root frame, and would stay behind in the window.
void GuideView::OnDispose() {
  CloseQRCodeWindow();
  private_page_.Reset();
  hv::helper::RemoveFrame(std::exchange(loading_frame_, nullptr));
}

void GuideView::SubscribeProperties(Model* model) {
  SubscribeTexts(model);
  Subscribe(model, Property::kOpenQrCode, &GuideView::OpenQRCodeWindow);
  Subscribe(model, Property::kLogo, &GuideView::OnLogoChanged);
  Subscribe(model, Property::kOverseas, &GuideView::OnOverseasChanged);
  BindShown(model, Property::kSsoShown, L"SSOLoginBtn");
  Subscribe(model, Property::kPrivateDeployment, [this](const Variant& wanted) {
    if (wanted.AsBool()) OpenPrivateDeploymentPage();
  });
}

void GuideView::SubscribeTexts(Model* model) {
  for (const Button& button : kButtons) {
    Subscribe(model, button.text, [this, name = button.name](const Variant& text) {
      SetChildButtonText(root_frame(), name, text.AsStr());
    });
  }
  Subscribe(model, Property::kProgressText, [this](const Variant& text) {
    SetChildStaticText(loading_frame_, L"LoadingStatic", text.AsStr());
  });
  Subscribe(model, Property::kCancelText, [this](const Variant& text) {
    SetChildButtonText(loading_frame_, L"CancelLoginButton", text.AsStr());
  });
  Subscribe(model, Property::kWindowTitle,
            [this](const Variant& title) { HostWindow()->SetTitle(title.AsWStr()); });
  Subscribe(model, Property::kSettingsToolTip,
            [this](const Variant& text) { Find(L"SettingButton")->SetToolTip(text.AsWStr()); });
}

void GuideView::OnStateEntered(State state, const Variant& /*data*/) {
  const bool signing_in = state == State::kSigningIn;
  root_frame()->SetHidden(signing_in);
  loading_frame_->SetHidden(!signing_in);
  if (signing_in) qr_close_timer_.SetTimeout(kQrCloseDelayMs);
}

bool GuideView::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event, const Variant& argument,
                            Variant* /*reply*/) {
  if (const auto kind = event.As<Event>()) {
    root_frame()->SetHidden(kind == Event::kHideGuide);
    SetViewShown(kind == Event::kShowGuide);
  } else if (event.Is(QRCodeView::Event::kSignInResult)) {
    OnThirdAppAuthResult(argument);
  } else if (event.Is(QRCodeView::Event::kCancelled)) {
    OnQRCodeCancelled(argument);
  }
  return false;
}

void GuideView::OnLogoChanged(const Variant& path) {
  SetChildImagePath(loading_frame_, L"ImageLogo", path.AsWStr());
  SetChildImagePath(root_frame(), L"GuideImage", path.AsWStr());
}

void GuideView::OnOverseasChanged(const Variant& overseas) {
  if (!overseas.AsBool()) return;
  Find(L"LoginPanel")->SetHidden(true);
  Find(L"LoginPanelOverseas")->SetHidden(false);
}

hv::Ref<IHVWin> GuideView::HostWindow() const { return parent_frame()->GetWindow(); }

void GuideView::SetHostWindowTopmost(bool topmost) { HostWindow()->SetTopMost(topmost); }

void GuideView::OpenQRCodeWindow(const Variant& request) {
  if (qr_view_.HasFrame()) return;
  framework::module::IModuleRuntime* const runtime = GetLoginModuleRuntime();
  qr_view_.Reset();
  const auto view = MakeChild<QRCodeView>(
      runtime ? runtime->GetViewModel(contract::qr_code::kModelId) : nullptr, root_frame(), {},
      request.GetStr(kUrl), request.GetStr(kScanTitle),
      request.GetEnum<contract::qr_code::AppType>(kAppType), QRCodeView::ResultMode::kSignIn);
  qr_view_ = view;
  view->DoModal();
}

void GuideView::CloseQRCodeWindow() { qr_view_.Reset(); }

void GuideView::OnQRCodeCancelled(const Variant& argument) {
  const auto app = argument.GetEnum<AppType>(kAppType);
  if (app == AppType::kRuvion) SendAction(Action::kRuvionFailed, Failure::kCancelled);
  if (app == AppType::kLattix) SendAction(Action::kLattixFailed, Failure::kCancelled);
}

void GuideView::OnThirdAppAuthResult(const Variant& result) {
  CloseQRCodeWindow();
  const std::string code = result.GetStr(kAuthCode);
  const std::string state = result.GetStr(kState);
  switch (result.GetEnum<AppType>(kAppType)) {
    case AppType::kRuvion:
      return SendAction(Action::kRuvionAuthorized,
                        Variant::Object({{kAuthCode, code}, {kCode, code}, {kState, state}}));
    case AppType::kLattix:
      return ReportLattixResult(Variant::Object({{kAuthCode, code}, {kState, state}}),
                                result.GetStr(kErrorCode));
    case AppType::kSso:
      return SendAction(Action::kSsoAuthorized, Variant::Object({{kAuthCode, code}}));
  }
}

void GuideView::ReportLattixResult(const Variant& answer, std::string_view error) {
  if (!answer[kAuthCode].empty()) return SendAction(Action::kLattixAuthorized, answer);
  if (error == kAppNotInstalled) SendAction(Action::kLattixFailed, Failure::kAppNotInstalled);
  if (error == kUserNotInRange) SendAction(Action::kLattixFailed, Failure::kUserNotInRange);
}

void GuideView::OpenPrivateDeploymentPage() {
  framework::module::IModuleRuntime* const runtime = GetLoginModuleRuntime();
  if (private_page_ || !runtime) return;
  private_page_ = MakeChild<PrivateMainView>(
      runtime->GetViewModel(contract::server_domain::kModelId), parent_frame());
  root_frame()->SetEnabled(false);
}
