#pragma once

#include <windows.h>

#include <ole2.h>

#include "atl/com_ptr.h"

namespace hv {

// What the clipboard holds, as a data object. The system's own (OleGetClipboard) is asked first;
// where it cannot give a format in memory that another program put there with SetClipboardData,
// as some systems do with bitmaps, the format is read from the clipboard itself.
class ClipboardData final : public IDataObject {
 public:
  // Null when the clipboard cannot be read.
  static ATL::CComPtr<IDataObject> Open();

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override;

  // IDataObject
  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override;
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC* format, STGMEDIUM* medium) override {
    return system_->GetDataHere(format, medium);
  }
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override {
    return system_->QueryGetData(format);
  }
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC* format, FORMATETC* out) override {
    return system_->GetCanonicalFormatEtc(format, out);
  }
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override {
    return system_->EnumFormatEtc(direction, formats);
  }
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }

 private:
  explicit ClipboardData(ATL::CComPtr<IDataObject> system) : system_(std::move(system)) {}
  ~ClipboardData() = default;

  ULONG references_ = 1;
  const ATL::CComPtr<IDataObject> system_;
};

}  // namespace hv
