#pragma once

#include <memory>
#include <string_view>

#include "ui/webview/browser_view.h"
#include "ui/webview/load_indicators.h"

// The base of the windows that are mostly one web page. A subclass makes its window, calls
// BuildPage in it and loads its URL. An override of OnActivate, OnDispose or OnJSCallback calls
// this class's too.
class WebViewBaseView : public AppView, protected BrowserViewDelegate {
 protected:
  struct PageOptions {
    bool show_loading_bar = false;  // Also shows the title bar.
    bool show_error_frame = false;
    bool show_operation_frame = false;  // Back, forward and refresh.
  };

  // Fills `host`. A second call changes nothing.
  hv::Ref<IHVFrame> BuildPage(IHVFrame* host, const PageOptions& options);
  // Empty before BuildPage and after Dispose.
  std::shared_ptr<BrowserView> GetBrowserView() const { return browser_view_.shared(); }

  void OnActivate() override;
  void OnDispose() override;

  // What the page's script may ask for.
  virtual void Close() { Dispose(); }
  // The page's title, as the caption too. A window that puts more in its caption does so by a
  // title of its own, which the page's title leaves alone.
  void SetTitle(std::wstring_view title);

  void OnJSCallback(const Variant& callback) override;
  void OnNavigationStateChanged(const Variant& state) override;
  void OnLoadStart(const Variant& frame) override;
  void OnLoadEnd(const Variant& frame) override;

 private:
  void BuildOperationPanel();
  void BindToBrowser(IHVFrame* panel, std::wstring_view button, void (BrowserView::*operation)());
  void EnableOperation(std::wstring_view button, bool enabled);

  hv::Ref<IHVFrame> container_;
  hv::Ref<IHVFrame> operation_panel_;
  LoadIndicators indicators_;
  ViewHolder<BrowserView> browser_view_;
};
