/*
 * Hosts a browser element and stands between its events, the view's model and a delegate.
 * Activation asks the model for settings; their arrival creates the browser and binds its events,
 * and until then calls such as LoadUrl or Reload have no effect. A load renews the identity
 * cookies, records the URL, navigates and reports the page state. Navigation events are checked
 * against the stop list and the white schemes, and their outcomes go to the model, the delegate or
 * both. Script calls from the page travel to the model, and scripts from the model come back to
 * the page.
 */
#include "ui/webview/browser_view.h"

#include <algorithm>

#include "contract/channels.h"
#include "ui/webview/navigation_policy.h"
#include "util/log.h"
#include "util/text.h"

namespace {

using namespace contract::browser;
using contract::identity_channel::Code;
using framework::Variant;
using util::Utf16ToUtf8;
using util::Utf8ToUtf16;
using util::WithoutQuery;
namespace key = brisel::key;

constexpr wchar_t kEngineLogFile[] = L"brisel_core.log";
constexpr int kNoHttpStatus = 0;  // A local file's.

std::string UrlOf(const IZRData* event) { return Utf16ToUtf8(event->GetString(key::kUrl)); }

// int{} turns the main frame flag into the 0 or 1 that the delegate is given.
Variant DescribeFrame(const IZRData* event) {
  return Variant::Object({{browser_state::kUrl, UrlOf(event)},
                          {browser_state::kMainFrame, int{event->GetBool(key::kMainFrame)}}});
}

}  // namespace

std::shared_ptr<BrowserView> BrowserView::Embed(IHVFrame* host, BrowserViewDelegate* delegate) {
  const auto view = MakeView<BrowserView>(orvane::GetAppViewModel(kModelId));
  // Init comes before SetDelegate. If the subscriptions are made during Init, bound_ is already
  // true and SetDelegate itself reports readiness.
  view->Init({}, host);
  view->SetDelegate(delegate);
  return view;
}

void BrowserView::SetDelegate(BrowserViewDelegate* delegate) {
  delegate_ = delegate;
  // Readiness needs both a delegate and the subscriptions, in either order. Whichever comes second
  // makes the call: this line, or the end of SubscribeProperties.
  if (delegate_ && bound_) delegate_->OnBrowserReady();
}

void BrowserView::LoadUrl(const std::string& url) {
  if (!browser_) return;
  // The cookies have to be in place before Navigate, so that the first request can carry them.
  SetCookieTicket(url);
  SetCookieAppId(url);
  SetCookieAppUid(url);
  // Set before Navigate, because OnBeforeNavigate compares the URL with requested_url_ to
  // recognise the debug page.
  requested_url_ = current_url_ = url;
  browser_->Navigate(Utf8ToUtf16(url));
  ReportPageState(PageState::kStarted);
}

void BrowserView::Reload() {
  ORVANE_LOG(Trace) << "Reload url[" << WithoutQuery(current_url_) << "]";
  if (!browser_) return;
  browser_->Reload();
  ReportPageState(PageState::kReloading);
}

void BrowserView::GoBack() {
  if (browser_) browser_->GoBack();
}

void BrowserView::GoForward() {
  if (browser_) browser_->GoForward();
}

void BrowserView::ExecuteScript(std::string_view script) {
  if (browser_) browser_->ExecuteScript(Utf8ToUtf16(script));
}

void BrowserView::SetCookie(const brisel::Cookie& cookie) {
  if (browser_) browser_->SetCookie(cookie);
}

void BrowserView::SetCookieTicket(const std::string& url) {
  RenewCookie(url, L"ticket", Code::kTicket, "ticket is empty!");
}

void BrowserView::SetCookieAppId(const std::string& url) {
  RenewCookie(url, L"app_id", Code::kAppId, "app id is empty!");
}

void BrowserView::SetCookieAppUid(const std::string& url) {
  RenewCookie(url, L"app_uid", Code::kAppUid, "app uid result is empty!");
}

void BrowserView::PostModuleAction(std::string_view module, int action, Variant param) {
  SendAction(Action::kModuleAction,
             Variant::Object({{kModule, module}, {kAction, action}, {kParam, std::move(param)}}));
}

void BrowserView::SendLoadTag(std::string_view tag) {
  SendAction(Action::kLoadTag, Variant::Object({{kLoadTag, tag}}));
}

void BrowserView::SendModelMessage(const Variant& message) {
  SendDoAction(Action::kMessage, message);
}

void BrowserView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kCallback, &BrowserView::OnJSCallbackChanged);
  Subscribe(model, Property::kExecute, &BrowserView::OnJSExecuteChanged);
  Subscribe(model, Property::kWhiteSchemes, &BrowserView::OnWhiteSchemeChanged);
  Subscribe(model, Property::kSettings, &BrowserView::CreateBrowser);
  Subscribe(model, Property::kTicketChanged, &BrowserView::OnTicketChanged);
  // Set after the last subscription, so OnBrowserReady means that the view already listens to
  // every property above.
  bound_ = true;
  if (delegate_) delegate_->OnBrowserReady();
}

