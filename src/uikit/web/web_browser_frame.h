#pragma once

#include <string>

#include "brisel/browser_control.h"
#include "uikit/element/custom_control.h"
#include "uikit/element/message_listener_helper.h"
#include "uikit/web/web_state_layers.h"

// Hears the events of DWebBrowserEvents2 that have these names, with their arguments unchanged.
struct IWebBrowserEventHost : IUnknown {
  virtual HRESULT HandleBeforeNavigate2(IDispatch* browser, VARIANT* url, VARIANT* flags,
                                        VARIANT* target_frame, VARIANT* post_data, VARIANT* headers,
                                        VARIANT_BOOL* cancel) = 0;
  virtual HRESULT HandleNaviagteError(IDispatch* browser, VARIANT* url, VARIANT* frame,
                                      VARIANT* status, VARIANT_BOOL* cancel) = 0;
  virtual HRESULT HandleNavigateComplete2(IDispatch* browser, VARIANT* url) = 0;
  // Only the first of a navigation, and not for "about:blank".
  virtual HRESULT HandleDocumentComplete(IDispatch* browser, VARIANT* url) = 0;
  virtual HRESULT HandleDownloadBegin() = 0;
  virtual HRESULT HandleDownloadComplete() = 0;
  // The error layer's button has started the navigation anew.
  virtual HRESULT HandleRefresh() = 0;
};
ATL_INTERFACE_ID(IWebBrowserEventHost, "4E7C1B95-3A26-4D80-B5F1-92C8A6D07E34");

// The system's browser control as an element of a skin. The page is seen once it is complete; until
// then, or when it has failed, a layer stands in for it.
struct IWebBrowserFrame : virtual IHVControl {
  static constexpr CLSID kClassId = ATL::ParseGuid("CE6F133A-06A4-409B-B13C-19CBF7123C66");

  // For the documents that complete from now on.
  virtual void SetHideScrollBars(bool hide) = 0;
  virtual void SetEventHost(IWebBrowserEventHost* host) = 0;
  virtual HRESULT Navigate(std::wstring_view address) = 0;
};
ATL_INTERFACE_ID(IWebBrowserFrame, "B624E39C-A724-45F3-BF35-FEA028BBF3AC");

class CWebBrowserFrameImpl : public THVCustomControl<IWebBrowserFrame>,
                             public ATL::IDocHostUIHandlerImpl,
                             public ATL::IProvideClassInfoImpl {
 public:
  static constexpr const wchar_t* kFriendlyName = L"CWebBrowserFrameImpl Object";
  static constexpr const wchar_t* kProgId = L"CWebBrowserFrameImpl.CWebBrowserFrame";

  BEGIN_COM_MAP(CWebBrowserFrameImpl)
    COM_INTERFACE_ENTRY_CHAIN(THVCustomControl<IWebBrowserFrame>)
    COM_INTERFACE_ENTRY(IDocHostUIHandler)
    COM_INTERFACE_ENTRY(IProvideClassInfo)
  END_COM_MAP()

  HRESULT Create(IHVElement* parent, IZRData* attributes) override;
  void FinalDestroy() override;

  void SetHideScrollBars(bool hide) override { hide_scroll_bars_ = hide; }
  void SetEventHost(IWebBrowserEventHost* host) override { event_host_ = host; }
  HRESULT Navigate(std::wstring_view address) override;

  // The page gets no context menu and no window.external.
  STDMETHODIMP ShowContextMenu(DWORD, POINT*, IUnknown*, IDispatch*) override { return S_OK; }
  STDMETHODIMP GetExternal(IDispatch** external) override;

 private:
  enum class LoadState { kNone, kLoading, kLoaded, kError };

  void OnBrowserEvent(DISPID event, const ATL::DispatchArguments& arguments);
  void OnNavigateError(const ATL::DispatchArguments& arguments);
  void OnDocumentComplete(const ATL::DispatchArguments& arguments);
  void OnHostWindowActivation(hv::Message& message);
  void OnRefreshClick();

  void ApplyLoadState(LoadState state);
  void HideBodyScrollBars();
  void BecomeDocumentHost();

  brisel::BrowserControl control_;
  WebStateLayers layers_{this, [this] { OnRefreshClick(); }};
  CHVMessageListenerHelper<CWebBrowserFrameImpl> messages_{this};
  ATL::CComPtr<IWebBrowserEventHost> event_host_;
  std::wstring address_;  // The last that was asked for.
  LoadState load_state_ = LoadState::kNone;
  bool hide_scroll_bars_ = false;
};
