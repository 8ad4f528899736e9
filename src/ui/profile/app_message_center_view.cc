#include "ui/profile/app_message_center_view.h"

#include "contract/pages.h"
#include "uikit/view/topmost_windows.h"
#include "util/log.h"
#include "util/text.h"

namespace {

using namespace contract::message_center;
using contract::browser::Callback;
namespace browser = contract::browser;
namespace standard = contract::standard_webview;

constexpr SIZE kSubWindowSize = {960, 540};

}  // namespace

void AppMessageCenterView::LoadUrl(const std::string& url) {
  const auto page = GetBrowserView();
  if (url.empty() || !page) return;
  page->LoadUrl(url);
  ORVANE_LOG(Trace) << " AppMessageCenterView::LoadUrl: " << util::WithoutQuery(url);
}

void AppMessageCenterView::ShowWindow() { ShowInFront(window()); }

void AppMessageCenterView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kCallback,
            [this](const Variant& callback) { OnJSCallback(callback); });
}

hv::Ref<IHVFrame> AppMessageCenterView::BuildFrame(IHVFrame* host, const Variant& params) {
  if (root_frame()) return root_frame();
  const auto window =
      LoadSkin<IHVStandardWin>(L"platformxtml:AppMessageCenterWnd.xml|messageCenterWnd", host);
  if (!window) return {};
  if (!is_main_) window->SetSize(kSubWindowSize);
  window->Center();
  window->ModifyExStyle(0, WS_EX_APPWINDOW);
  BuildPage(window, {.show_loading_bar = true, .show_error_frame = true});
  LoadUrl(params.GetStr(kUrl));
  SetChildStaticText(root_frame(), L"titleText", params.GetStr(kTitle));
  if (is_main_) {
    reading_ = MakeChild<MessageCenterRedDotControlView>(
        contract::message_center_entrance::kReadingModelId, nullptr);
  }
  return root_frame();
}

void AppMessageCenterView::OnActivate() {
  WebViewBaseView::OnActivate();
  On(root_frame(), hv::event::kWindowClosing, &AppMessageCenterView::OnWindowClosed);
}

void AppMessageCenterView::OnDeactivate() { sub_window_.Reset(); }

void AppMessageCenterView::OnWindowClosed() {
  sub_window_.Reset();
  reading_.Reset();
}

void AppMessageCenterView::OnJSCallback(const Variant& callback) {
  const auto alive = weak_from_this().lock();
  WebViewBaseView::OnJSCallback(callback);
  const Variant& param = callback[browser::kParam];
  switch (callback.GetEnum<Callback>(browser::kCallbackAction)) {
    case Callback::kOpenSubWindow:
      return OpenSubWindow(param.GetStr(kUrl));
    case Callback::kOpenDestination:
      OpenDestination(param);
      if (const auto page = GetBrowserView()) page->ExecuteScript(param.GetStr(kScript));
      return;
    default:
      return;
  }
}

void AppMessageCenterView::OpenSubWindow(const std::string& url) {
  if (sub_window_.HasFrame()) return sub_window_->LoadUrl(url);
  sub_window_.Reset();
  sub_window_ = MakeChild<AppMessageCenterView>(browser::kWindowModelId, nullptr,
                                                Variant::Object({{kUrl, url}, {kTitle, ""}}),
                                                /*is_main=*/false);
  sub_window_->ShowWindow();
}

// Only the standard web window is a destination here.
void AppMessageCenterView::OpenDestination(const Variant& request) {
  const auto page = GetBrowserView();
  if (!page || request[kTarget].GetStr(kDestination) != kStandardWindow) return;
  Variant params = Variant::Object({{standard::kUrl, request.GetStr(kUrl)}});
  if (request.GetStr(kChoice) != kWithoutCookies) params.Set(standard::kCookies, request[kData]);
  page->SendModelMessage(Variant::Object(
      {{kSchemeUrl, contract::page::kStandardWebview}, {kParams, std::move(params)}}));
}
