// COM objects. A class derives from CComObjectRootEx and its interfaces and lists those in an
// interface map; CComObject completes it with reference counting:
//
//   class Circle : public ATL::CComObjectRootEx<ATL::CComSingleThreadModel>, public IShape {
//    public:
//     BEGIN_COM_MAP(Circle)
//       COM_INTERFACE_ENTRY(IShape)
//     END_COM_MAP()
//     explicit Circle(int radius);
//   };
//
//   ATL::CComPtr<Circle> circle = ATL::MakeObject<Circle>(12);
//
// The class's constructor and destructor cannot take references to the object. Work that needs
// them goes into FinalConstruct and FinalRelease.
#pragma once

#include <utility>

#include "atl/com_ptr.h"
#include "atl/interface_map.h"
#include "atl/module_lock.h"
#include "atl/ref_counted.h"

namespace ATL {

struct CComSingleThreadModel {
  static LONG Increment(LONG* count) { return ++*count; }
  static LONG Decrement(LONG* count) { return --*count; }
};

// Makes the reference count, and nothing else, safe to change from any thread.
struct CComMultiThreadModelNoCS {
  static LONG Increment(LONG* count) { return InterlockedIncrement(count); }
  static LONG Decrement(LONG* count) { return InterlockedDecrement(count); }
};

template <typename ThreadModel = CComSingleThreadModel>
class CComObjectRootEx {
 public:
  CComObjectRootEx(const CComObjectRootEx&) = delete;
  CComObjectRootEx& operator=(const CComObjectRootEx&) = delete;

  // A class declares public functions of these names to run code while the object is whole: after
  // its construction (a failure cancels the creation) and before its destruction.
  HRESULT FinalConstruct() { return S_OK; }
  void FinalRelease() {}

  ULONG InternalAddRef() { return static_cast<ULONG>(ThreadModel::Increment(&references_)); }
  ULONG InternalRelease() { return static_cast<ULONG>(ThreadModel::Decrement(&references_)); }

 protected:
  CComObjectRootEx() = default;
  ~CComObjectRootEx() = default;

 private:
  LONG references_ = 0;
};

namespace internal {

// Finishes a new object and leaves its count at zero; a failure destroys it.
template <typename Object>
HRESULT FinishConstruction(Object* object, Object** out) {
  object->InternalAddRef();
  const HRESULT result = object->FinalConstruct();
  if (FAILED(result)) {
    object->Release();
    *out = nullptr;
    return result;
  }
  object->InternalRelease();
  *out = object;
  return result;
}

template <typename Object>
ULONG ReleaseObject(Object* object) {
  const ULONG remaining = object->InternalRelease();
  if (remaining > 0) return remaining;
  // References that come and go during the teardown must not start a second one.
  object->InternalAddRef();
  object->FinalRelease();
  delete object;
  return 0;
}

}  // namespace internal

// The lock is the first base, so that it outlasts the destructor of T.
template <typename T>
class CComObject final : private ModuleLock, public T {
 public:
  // The new object's count is zero. Prefer MakeObject, which takes the first reference.
  template <typename... Args>
  static HRESULT CreateInstance(CComObject** out, Args&&... args) {
    if (!out) return E_POINTER;
    return internal::FinishConstruction(new CComObject(std::forward<Args>(args)...), out);
  }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    return out ? T::InternalQueryInterface(iid, out) : E_POINTER;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return T::InternalAddRef(); }
  ULONG STDMETHODCALLTYPE Release() override { return internal::ReleaseObject(this); }

 private:
  template <typename... Args>
  explicit CComObject(Args&&... args) : T(std::forward<Args>(args)...) {}
};

// A new T built from `args`; null when its FinalConstruct fails.
template <typename T, typename... Args>
CComPtr<T> MakeObject(Args&&... args) {
  CComObject<T>* object = nullptr;
  CComObject<T>::CreateInstance(&object, std::forward<Args>(args)...);
  return object;
}

}  // namespace ATL
