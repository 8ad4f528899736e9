#pragma once

#include "framework/variant.h"

// What a BrowserView tells the view that it lies in.
class BrowserViewDelegate {
 public:
  // The browser element's names, as the keys of what these calls get.
  static constexpr char kIsLoading[] = "isLoading";
  static constexpr char kCanGoBack[] = "canGoBack";
  static constexpr char kCanGoForward[] = "canGoForward";
  static constexpr char kUrl[] = "URL";
  static constexpr char kMainFrame[] = "bMain";

  // The value of contract::browser::Property::kCallback.
  virtual void OnJSCallback(const framework::Variant& callback) = 0;
  // That of kExecute, just before the browser view runs its script.
  virtual void OnJSExecute(const framework::Variant& /*request*/) {}
  // The browser view listens to its model.
  virtual void OnBrowserReady() {}
  // kIsLoading, kCanGoBack and kCanGoForward, each 0 or 1.
  virtual void OnNavigationStateChanged(const framework::Variant& /*state*/) {}
  // kUrl and kMainFrame. Both come for every frame of the page.
  virtual void OnLoadStart(const framework::Variant& /*frame*/) {}
  virtual void OnLoadEnd(const framework::Variant& /*frame*/) {}

 protected:
  ~BrowserViewDelegate() = default;
};
