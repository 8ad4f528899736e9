#pragma once

#include "contract/browser.h"
#include "ui/webview/browser_view.h"
#include "uikit/view/view_of.h"

// The developers' window. Its page is chosen by the back end, which it announces itself to.
class DevHelperView : public ViewOf<contract::browser::Contract>, private BrowserViewDelegate {
 public:
  explicit DevHelperView(bool topmost) : topmost_(topmost) {}

  void ShowWindow(int command);

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override { browser_view_.Reset(); }
  void OnJSCallback(const Variant& callback) override { OnScriptCallback(callback); }

  void OnScriptCallback(const Variant& callback);
  void LoadUrl(const std::string& url);
  void RunScript(const Variant& request);

  const bool topmost_;
  ViewHolder<BrowserView> browser_view_;
};
