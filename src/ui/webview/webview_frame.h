#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "brisel/browser.h"
#include "uikit/web/web_state_layers.h"

class WebviewDelegate {
 public:
  // False cancels the navigation.
  virtual bool OnBeforeNavigate(std::wstring_view /*url*/) { return true; }
  virtual void OnNavigateComplete(std::wstring_view /*url*/) {}
  // The frame is showing its error pane already.
  virtual void OnNavigateError() {}
  // The user has asked that pane for another try.
  virtual void OnRetry() {}

 protected:
  ~WebviewDelegate() = default;
};

// One web page under its loading and error panes, for a view that only watches where it goes. It
// has no model and no script bridge.
class WebviewFrame {
 public:
  // `owner`, whose member this is, is kept alive while the delegate is being called.
  explicit WebviewFrame(uikit::CallbackOwner owner = {});

  // Answers the container, which fills `parent`. `delegate` may be null.
  hv::Ref<IHVFrame> Create(IHVFrame* parent, WebviewDelegate* delegate);

  void LoadUrl(const std::string& url);
  void ShowLoading(bool show) { layers_.ShowLoading(container_, show); }
  void ShowLoadError(bool show) { layers_.ShowError(container_, show); }

  // Stops the page. After Close the delegate hears nothing more either.
  void CloseBrowser();
  void Close();

 private:
  void Bind(int event, void (WebviewFrame::*handler)(IZRData*));

  void OnBeforeNavigate(IZRData* event);
  void OnLoadStart(IZRData* event);
  void OnNavigateComplete(IZRData* event);
  void OnNavigateError(IZRData* event);
  void Retry();

  WebviewDelegate* delegate_ = nullptr;
  hv::Ref<IHVFrame> container_;
  std::optional<brisel::Browser> browser_;
  WebStateLayers layers_;
  uikit::EventListeners events_;
};
