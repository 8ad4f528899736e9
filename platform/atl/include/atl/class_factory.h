// Classes that clients make by class id.
#pragma once

#include <new>

#include "atl/aggregation.h"
#include "atl/object.h"

namespace ATL {

// Gives T its class id. A class changes one of the other two constants by declaring it again.
template <typename T, const CLSID* kId>
struct CComCoClass {
  static constexpr const CLSID& kClassId = *kId;
  // Whether the class accepts an outer object.
  static constexpr bool kAggregatable = false;
  // Only classes with a name are written to the registry.
  static constexpr const wchar_t* kFriendlyName = nullptr;
};

namespace internal {

template <typename Object, typename... Args>
HRESULT CreateAndQuery(REFIID iid, void** out, Args... args) {
  Object* object = nullptr;
  const HRESULT result = Object::CreateInstance(args..., &object);
  return FAILED(result) ? result : CComPtr<Object>(object)->QueryInterface(iid, out);
}

template <typename T>
HRESULT CreateClassInstance(IUnknown* outer, REFIID iid, void** out) {
  if (!outer) return CreateAndQuery<CComObject<T>>(iid, out);
  if constexpr (T::kAggregatable) {
    // The outer object must get the private IUnknown, or it could never release the inner.
    if (iid == __uuidof(IUnknown)) return CreateAndQuery<CComAggObject<T>>(iid, out, outer);
  }
  return CLASS_E_NOAGGREGATION;
}

}  // namespace internal

// A factory lives as long as its DLL, so a reference to it is simply a lock on that DLL.
class CComClassFactory final : public IClassFactory {
 public:
  using Creator = HRESULT (*)(IUnknown* outer, REFIID iid, void** out);

  template <typename T>
  static CComClassFactory* For() {
    static CComClassFactory factory(&internal::CreateClassInstance<T>);
    return &factory;
  }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    return internal::OfferInterface<IClassFactory>(this, iid, out) ? S_OK : E_NOINTERFACE;
  }

  ULONG STDMETHODCALLTYPE AddRef() override {
    ModuleLock::Lock();
    return 2;
  }

  ULONG STDMETHODCALLTYPE Release() override {
    ModuleLock::Unlock();
    return 1;
  }

  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    try {
      return create_(outer, iid, out);
    } catch (const std::bad_alloc&) {
      return E_OUTOFMEMORY;
    }
  }

  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
    lock ? ModuleLock::Lock() : ModuleLock::Unlock();
    return S_OK;
  }

 private:
  explicit CComClassFactory(Creator create) : create_(create) {}

  Creator create_;
};

}  // namespace ATL
