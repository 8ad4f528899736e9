// An OLE object for tests that put objects into text: of its extent, 24 x 24 pixels unless set,
// it keeps its client site and does nothing else. The first of `Interfaces` is IOleObject or
// derives from it.
#pragma once

#include <ole2.h>

#include "atl/com_ptr.h"
#include "atl/ref_counted.h"

namespace test {

// The overrides here are IOleObject's. Any further interface in the list brings methods of its
// own, which a derived class has to implement before an object can be made.
template <typename... Interfaces>
class InertOleObject : public ATL::RefCounted<Interfaces...> {
 public:
  // 24 pixels at 96 to the inch are a quarter of an inch, and 2540 / 4 = 635.
  static constexpr SIZEL kExtent = {635, 635};  // 24 pixels at 96 dpi, in hundredths of a mm.
  // A test may change this at any time, as GetExtent reads it anew at each call.
  SIZEL extent = kExtent;

  HRESULT STDMETHODCALLTYPE SetClientSite(IOleClientSite* site) override {
    // The pointer holds a reference to the site. Where the site also holds this object, the two
    // keep each other alive until null is passed here; Close does not let the site go.
    site_ = site;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetClientSite(IOleClientSite** site) override {
    *site = site_.Get();
    // The caller gets a reference of its own to release. With no site set, the result is null and
    // still S_OK.
    if (*site) (*site)->AddRef();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Close(DWORD) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
  // Reports success though nothing is activated or shown, whatever the verb.
  HRESULT STDMETHODCALLTYPE DoVerb(LONG, LPMSG, IOleClientSite*, LONG, HWND, LPCRECT) override {
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE EnumVerbs(IEnumOLEVERB**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Update() override { return S_OK; }
  // S_OK says that the object is up to date, where S_FALSE would say that it is not.
  HRESULT STDMETHODCALLTYPE IsUpToDate() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetUserClassID(CLSID* id) override {
    *id = CLSID_NULL;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetUserType(DWORD, LPOLESTR*) override { return E_NOTIMPL; }
  // A new size is accepted and dropped: after a call with 1270 x 1270, GetExtent still gives 635 x
  // 635 unless the test has set extent.
  HRESULT STDMETHODCALLTYPE SetExtent(DWORD, SIZEL*) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetExtent(DWORD, SIZEL* size) override {
    *size = extent;
    return S_OK;
  }
  // The sink is not kept, so it gets no notices. Each caller receives the same connection number,
  // 1, and Unadvise accepts any.
  HRESULT STDMETHODCALLTYPE Advise(IAdviseSink*, DWORD* connection) override {
    *connection = 1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Unadvise(DWORD) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE EnumAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetMiscStatus(DWORD, DWORD* status) override {
    *status = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

 private:
  ATL::CComPtr<IOleClientSite> site_;
};

}  // namespace test
