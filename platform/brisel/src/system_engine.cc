/*
 * Drives the system's browser control as an Engine and translates its events for the client. The
 * control is made at the first load, not with the engine. Load starts a navigation; from then on
 * OnEvent hands each event to its method, which updates url_, http_status_, failed_ and state_ and
 * tells the client. Failures from the call itself and from the events meet in Fail. Once a load
 * has failed, its remaining events are passed over until the main frame begins another navigation.
 */
#include "system_engine.h"

#include <exdispid.h>
#include <mshtml.h>
#include <shellapi.h>
#include <wininet.h>

#include <utility>

#include "script_bridge.h"

namespace brisel {
namespace {

// Where the events of DWebBrowserEvents2 have their arguments.
constexpr UINT kFrameArgument = 0;
// The positions count from 0 in the order in which the events declare their arguments.
constexpr UINT kUrlArgument = 1;
constexpr UINT kBeforeNavigateCancel = 6;
constexpr UINT kErrorStatus = 3;
constexpr UINT kErrorCancel = 4;
constexpr UINT kNewWindowCancel = 1;
constexpr UINT kNewWindowUrl = 4;
constexpr UINT kCommand = 0;
constexpr UINT kCommandEnabled = 1;

// The control can be there without the part that shows HTML, and then never answers.
HRESULT FindHtmlSupport() {
  ATL::CComPtr<IUnknown> factory;
  // Asking for the class object is enough to learn whether the part is registered and loads; no
  // document is made.
  return CoGetClassObject(__uuidof(HTMLDocument), CLSCTX_INPROC_SERVER, nullptr, __uuidof(IUnknown),
                          factory.ReceiveVoid());
}

bool IsWebAddress(std::wstring_view url) {
  // ShellExecuteW opens files and programs as well as addresses, so OnNewWindow lets only these
  // two schemes reach it.
  return url.starts_with(L"https://") || url.starts_with(L"http://");
}

// A semicolon would end the value and start an attribute of its own, and a line break would end
// the cookie.
bool IsCookieSafe(std::wstring_view text) { return text.find_first_of(L";\r\n") == text.npos; }

bool WriteCookie(const std::wstring& url, const std::wstring& name, const std::wstring& data) {
  return InternetSetCookieW(url.c_str(), name.c_str(), data.c_str());
}

}  // namespace

std::shared_ptr<Engine> SystemEngine::Make(IHVFrame* frame, const Settings& settings,
                                           std::weak_ptr<EngineClient> client) {
  return std::make_shared<SystemEngine>(frame, settings, std::move(client));
}

SystemEngine::SystemEngine(IHVFrame* frame, Settings settings, std::weak_ptr<EngineClient> client)
    : frame_(frame), settings_(std::move(settings)), client_(std::move(client)) {}

void SystemEngine::Navigate(const std::wstring& url) { Load(url, 0); }

// The control's own refresh raises no events.
void SystemEngine::Reload(bool bypass_cache) {
  // The address is the last one the main frame was given or failed to load; before that there is
  // nothing to reload. navNoHistory keeps the reload from adding an entry to the history.
  if (!url_.empty()) Load(url_, navNoHistory | (bypass_cache ? navNoReadFromCache : 0));
}

void SystemEngine::Stop() {
  if (const auto browser = control_.browser()) browser->Stop();
  // The client hears at once that loading is over, without waiting for an event of the control.
  if (const auto client = client_.lock()) SetLoading(*client, false);
}

void SystemEngine::GoBack() {
  if (const auto browser = control_.browser()) browser->GoBack();
}

void SystemEngine::GoForward() {
  if (const auto browser = control_.browser()) browser->GoForward();
}

void SystemEngine::SetCookie(const Cookie& cookie) {
  // The four texts are searched as one, and a cookie with a forbidden character in any of them is
  // dropped without a word.
  if (!IsCookieSafe(cookie.name + cookie.value + cookie.domain + cookie.path)) return;
  // Value "1", domain "d" and path "/" become "1; domain=d; path=/".
  std::wstring data = cookie.value;
  if (!cookie.domain.empty()) data += L"; domain=" + cookie.domain;
  if (!cookie.path.empty()) data += L"; path=" + cookie.path;
  WriteCookie(cookie.url, cookie.name, data);
}

bool SystemEngine::DeleteCookie(const std::wstring& url, const std::wstring& name) {
  // A cookie is removed by writing it with a date in the past. The answer tells whether the write
  // succeeded, not whether there was such a cookie.
  return WriteCookie(url, name, L"; path=/; expires=Thu, 01-Jan-1970 00:00:01 GMT");
}

void SystemEngine::ExecuteScript(const std::wstring& script) {
  ATL::CComPtr<IHTMLWindow2> window;
  if (const auto document = control_.GetDocument<IHTMLDocument2>()) {
    document->get_parentWindow(window.Receive());
  }
  ATL::CComVariant result;
  if (window) window->execScript(ATL::CComBSTR(script), ATL::CComBSTR(L"JScript"), &result);
}

// Takes the address by value because Reload passes url_, which OnBeforeNavigate may overwrite
// while Navigate2 is running. Success here means only that the navigation was accepted; the events
// tell the rest.
void SystemEngine::Load(std::wstring url, LONG flags) {
  const auto client = client_.lock();
  HRESULT result = EnsureControl();
  if (SUCCEEDED(result)) {
    ATL::CComVariant address(url);
    ATL::CComVariant options(flags);
    ATL::CComVariant none;
    ATL::CComVariant headers(
        settings_.user_agent.empty() ? L"" : L"User-Agent: " + settings_.user_agent + L"\r\n");
    result = control_.browser()->Navigate2(&address, &options, &none, &none, &headers);
  }
  // A navigation that the client has refused ends this way too.
  if (SUCCEEDED(result) || result == E_ABORT || !client) return;
  // No event has recorded the address if the control could not be made. Fail reports url_, and a
  // later Reload tries it again.
  url_ = std::move(url);
  Fail(*client, result);
}

HRESULT SystemEngine::EnsureControl() {
  if (control_.browser()) return S_OK;
  if (const HRESULT result = FindHtmlSupport(); FAILED(result)) return result;
  // The plain this is good enough because control_ is a member and disconnects its events when it
  // is destroyed.
  const auto on_event = [this](DISPID event, const Arguments& arguments) {
    OnEvent(event, arguments);
  };
  return control_.Create(frame_, on_event, ATL::MakeRef<ScriptBridge>(client_)).result;
}

bool SystemEngine::IsMainFrame(const Arguments& arguments) const {
  // COM promises equal pointers for the same object only for IUnknown, so both sides are brought
  // to that interface.
  return ATL::QueryAs<IUnknown>(arguments.ObjectAt(kFrameArgument)) ==
         ATL::QueryAs<IUnknown>(control_.browser());
}

void SystemEngine::OnEvent(DISPID event, const Arguments& arguments) {
  // Both are held until the handler is done, since the client may close the browser during any
  // call. In the engine's destructor the lock gives null, and the event is ignored.
  const auto alive = weak_from_this().lock();
  const auto client = client_.lock();
  if (!alive || !client) return;
  switch (event) {
    case DISPID_BEFORENAVIGATE2:
      return OnBeforeNavigate(*client, arguments);
    case DISPID_NAVIGATEERROR:
      return OnNavigateError(*client, arguments);
    case DISPID_NAVIGATECOMPLETE2:
      return OnNavigateComplete(*client, arguments);
    case DISPID_DOCUMENTCOMPLETE:
      return OnDocumentComplete(*client, arguments);
    case DISPID_NEWWINDOW3:
      return OnNewWindow(*client, arguments);
    case DISPID_COMMANDSTATECHANGE:
      return OnCommandStateChange(*client, arguments);
  }
}

void SystemEngine::OnBeforeNavigate(EngineClient& client, const Arguments& arguments) {
  const std::wstring_view url = arguments.TextAt(kUrlArgument);
  // Frames inside the page are asked about too. A refusal changes no state, so the page that is
  // showing keeps its address and status.
  if (!client.OnBeforeBrowse(url)) return arguments.RaiseFlag(kBeforeNavigateCancel);
  if (!IsMainFrame(arguments)) return;
  url_ = url;
  // A good answer raises no event with a status, so 200 is assumed until OnNavigateError brings
  // another.
  http_status_ = kHttpOk;
  failed_ = false;
  SetLoading(client, true);
}

// The status is an HRESULT, or that of a server which has answered with an error page.
void SystemEngine::OnNavigateError(EngineClient& client, const Arguments& arguments) {
  if (!IsMainFrame(arguments)) return;
  const LONG status = arguments.NumberAt(kErrorStatus);
  // An HTTP status such as 404 is positive and counts as success here: the server's error page
  // goes on loading, and OnLoadEnd later reports 404. Failed HRESULTs are negative and go on to
  // Fail.
  if (SUCCEEDED(status)) {
    http_status_ = status;
    return;
  }
  // Cancelling keeps the control from loading its own error page.
  arguments.RaiseFlag(kErrorCancel);
  Fail(client, status);
}

void SystemEngine::OnNavigateComplete(EngineClient& client, const Arguments& arguments) {
  if (failed_) return;
  const bool main_frame = IsMainFrame(arguments);
  client.OnLoadStart(arguments.TextAt(kUrlArgument), main_frame);
  if (!main_frame) return;
  client.OnPageShown();
  // The window appears only once the new page has arrived, so after a failure it stays hidden
  // until then.
  control_.SetShown(true);
}

void SystemEngine::OnDocumentComplete(EngineClient& client, const Arguments& arguments) {
  if (failed_) return;
  const bool main_frame = IsMainFrame(arguments);
  // http_status_ belongs to the main frame; other frames are reported with 200.
  client.OnLoadEnd(arguments.TextAt(kUrlArgument), main_frame, main_frame ? http_status_ : kHttpOk);
  if (main_frame) SetLoading(client, false);
}

// A pop-up opens in the user's own browser, where the page has no bridge.
void SystemEngine::OnNewWindow(EngineClient& client, const Arguments& arguments) {
  arguments.RaiseFlag(kNewWindowCancel);
  // ShellExecuteW needs a terminated string, which a view does not promise.
  const std::wstring url(arguments.TextAt(kNewWindowUrl));
  if (client.OnPopup(url) && IsWebAddress(url)) {
    ShellExecuteW(nullptr, L"open", url.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  }
}

void SystemEngine::OnCommandStateChange(EngineClient& client, const Arguments& arguments) {
  const LONG command = arguments.NumberAt(kCommand);
  // The event also comes for the toolbar in general, with a command that is neither of these.
  if (command != CSC_NAVIGATEBACK && command != CSC_NAVIGATEFORWARD) return;
  bool& possible = command == CSC_NAVIGATEBACK ? state_.can_go_back : state_.can_go_forward;
  possible = arguments.BoolAt(kCommandEnabled);
  client.OnNavigationState(state_);
}

void SystemEngine::Fail(EngineClient& client, HRESULT error) {
  // Set first, so that events raised during the calls below are already passed over.
  failed_ = true;
  control_.SetShown(false);
  // The error goes out before the end of loading. The session drops its waiting scripts on the
  // error, whereas the change of state would run them.
  client.OnLoadError(url_, error, L"The page could not be loaded");
  SetLoading(client, false);
}

void SystemEngine::SetLoading(EngineClient& client, bool loading) {
  // Only a change is reported: when Stop has already ended the loading, a later OnDocumentComplete
  // sends no second notice.
  if (std::exchange(state_.loading, loading) != loading) client.OnNavigationState(state_);
}

}  // namespace brisel
