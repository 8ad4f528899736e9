#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/variant.h"
#include "hv/frame.h"

namespace demo {

// One of the demo's web pages while it is shown. In place of HTML it is a skin, and in place of a
// script a function that gives its buttons something to do:
//
//   const WebPageRegistration kNews(kNewsUrl, L"DemoPages.xml|News", [](WebPage& page) {
//     page.OnClick(L"close", [&page] { page.CallClient("close"); });
//   });
//
// A navigation or a call may close the page, which still lives until its handler has returned.
class WebPage {
 public:
  virtual const std::string& url() const = 0;
  virtual void SetText(std::wstring_view element, std::string_view text) = 0;
  // In logical pixels, as a chart's bars are drawn.
  virtual void SetHeight(std::wstring_view element, int height) = 0;
  virtual void OnClick(std::wstring_view button, std::function<void()> handler) = 0;
  // Gets the scripts that the client runs in the page.
  virtual void OnScript(std::function<void(const std::string& script)> handler) = 0;

  virtual void Navigate(std::string_view url) = 0;
  // Through the script bridge, with the parameters as JSON.
  virtual void CallClient(std::string_view function, const framework::Variant& parameters = {}) = 0;

 protected:
  ~WebPage() = default;
};

// Puts a page on the demo's web. `address` is its URL without a query.
struct WebPageRegistration {
  using Script = void (*)(WebPage& page);

  WebPageRegistration(std::string_view address, std::wstring_view skin, Script script);

  // Null when there is no page at that URL.
  static const WebPageRegistration* Find(std::string_view url);

  const std::string address;
  const std::wstring skin;
  const Script script;
};

}  // namespace demo