hv::Ref<IHVFrame> BrowserView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (root_frame()) return root_frame();
  LoadSkin(L"platformxtml:browserWnd.xml|browserFrame", host);
  container_ = Find(L"browserWebviewFrame");
  return root_frame();
}

void BrowserView::OnActivate() {
  // The answer comes through Property::kSettings and leads to CreateBrowser. If the browser exists
  // by now, the next line binds its events; if not, CreateBrowser does so later.
  SendAction(Action::kQuerySettings, Variant::Object({{kUserAgent, ""}}));
  BindBrowserEvents();
}

void BrowserView::OnDispose() {
  // Cleared first, so that nothing raised while the browser is torn down reaches the delegate. The
  // browser then goes before the container that it was created in.
  delegate_ = nullptr;
  browser_.reset();
  container_.Reset();
}

void BrowserView::CreateBrowser(const Variant& settings) {
  // The first settings win: later ones leave the existing browser as it is. Without a root frame
  // there is no container to create it in.
  if (!root_frame() || browser_) return;
  // The folder and the file name are joined without a separator, so the folder has to end with
  // one: "logs/" gives "logs/brisel_core.log". Null settings give an empty path.
  const std::wstring log_path =
      settings.IsNull() ? L"" : settings.GetWStr(kLogPath) + kEngineLogFile;
  browser_.emplace(container_, brisel::Settings{settings.GetWStr(kUserAgent), log_path});
  browser_->SetScriptHost([this](std::wstring_view function, std::wstring_view parameters) {
    OnJSInvoke(function, parameters);
  });
  BindBrowserEvents();
}

// Binding again replaces the handlers, so it does not matter when the settings come.
void BrowserView::BindBrowserEvents() {
  if (!browser_) return;
  IHVFrame* const element = browser_->element();
  On(element, brisel::event::kBeforeBrowse, &BrowserView::OnBeforeNavigate);
  On(element, brisel::event::kPopup, &BrowserView::OnOpenNewPopupUrl);
  On(element, brisel::event::kLoadEnd, &BrowserView::OnNavigateComplete);
  On(element, brisel::event::kLoadError, &BrowserView::OnNavigateError);
  On(element, brisel::event::kNavigationState, &BrowserView::OnNavigationStateChanged);
  On(element, brisel::event::kLoadStart, &BrowserView::OnLoadStart);
}

void BrowserView::OnJSCallbackChanged(const Variant& callback) {
  if (delegate_) delegate_->OnJSCallback(callback);
}

void BrowserView::OnJSExecuteChanged(const Variant& request) {
  // The delegate hears of the request even if it holds no script, and before any script runs.
  if (delegate_) delegate_->OnJSExecute(request);
  if (request.Has(kScript)) ExecuteScript(request.GetStr(kScript));
}

void BrowserView::OnWhiteSchemeChanged(const Variant& value) {
  // Prefixes are only ever added, so a later value extends the set instead of replacing it.
  // Entries that are not strings are skipped, and duplicates collapse in the set.
  for (const Variant& prefix : value[kSchemes].AsArray()) {
    if (prefix.IsString()) white_schemes_.insert(prefix.AsStr());
  }
}

void BrowserView::OnTicketChanged(const Variant& value) {
  // A ticket for a page that has since been left is ignored. The comparison is exact, so the model
  // has to send the URL just as current_url_ holds it.
  if (value.GetStr(kUrl) == current_url_) SetCookieTicket(current_url_);
}

void BrowserView::OnBeforeNavigate(IZRData* event) {
  const std::string url = UrlOf(event);
  const bool listed = std::ranges::count(stop_navigate_urls_, url) > 0;
  if (!listed) ORVANE_LOG(Trace) << "Start Navigate url[" << WithoutQuery(url) << "]";
  // Either check is enough to stop the load, so a URL that matches a white scheme is still stopped
  // if it is listed.
  if (!PassesWhiteSchemes(url) || listed) browser_->Stop();
}

bool BrowserView::PassesWhiteSchemes(const std::string& url) const {
  // Three cases skip the prefix check: no prefixes have been received, the URL is empty, or it is
  // the debug page.
  if (white_schemes_.empty() || url.empty() || IsTrustedDebugPage(url, requested_url_)) return true;
  if (!MatchesWhiteScheme(url, white_schemes_)) {
    ORVANE_LOG(Trace) << "URL not in White Scheme,Stop Load it! url[" << WithoutQuery(url);
    return false;
  }
  ORVANE_LOG(Trace) << "Start Navigate Load White Scheme url[" << WithoutQuery(url) << "]";
  return true;
}

