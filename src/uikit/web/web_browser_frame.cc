#include "uikit/web/web_browser_frame.h"

#include <exdispid.h>
#include <mshtml.h>

#include "basalt/strings.h"
#include "hv/window.h"
#include "uikit/element/object_map.h"
#include "util/log.h"

REGISTER_CLASS(CWebBrowserFrameImpl, IWebBrowserFrame::kClassId);

namespace {

// Where the browser's events have these arguments.
constexpr UINT kUrlArgument = 1;
constexpr UINT kErrorCancelArgument = 4;

void Forward(DISPID event, const ATL::DispatchArguments& in, IWebBrowserEventHost& host) {
  IDispatch* const browser = in.ObjectAt(0);
  VARIANT* const url = in.ValueAt(kUrlArgument);
  switch (event) {
    case DISPID_BEFORENAVIGATE2:
      host.HandleBeforeNavigate2(browser, url, in.ValueAt(2), in.ValueAt(3), in.ValueAt(4),
                                 in.ValueAt(5), in.FlagAt(6));
      break;
    case DISPID_NAVIGATEERROR:
      host.HandleNaviagteError(browser, url, in.ValueAt(2), in.ValueAt(3), in.FlagAt(4));
      break;
    case DISPID_NAVIGATECOMPLETE2:
      host.HandleNavigateComplete2(browser, url);
      break;
    case DISPID_DOWNLOADBEGIN:
      host.HandleDownloadBegin();
      break;
    case DISPID_DOWNLOADCOMPLETE:
      host.HandleDownloadComplete();
      break;
  }
}

void ZoomToScreen(IWebBrowser2* browser) {
  ATL::CComVariant percent(static_cast<LONG>(hv::dpi::GetDPIScale() * 100.0F));
  if (browser) browser->ExecWB(OLECMDID_OPTICAL_ZOOM, OLECMDEXECOPT_DODEFAULT, &percent, nullptr);
}

}  // namespace

HRESULT CWebBrowserFrameImpl::Create(IHVElement* parent, IZRData* attributes) {
  if (const HRESULT result = CustomControl::Create(parent, attributes); FAILED(result)) {
    return result;
  }
  const auto [result, failure] = control_.Create(
      this, std::bind_front(&CWebBrowserFrameImpl::OnBrowserEvent, this), /*external=*/nullptr);
  if (FAILED(result)) {
    ORVANE_LOG(Error) << failure;
    return result;
  }
  messages_.AddMessageHandler(GetWindow(), hv::MessageId::kAppActivation,
                              &CWebBrowserFrameImpl::OnHostWindowActivation);
  return S_OK;
}

void CWebBrowserFrameImpl::FinalDestroy() {
  const ATL::CComPtr<CWebBrowserFrameImpl> alive(this);
  messages_.Clear();
  control_.Destroy();
  site_handler_.Reset();
  event_host_.Reset();
  CustomControl::FinalDestroy();
}

// The state is set first, because the browser may report a failure from inside the call.
HRESULT CWebBrowserFrameImpl::Navigate(std::wstring_view address) {
  ATL::CComVariant target(address);
  if (!target.bstrVal) return E_OUTOFMEMORY;
  const ATL::CComPtr<CWebBrowserFrameImpl> alive(this);
  address_ = ATL::TextOf(&target);
  ApplyLoadState(LoadState::kLoading);

  const auto browser = control_.browser();
  const HRESULT result =
      browser ? browser->Navigate2(&target, nullptr, nullptr, nullptr, nullptr) : E_FAIL;
  if (FAILED(result)) ApplyLoadState(LoadState::kError);
  return result;
}

STDMETHODIMP CWebBrowserFrameImpl::GetExternal(IDispatch** external) {
  if (external) *external = nullptr;
  return E_NOTIMPL;
}

void CWebBrowserFrameImpl::OnBrowserEvent(DISPID event, const ATL::DispatchArguments& arguments) {
  const ATL::CComPtr<CWebBrowserFrameImpl> alive(this);
  if (const auto host = event_host_) Forward(event, arguments, *host);
  if (event == DISPID_NAVIGATEERROR) OnNavigateError(arguments);
  if (event == DISPID_DOCUMENTCOMPLETE) OnDocumentComplete(arguments);
}

// What fails inside the page is the page's own business.
void CWebBrowserFrameImpl::OnNavigateError(const ATL::DispatchArguments& arguments) {
  if (!basalt::EqualsIgnoringCase(arguments.TextAt(kUrlArgument), address_)) return;
  arguments.RaiseFlag(kErrorCancelArgument);
  ApplyLoadState(LoadState::kError);
}

void CWebBrowserFrameImpl::OnDocumentComplete(const ATL::DispatchArguments& arguments) {
  if (load_state_ != LoadState::kLoading) return;
  ZoomToScreen(control_.browser());
  ApplyLoadState(LoadState::kLoaded);
  if (hide_scroll_bars_) HideBodyScrollBars();
  if (basalt::EqualsIgnoringCase(arguments.TextAt(kUrlArgument), L"about:blank")) return;

  BecomeDocumentHost();
  if (const auto host = event_host_) {
    host->HandleDocumentComplete(arguments.ObjectAt(0), arguments.ValueAt(kUrlArgument));
  }
}

// Raising also activates, so doing it as the user leaves for another program would pull them back.
void CWebBrowserFrameImpl::OnHostWindowActivation(hv::Message& message) {
  if (message.active) hv::Ref(ATL::QueryAs<IHVStandardWin>(GetWindow()))->BringToTop();
}

void CWebBrowserFrameImpl::OnRefreshClick() {
  Navigate(address_);
  if (const auto host = event_host_) host->HandleRefresh();
}

void CWebBrowserFrameImpl::ApplyLoadState(LoadState state) {
  if (IsDestroyed()) return;
  load_state_ = state;
  layers_.ShowError(this, state == LoadState::kError);
  layers_.ShowLoading(this, state == LoadState::kLoading);
  control_.SetShown(state == LoadState::kLoaded);
}

void CWebBrowserFrameImpl::HideBodyScrollBars() {
  ATL::CComPtr<IHTMLElement> body;
  ATL::CComPtr<IHTMLStyle> style;
  if (const auto page = control_.GetDocument<IHTMLDocument2>()) page->get_body(body.Receive());
  if (body) body->get_style(style.Receive());
  if (style) style->put_overflow(ATL::CComBSTR(L"hidden"));
}

void CWebBrowserFrameImpl::BecomeDocumentHost() {
  const auto document = control_.GetDocument<IOleObject>();
  ATL::CComPtr<IOleClientSite> site;
  if (!document || FAILED(document->GetClientSite(site.Receive()))) return;
  if (site) site_handler_ = ATL::QueryAs<IDocHostUIHandler>(site);
  if (const auto custom = ATL::QueryAs<ICustomDoc>(document)) custom->SetUIHandler(this);
}
