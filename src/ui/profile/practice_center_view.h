#pragma once

#include <string>

#include "contract/practice_center.h"
#include "ui/webview/web_view_base_view.h"
#include "uikit/view/view_of.h"

// The practice center: a web page with back, forward and refresh in a window of its own. While the
// page has asked for it, closing the window is the page's to decide.
class PracticeCenterView : public ViewOf<contract::practice_center::Contract, WebViewBaseView> {
 public:
  // An empty URL loads nothing.
  void LoadUrl(const std::string& url);
  void ShowWindow();

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnJSCallback(const Variant& callback) override;

  void OnPlugins(const Variant& plugins);
  void OnSysButton(int type, IZRData* command);

  bool page_closes_ = false;
};
