/*
 * Builds the standard window from its params, loads its page and links the model's execute and
 * callback properties to the script handlers.
 */
#include "ui/webview/standard_webview.h"

#include "util/log.h"

namespace {

using namespace contract::standard_webview;

constexpr SIZE kPhoneWindowSize = {375, 681};

}  // namespace

void StandardWebView::LoadUrl(const std::string& url) {
  const auto page = GetBrowserView();
  if (url.empty() || !page) return;
  page->LoadUrl(url);
  ORVANE_LOG(Trace) << "load url: " << util::WithoutQuery(url);
}

void StandardWebView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kExecute, [this](const Variant& request) { OnJSExecute(request); });
  Subscribe(model, Property::kCallback, [this](const Variant& value) { OnJSCallback(value); });
}

hv::Ref<IHVFrame> StandardWebView::BuildFrame(IHVFrame* /*host*/, const Variant& params) {
  if (root_frame()) return root_frame();
  const auto window = LoadSkin<IHVStandardWin>(
      L"platformxtml:StandardWebViewWnd.xml|StandardWebViewWnd", parent_frame());
  if (!window) return {};
  // Set before Center, so that the window is centred by its final size.
  if (params.GetInt32(kSizeType) == kPhoneSize) window->SetSize(kPhoneWindowSize);
  window->Center();
  window->ModifyExStyle(0, WS_EX_APPWINDOW);

  BuildPage(window, {.show_loading_bar = true, .show_error_frame = true});
  SetTitle(params.GetWStr(kTitle));
  // The cookies go in before LoadUrl so that the first request can already carry them. They are
  // set for the same URL that is then loaded.
  for (const auto& [name, value] : params[kCookies].Members()) {
    GetBrowserView()->SetCookie(
        {.url = params.GetWStr(kUrl), .name = name.AsWStr(), .value = value.AsWStr()});
  }
  LoadUrl(params.GetStr(kUrl));
  return root_frame();
}
