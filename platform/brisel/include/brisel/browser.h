#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "brisel/engine.h"

namespace brisel {

// The events of a browser's element, with their data.
namespace event {

inline constexpr int kPopup = 66536;            // kUrl; out: kCancel.
inline constexpr int kBeforeBrowse = 66537;     // kUrl; out: kCancel. Stop cancels it as well.
inline constexpr int kLoadStart = 66538;        // kUrl, kMainFrame.
inline constexpr int kPageShown = 66539;        // There is something to see.
inline constexpr int kLoadEnd = 66540;          // kUrl, kMainFrame, kStatusCode.
inline constexpr int kLoadError = 66541;        // kUrl, kErrorCode, kErrorText.
inline constexpr int kNavigationState = 66542;  // kIsLoading, kCanGoBack, kCanGoForward.

}  // namespace event

namespace key {

inline constexpr wchar_t kUrl[] = L"URL";
inline constexpr wchar_t kCancel[] = L"bCancel";
inline constexpr wchar_t kMainFrame[] = L"bMain";
inline constexpr wchar_t kStatusCode[] = L"StatusCode";
inline constexpr wchar_t kErrorCode[] = L"ErrCode";
inline constexpr wchar_t kErrorText[] = L"ErrText";
inline constexpr wchar_t kIsLoading[] = L"isLoading";
inline constexpr wchar_t kCanGoBack[] = L"canGoBack";
inline constexpr wchar_t kCanGoForward[] = L"canGoForward";

}  // namespace key

// A web page in a tree of elements.
//
//   brisel::Browser browser(parent);
//   events_.AddEventHandler(browser.element(), brisel::event::kLoadEnd, &MyView::OnLoaded);
//   browser.Navigate(url);
//
// Navigations begin on a later turn of the loop, so cookies and listeners may still follow the
// call. The browser may be destroyed from inside any of its events and script calls, and is dull
// once its element has been destroyed.
class BRISEL_EXPORT Browser {
 public:
  using ScriptHost = std::function<void(std::wstring_view function, std::wstring_view parameters)>;

  // Its element fills `parent`.
  explicit Browser(IHVFrame* parent, const Settings& settings = {});
  Browser(const Browser&) = delete;
  Browser& operator=(const Browser&) = delete;
  // Closes the page and destroys the element.
  ~Browser();

  IHVFrame* element() const;
  // Receives the page's calls of window.external.invoke(function, parameters).
  void SetScriptHost(ScriptHost host);

  void Navigate(std::wstring_view url);
  void Reload();
  void ReloadIgnoringCache();
  void GoBack();
  void GoForward();
  // Also drops the navigations that have not begun yet.
  void Stop();

  void SetCookie(const Cookie& cookie);
  bool DeleteCookie(const std::wstring& url, const std::wstring& name);
  // While a page is on its way, the script waits for it.
  void ExecuteScript(std::wstring_view script);

 private:
  class Session;

  const std::shared_ptr<Session> session_;
};

}  // namespace brisel
