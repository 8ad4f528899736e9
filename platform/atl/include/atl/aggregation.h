// Aggregation: an object that lives inside another and shares its identity.
#pragma once

#include "atl/object.h"

namespace ATL {

// A T whose interfaces hand IUnknown's operations to the outer object.
template <typename T>
class CComContainedObject final : public T {
 public:
  explicit CComContainedObject(IUnknown* outer) : controlling_unknown_(outer) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    return controlling_unknown_->QueryInterface(iid, out);
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return controlling_unknown_->AddRef(); }
  ULONG STDMETHODCALLTYPE Release() override { return controlling_unknown_->Release(); }

 private:
  IUnknown* controlling_unknown_;  // Owns this object.
};

// The private IUnknown through which the outer object owns and queries its contained T.
template <typename T>
class CComAggObject final : private ModuleLock,
                            public CComObjectRootEx<CComMultiThreadModelNoCS>,
                            public IUnknown {
 public:
  // The new object's count is zero.
  static HRESULT CreateInstance(IUnknown* outer, CComAggObject** out) {
    if (!outer || !out) return E_POINTER;
    return internal::FinishConstruction(new CComAggObject(outer), out);
  }

  HRESULT FinalConstruct() { return contained_.FinalConstruct(); }
  void FinalRelease() { contained_.FinalRelease(); }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    if (internal::OfferInterface<IUnknown>(this, iid, out)) return S_OK;
    return contained_.InternalQueryInterface(iid, out);
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InternalAddRef(); }
  ULONG STDMETHODCALLTYPE Release() override { return internal::ReleaseObject(this); }

 private:
  explicit CComAggObject(IUnknown* outer) : contained_(outer) {}

  CComContainedObject<T> contained_;
};

}  // namespace ATL
