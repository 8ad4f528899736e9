#pragma once

#include <string>

#include "contract/browser.h"
#include "ui/webview/web_view_base_view.h"
#include "uikit/view/view_of.h"

// The window for any one web page. Its params are those of contract::standard_webview.
class StandardWebView : public ViewOf<contract::browser::Contract, WebViewBaseView> {
 public:
  // An empty URL loads nothing.
  void LoadUrl(const std::string& url);

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
};
