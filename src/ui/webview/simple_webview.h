#pragma once

#include <string>
#include <string_view>

#include "ui/webview/browser_view.h"
#include "ui/webview/load_indicators.h"

class SimpleWebview;

class SimpleWebviewDelegate {
 public:
  // The user is closing the window.
  virtual void OnWebviewClosed(SimpleWebview* view) = 0;

 protected:
  ~SimpleWebviewDelegate() = default;
};

// A window for one web page, which has no model: its owner sets it up and then shows it.
// SimpleWebviewFactory makes them.
class SimpleWebview : public AppView, private BrowserViewDelegate {
 public:
  void SetDelegate(SimpleWebviewDelegate* delegate) { delegate_ = delegate; }

  void LoadUrl(const std::string& url);
  void SetCookie(const brisel::Cookie& cookie);
  void SetTitle(std::string_view title);
  // What the window adds around its page.
  SIZE AdjustSizeForFrame() const;
  void SetSize(SIZE size);
  void SetWindowFlag(bool resizable) { window()->SetFixedSize(!resizable); }
  void Show();

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDispose() override { browser_view_.Reset(); }
  void OnJSCallback(const Variant& callback) override;

  void OnWindowClosed();

  SimpleWebviewDelegate* delegate_ = nullptr;
  LoadIndicators indicators_;
  ViewHolder<BrowserView> browser_view_;
};
