#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "brisel/browser.h"
#include "contract/browser.h"
#include "ui/webview/browser_view_delegate.h"
#include "uikit/view/view_of.h"

// A web page inside another view's frame. It decides what may load, sets the identity cookies and
// carries calls between the page's script and its model (contract/browser.h). Until that model has
// sent the settings there is no browser, and what needs one does nothing.
class BrowserView : public ViewOf<contract::browser::Contract> {
 public:
  // With a model of its own, filling `host`. Keep it in a ViewHolder, so that it is disposed before
  // its delegate goes.
  static std::shared_ptr<BrowserView> Embed(IHVFrame* host, BrowserViewDelegate* delegate);

  void SetDelegate(BrowserViewDelegate* delegate);
  void SetBrowserHidden(bool hidden) { container_->SetHidden(hidden); }

  void LoadUrl(const std::string& url);
  void Reload();
  void GoBack();
  void GoForward();
  void ExecuteScript(std::string_view script);

  // Exact URLs. Each call replaces the list.
  void SetStopNavigateUrls(std::vector<std::string> urls) { stop_navigate_urls_ = std::move(urls); }
  void SetStopPopupUrls(std::vector<std::string> urls) { stop_popup_urls_ = std::move(urls); }

  void SetCookie(const brisel::Cookie& cookie);
  void SetCookieTicket(const std::string& url);
  void SetCookieAppId(const std::string& url);
  void SetCookieAppUid(const std::string& url);

  void PostModuleAction(std::string_view module, int action, Variant param);
  void SendLoadTag(std::string_view tag);
  void SendModelMessage(const Variant& message);

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDispose() override;

  void CreateBrowser(const Variant& settings);
  void BindBrowserEvents();
  void OnJSCallbackChanged(const Variant& callback);
  void OnJSExecuteChanged(const Variant& request);
  void OnWhiteSchemeChanged(const Variant& value);
  void OnTicketChanged(const Variant& value);

  void OnBeforeNavigate(IZRData* event);
  void OnOpenNewPopupUrl(IZRData* event);
  void OnLoadStart(IZRData* event);
  void OnNavigateComplete(IZRData* event);
  void OnNavigateError(IZRData* event);
  void OnNavigationStateChanged(IZRData* event);
  void OnJSInvoke(std::wstring_view function, std::wstring_view parameters);

  bool PassesWhiteSchemes(const std::string& url) const;
  void ReportPageState(contract::browser::PageState state, Variant param = {});
  void ReportFailure(int code, std::string_view message);
  void RenewCookie(const std::string& url, const wchar_t* name,
                   contract::identity_channel::Code request, std::string_view complaint);
  void DeleteCookies(const std::string& url, const wchar_t* name);

  BrowserViewDelegate* delegate_ = nullptr;
  hv::Ref<IHVFrame> container_;
  std::optional<brisel::Browser> browser_;
  bool bound_ = false;

  std::string requested_url_;  // The owner's last.
  std::string current_url_;    // The same, until the main frame has loaded another.
  std::vector<std::string> stop_navigate_urls_;
  std::vector<std::string> stop_popup_urls_;
  std::set<std::string> white_schemes_;
};
