#pragma once

#include <objidl.h>
#include <ole2.h>

#include <vector>

#include "atl/object.h"

// The data that the chat's rich edit offers on copy, cut and drag: one entry for each clipboard
// format, which the codecs fill and the clipboard or the drop target reads, also from other
// programs.
class CZROleDataSource : public ATL::CComObjectRootEx<ATL::CComMultiThreadModelNoCS>,
                         public IDataObject {
 public:
  BEGIN_COM_MAP(CZROleDataSource)
    COM_INTERFACE_ENTRY(IDataObject)
  END_COM_MAP()

  CZROleDataSource() = default;
  ~CZROleDataSource();

  // IDataObject
  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override;
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC* format, STGMEDIUM* medium) override;
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override;
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) override;
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** out) override;
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }

 private:
  struct Entry {
    FORMATETC format;
    STGMEDIUM medium;
    BOOL release;
  };

  // The entry of the format, or null. `tymed_result` says why a found entry does not serve.
  Entry* Find(const FORMATETC& format, HRESULT* tymed_result);

  std::vector<Entry> entries_;
};

// Walks a copy of the formats that a data object offers.
class CEnumFORMATETC : public ATL::CComObjectRootEx<ATL::CComMultiThreadModelNoCS>,
                       public IEnumFORMATETC {
 public:
  BEGIN_COM_MAP(CEnumFORMATETC)
    COM_INTERFACE_ENTRY(IEnumFORMATETC)
  END_COM_MAP()

  explicit CEnumFORMATETC(std::vector<FORMATETC> formats) : formats_(std::move(formats)) {}

  HRESULT STDMETHODCALLTYPE Next(ULONG count, FORMATETC* formats, ULONG* fetched) override;
  HRESULT STDMETHODCALLTYPE Skip(ULONG count) override;
  HRESULT STDMETHODCALLTYPE Reset() override {
    index_ = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Clone(IEnumFORMATETC**) override { return E_NOTIMPL; }

 private:
  std::vector<FORMATETC> formats_;
  size_t index_ = 0;
};

// A copy of `source` for a reader: its own handle or stream, and its own reference to the
// release object.
HRESULT CopyStgMedium(STGMEDIUM* destination, const STGMEDIUM& source, CLIPFORMAT format);
