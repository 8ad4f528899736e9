#pragma once

#include "framework/variant.h"

// The keys of what the navigation and load calls below get: the browser element's own names.
namespace browser_state {

inline constexpr char kIsLoading[] = "isLoading";
inline constexpr char kCanGoBack[] = "canGoBack";
inline constexpr char kCanGoForward[] = "canGoForward";
inline constexpr char kUrl[] = "URL";
inline constexpr char kMainFrame[] = "bMain";

}  // namespace browser_state

// What a BrowserView tells the view that it lies in.
class BrowserViewDelegate {
 public:
  // The value of contract::browser::Property::kCallback.
  virtual void OnJSCallback(const framework::Variant& callback) = 0;
  // That of kExecute, just before the browser view runs its script.
  virtual void OnJSExecute(const framework::Variant& /*request*/) {}
  // The browser view listens to its model.
  virtual void OnBrowserReady() {}
  // browser_state::kIsLoading, kCanGoBack and kCanGoForward, each 0 or 1.
  virtual void OnNavigationStateChanged(const framework::Variant& /*state*/) {}
  // browser_state::kUrl and kMainFrame. Both come for every frame of the page.
  virtual void OnLoadStart(const framework::Variant& /*frame*/) {}
  virtual void OnLoadEnd(const framework::Variant& /*frame*/) {}

 protected:
  ~BrowserViewDelegate() = default;
};