void BrowserView::OnOpenNewPopupUrl(IZRData* event) {
  const std::string url = UrlOf(event);
  ORVANE_LOG(Trace) << "Open popup url[" << WithoutQuery(url) << "]";
  // The event is changed only for a listed URL; other popups keep the browser's default handling.
  if (std::ranges::count(stop_popup_urls_, url) == 0) return;
  event->SetBool(key::kCancel, true);
  ORVANE_LOG(Trace) << "Stop popup url open";
}

void BrowserView::OnLoadStart(IZRData* event) {
  if (delegate_) delegate_->OnLoadStart(DescribeFrame(event));
}

void BrowserView::OnNavigateComplete(IZRData* event) {
  const int status = event->GetInt(key::kStatusCode);
  const std::string url = UrlOf(event);
  ORVANE_LOG(Trace) << "Navigate complete, status[" << status << "], url[" << WithoutQuery(url)
                    << "]";
  // Only the main frame decides the page's state. If it ends with 404, kFailed is reported with
  // code 404 and current_url_ keeps its old value; a subframe that ends with 404 changes neither
  // and only reaches the delegate below.
  if (event->GetBool(key::kMainFrame)) {
    if (status == brisel::kHttpOk || status == kNoHttpStatus) {
      current_url_ = url;
      ReportPageState(PageState::kLoaded, Variant::Object({{kUrl, url}}));
    } else {
      ReportFailure(status, "Http retcode error");
    }
  }
  if (delegate_) delegate_->OnLoadEnd(DescribeFrame(event));
}

void BrowserView::OnNavigateError(IZRData* event) {
  const int code = event->GetInt(key::kErrorCode);
  const std::string text = Utf16ToUtf8(event->GetString(key::kErrorText));
  ORVANE_LOG(Trace) << "Navigate error, error_code[" << code << "], error_msg[" << text << "]";
  ReportFailure(code, text);
}

void BrowserView::OnNavigationStateChanged(IZRData* event) {
  if (!delegate_) return;
  auto state = Variant::Object();
  state.Set(browser_state::kIsLoading, int{event->GetBool(key::kIsLoading)})
      .Set(browser_state::kCanGoBack, int{event->GetBool(key::kCanGoBack)})
      .Set(browser_state::kCanGoForward, int{event->GetBool(key::kCanGoForward)});
  delegate_->OnNavigationStateChanged(state);
}

// The parameters stay out of the log: pages pass tokens in them.
void BrowserView::OnJSInvoke(std::wstring_view function, std::wstring_view parameters) {
  ORVANE_LOG(Trace) << "OnJsInvoke url[" << WithoutQuery(current_url_) << "], func_name["
                    << function << "]";
  SendAction(Action::kScriptCall, Variant::Object({{kUrl, current_url_},
                                                   {kFunction, Utf16ToUtf8(function)},
                                                   {kParameters, Utf16ToUtf8(parameters)}}));
}

void BrowserView::ReportPageState(PageState state, Variant param) {
  auto report = Variant::Object({{kAction, state}});
  // Without a param the key is left out altogether, so the model can tell "none" from an empty
  // value.
  if (!param.IsNull()) report.Set(kParam, std::move(param));
  SendAction(Action::kPageState, report);
}

void BrowserView::ReportFailure(int code, std::string_view message) {
  ReportPageState(PageState::kFailed,
                  Variant::Object({{kErrorCode, code}, {kErrorMessage, message}}));
}

// Replaces one identity cookie: the old one is deleted, the identity channel is asked for a new
// value, and that is set for the URL. The channel's answer is awaited in the call, so LoadUrl can
// navigate right after its three renewals.
void BrowserView::RenewCookie(const std::string& url, const wchar_t* name, Code request,
                              std::string_view complaint) {
  if (url.empty()) {
    ORVANE_LOG(Error) << "url is empty.";
    return;
  }
  // Deleted before asking, so a failed or empty answer leaves no cookie of this name behind,
  // rather than one with an outdated value.
  DeleteCookies(url, name);

  framework::IChannel* const identity = orvane::GetAppChannel(contract::Channel::kIdentity);
  Variant answer;
  if (!identity || !identity->Send(request, url, &answer)) return;
  if (answer.AsStr().empty()) {
    ORVANE_LOG(Failure) << complaint << " url: " << WithoutQuery(url);
    return;
  }
  // The path "/" makes the cookie valid for the whole host, not just for the folder of this URL.
  SetCookie({.url = Utf8ToUtf16(url), .name = name, .value = answer.AsWStr(), .path = L"/"});
}

void BrowserView::DeleteCookies(const std::string& url, const wchar_t* name) {
  // Without a browser there is nothing to delete, so only a failed deletion in an existing one is
  // logged.
  if (!browser_ || browser_->DeleteCookie(Utf8ToUtf16(url), name)) return;
  ORVANE_LOG(Trace) << "delete cookie failed! url: " << WithoutQuery(url)
                    << " cookie_name: " << name;
}
