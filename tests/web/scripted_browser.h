/*
 * Plays the system's web browser control for tests, without any page or network. The object hands
 * itself out as class factory, browser and connection point, so the code under test creates and
 * connects it as it would the real control. Calls from that code are recorded in public fields,
 * and a test sends events back through Raise, which needs a listener connected by Advise.
 * Operations that the tests have no use for answer E_NOTIMPL.
 */
#pragma once

#include <windows.h>

#include <exdisp.h>
#include <exdispid.h>

#include <algorithm>
#include <string>
#include <vector>

#include "atl/automation.h"
#include "atl/dispatch.h"
#include "atl/ref_counted.h"

namespace test {

// Stands in for the system's browser control, as its own class factory and connection point.
class ScriptedBrowser
    : public ATL::IDispatchImpl<ATL::RefCounted<IWebBrowser2, IClassFactory,
                                                IConnectionPointContainer, IConnectionPoint>> {
 public:
  // Raises an event about `url` in the main frame, or in another. Answers its cancel flag.
  bool Raise(DISPID event, std::wstring_view url, LONG status = 0, bool main_frame = true) {
    // The event passes these three by reference, so they must stay in place until Invoke has
    // returned.
    ATL::CComVariant address(url);
    ATL::CComVariant code(status);
    VARIANT_BOOL cancel = VARIANT_FALSE;
    // DISPID_BEFORENAVIGATE2 has seven arguments and DISPID_NAVIGATEERROR five. Other events get
    // five as well, so a listener has to count from the end of the array to find the sender and
    // the address. Slots not filled below stay VT_EMPTY.
    std::vector<VARIANT> arguments(event == DISPID_BEFORENAVIGATE2 ? 7 : 5);
    arguments[0].vt = VT_DISPATCH;
    // A listener recognises the main frame by its sender being the control itself; any other frame
    // is shown by a null sender.
    arguments[0].pdispVal = main_frame ? this : nullptr;
    arguments[1].vt = arguments[3].vt = VT_VARIANT | VT_BYREF;
    arguments[1].pvarVal = &address;
    // This is the status code's place in a navigation error. Other events carry the value too.
    arguments[3].pvarVal = &code;
    // The cancel flag comes last in both cancellable events, whatever their number of arguments.
    arguments.back().vt = VT_BOOL | VT_BYREF;
    arguments.back().pboolVal = &cancel;
    // Automation expects the arguments last to first. They are filled in reading order above and
    // turned around once, so the sender ends up at the highest index.
    std::ranges::reverse(arguments);

    DISPPARAMS params = {.rgvarg = arguments.data(), .cArgs = static_cast<UINT>(arguments.size())};
    // There must be a listener: before Advise or after Unadvise, `sink` is empty.
    sink->Invoke(event, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
    // VARIANT_TRUE is -1, which converts to true like any value but zero.
    return cancel;
  }

  // Public, so that a test can also check that the connection has been given up.
  ATL::CComPtr<IDispatch> sink;
  std::vector<std::wstring> navigations;
  // What Navigate2 answers; a test sets it to make a navigation fail at once.
  HRESULT navigate_result = S_OK;
  LONG zoom = 0;

 private:
  // No new object is made: whoever asks for the class gets this one, the same that the test holds.
  STDMETHODIMP CreateInstance(IUnknown*, REFIID iid, void** out) override {
    return QueryInterface(iid, out);
  }
  STDMETHODIMP FindConnectionPoint(REFIID, IConnectionPoint** point) override {
    // The requested event interface is not looked at, since this object is its own single
    // connection point.
    return QueryInterface(IID_PPV_ARGS(point));
  }
  STDMETHODIMP Advise(IUnknown* listener, DWORD* cookie) override {
    *cookie = 1;
    // One listener is kept, so a constant cookie will do and Unadvise need not compare it.
    return listener->QueryInterface(__uuidof(DWebBrowserEvents2), sink.ReceiveVoid());
  }
  STDMETHODIMP Unadvise(DWORD) override {
    sink.Reset();
    return S_OK;
  }
  STDMETHODIMP Navigate2(VARIANT* url, VARIANT*, VARIANT*, VARIANT*, VARIANT*) override {
    // Recorded before the result is given, so a navigation that fails is listed too.
    navigations.emplace_back(ATL::TextOf(url));
    return navigate_result;
  }
  STDMETHODIMP ExecWB(OLECMDID, OLECMDEXECOPT, VARIANT* value, VARIANT*) override {
    // The command is not examined: the value of any call ends up in `zoom`, and it has to be
    // given.
    zoom = value->lVal;
    return S_OK;
  }

// A whole signature is one macro argument, as the commas between its parentheses do not split it.
#define UNSUPPORTED(operation) \
  STDMETHODIMP operation override { return E_NOTIMPL; }
// Declares the reading and the writing half of a property; properties that can just be read are
// listed singly with the macro above.
#define UNSUPPORTED_PROPERTY(name, Type) \
  UNSUPPORTED(get_##name(Type*)) UNSUPPORTED(put_##name(Type))
  // clang-format off
  UNSUPPORTED(LockServer(BOOL)) UNSUPPORTED(EnumConnectionPoints(IEnumConnectionPoints**))
  UNSUPPORTED(GetConnectionInterface(IID*)) UNSUPPORTED(EnumConnections(IEnumConnections**))
  UNSUPPORTED(GetConnectionPointContainer(IConnectionPointContainer**))
  UNSUPPORTED(GoBack()) UNSUPPORTED(GoForward()) UNSUPPORTED(GoHome()) UNSUPPORTED(GoSearch())
  UNSUPPORTED(Refresh()) UNSUPPORTED(Refresh2(VARIANT*)) UNSUPPORTED(Stop()) UNSUPPORTED(Quit())
  UNSUPPORTED(Navigate(BSTR, VARIANT*, VARIANT*, VARIANT*, VARIANT*))
  UNSUPPORTED(ClientToWindow(int*, int*)) UNSUPPORTED(QueryStatusWB(OLECMDID, OLECMDF*))
  UNSUPPORTED(PutProperty(BSTR, VARIANT)) UNSUPPORTED(GetProperty(BSTR, VARIANT*))
  UNSUPPORTED(ShowBrowserBar(VARIANT*, VARIANT*, VARIANT*))
  UNSUPPORTED(get_Application(IDispatch**)) UNSUPPORTED(get_Parent(IDispatch**))
  UNSUPPORTED(get_Container(IDispatch**)) UNSUPPORTED(get_Document(IDispatch**))
  UNSUPPORTED(get_TopLevelContainer(VARIANT_BOOL*)) UNSUPPORTED(get_Busy(VARIANT_BOOL*))
  UNSUPPORTED(get_Type(BSTR*)) UNSUPPORTED(get_LocationName(BSTR*)) UNSUPPORTED(get_Name(BSTR*))
  UNSUPPORTED(get_LocationURL(BSTR*)) UNSUPPORTED(get_FullName(BSTR*)) UNSUPPORTED(get_Path(BSTR*))
  UNSUPPORTED(get_HWND(SHANDLE_PTR*)) UNSUPPORTED(get_ReadyState(READYSTATE*))
  UNSUPPORTED_PROPERTY(Left, LONG) UNSUPPORTED_PROPERTY(Top, LONG)
  UNSUPPORTED_PROPERTY(Width, LONG) UNSUPPORTED_PROPERTY(Height, LONG)
  UNSUPPORTED_PROPERTY(StatusText, BSTR) UNSUPPORTED_PROPERTY(ToolBar, int)
  UNSUPPORTED_PROPERTY(Visible, VARIANT_BOOL) UNSUPPORTED_PROPERTY(StatusBar, VARIANT_BOOL)
  UNSUPPORTED_PROPERTY(MenuBar, VARIANT_BOOL) UNSUPPORTED_PROPERTY(FullScreen, VARIANT_BOOL)
  UNSUPPORTED_PROPERTY(Offline, VARIANT_BOOL) UNSUPPORTED_PROPERTY(Silent, VARIANT_BOOL)
  UNSUPPORTED_PROPERTY(TheaterMode, VARIANT_BOOL) UNSUPPORTED_PROPERTY(AddressBar, VARIANT_BOOL)
  UNSUPPORTED_PROPERTY(Resizable, VARIANT_BOOL)
  UNSUPPORTED_PROPERTY(RegisterAsBrowser, VARIANT_BOOL)
  UNSUPPORTED_PROPERTY(RegisterAsDropTarget, VARIANT_BOOL)
  // clang-format on
#undef UNSUPPORTED_PROPERTY
#undef UNSUPPORTED
};

}  // namespace test
