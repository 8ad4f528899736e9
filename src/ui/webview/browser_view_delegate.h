#pragma once

#include "framework/variant.h"

// What a BrowserView tells the view that it lies in.
class BrowserViewDelegate {
 public:
  // The value of contract::browser::Property::kCallback.
  virtual void OnJSCallback(const framework::Variant& callback) = 0;
  // That of kExecute, just before the browser view runs its script.
  virtual void OnJSExecute(const framework::Variant& /*request*/) {}
  // The browser view listens to its model.
  virtual void OnBrowserReady() {}
  // "isLoading", "canGoBack" and "canGoForward", each 0 or 1.
  virtual void OnNavigationStateChanged(const framework::Variant& /*state*/) {}
  // "URL" and "bMain". Both come for every frame of the page.
  virtual void OnLoadStart(const framework::Variant& /*frame*/) {}
  virtual void OnLoadEnd(const framework::Variant& /*frame*/) {}

 protected:
  ~BrowserViewDelegate() = default;
};
