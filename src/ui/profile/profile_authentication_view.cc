#include "ui/profile/profile_authentication_view.h"

#include "contract/captcha.h"
#include "contract/pages.h"
#include "pages/controller_manager.h"
#include "ui/controller/navigation/navigation_bar_view_controller.h"
#include "ui/controller/route_tables.h"
#include "uikit/view/modal_window.h"
#include "uikit/view/topmost_windows.h"
#include "util/log.h"
#include "util/text.h"

namespace {

using namespace contract::profile_authentication;
namespace captcha = contract::captcha;

constexpr int kTextTopMargin = 25;

}  // namespace

void ProfileAuthenticationView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kTexts, &ProfileAuthenticationView::OnTexts);
}

hv::Ref<IHVFrame> ProfileAuthenticationView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (root_frame()) return root_frame();
  const auto window =
      LoadSkin<IHVStandardWin>(L"platformxtml:AuthenticationView.xml|AuthenticationView", host);
  if (window) window->Center();
  return root_frame();
}

void ProfileAuthenticationView::OnActivate() {
  GetMainSchemeRouterManager().RegisterRouterEvent(this, this);
  OnClick(L"OkBtn", [this] {
    SendAction(Action::kConfirm, Variant::Object({{kTicket, ""}, {kRandString, ""}}));
  });
  SendAction(Action::kShown, page_params_);
  NavigationBarViewController::GetInstance().CreateNavigationViewForParent(
      contract::navigation_bar::kModifyPassword, shared_from_this());
}

void ProfileAuthenticationView::OnDeactivate() {
  NavigationBarViewController::GetInstance().RemoveNavigationView(
      contract::navigation_bar::kModifyPassword);
  GetMainSchemeRouterManager().UnregisterRouterEvent(this);
}

void ProfileAuthenticationView::OnStateEntered(State state, const Variant& data) {
  ORVANE_LOG(Trace) << "[View state change] The state changes to " << static_cast<int>(state);
  if (state == State::kClosed) return Dispose();
  if (state == State::kCaptcha) RunCaptcha(data.GetStr(kCaptchaUrl));
}

// A captcha that was cancelled or failed proves nothing: the proof of an earlier one stays, and
// nothing is sent.
void ProfileAuthenticationView::RunCaptcha(const std::string& url) {
  const auto alive = shared_from_this();
  // Over this window, which it disables while it runs.
  Variant params = Variant::Object({{contract::param::kParentFrame, root_frame().Get()}});
  if (!url.empty()) params.Set(captcha::kCaptchaUrl, url);
  const Variant result = QueryPage(contract::page::kCaptcha, contract::command::kDoModal, params);
  if (!result.IsObject() || result.GetInt32(captcha::kResult) == captcha::kCancelled) return;
  ticket_ = result.GetStr(captcha::kTicket);
  rand_string_ = result.GetStr(captcha::kRandomString);
  if (!view_model()) return;
  SendAction(Action::kConfirm,
             Variant::Object({{kTicket, ticket_},
                              {kRandString, rand_string_},
                              {kEmail, std::string()}}));  // This window asks for no address.
}

// The next page of the flow goes with the proof, which serves it once.
void ProfileAuthenticationView::OnSchemeRouterEvent(const SchemeRouterEvent& event) {
  Variant params = event.params;
  params.Set(kTicket, std::exchange(ticket_, {}))
      .Set(kRandString, std::exchange(rand_string_, {}))
      .Set(kBusinessId, kIdentityCheck);
  CallPage(event.scheme, contract::command::kShow, std::move(params));
}

void ProfileAuthenticationView::OnTexts(const Variant& texts) {
  SetStaticText(L"phoneNum", texts.GetStr(kPhone));
  SetStaticText(L"Title", texts.GetStr(kTitle));
  SetStaticText(L"Text", texts.GetStr(kText));
  SetChildButtonText(root_frame(), L"OkBtn", texts.GetStr(kButtonTitle));
  window()->SetTitle(texts.GetWStr(kWindowTitle));
}

// A text that the skin sets flush with what is above it gets room once it has something to say.
void ProfileAuthenticationView::SetStaticText(std::wstring_view name, std::string_view text) {
  const auto element = FindChild<IHVStatic>(root_frame(), name);
  if (!element) return;
  element->SetText(util::Utf8ToUtf16(text));
  hv::Insets margin = element->GetMargin();
  if (margin.top == 0) margin.top = kTextTopMargin;
  element->SetMargin(margin);
}
