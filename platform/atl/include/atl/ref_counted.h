// The light way to implement interfaces, for listeners, drawings and other small objects:
//
//   class ClickCounter : public ATL::RefCounted<IClickListener> { ... };
//   ATL::CComPtr<ClickCounter> counter = ATL::MakeRef<ClickCounter>();
#pragma once

#include <atomic>
#include <utility>

#include "atl/com_ptr.h"
#include "atl/interface_map.h"

namespace ATL {

// Implements IUnknown for exactly the listed interfaces. The count is safe on any thread.
template <typename... Interfaces>
class RefCounted : public Interfaces... {
 public:
  RefCounted(const RefCounted&) = delete;
  RefCounted& operator=(const RefCounted&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    return (internal::OfferInterface<Interfaces>(this, iid, out) || ...) ? S_OK : E_NOINTERFACE;
  }

  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }

  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG remaining = --references_;
    if (remaining > 0) return remaining;
    // References that come and go in the destructor must not start a second destruction.
    references_ = 1;
    delete this;
    return 0;
  }

 protected:
  RefCounted() = default;
  virtual ~RefCounted() = default;

 private:
  // Starts with the reference that MakeRef hands out, so a constructor may pass `this` around.
  std::atomic<ULONG> references_ = 1;
};

template <typename T, typename... Args>
CComPtr<T> MakeRef(Args&&... args) {
  CComPtr<T> object;
  object.Attach(new T(std::forward<Args>(args)...));
  return object;
}

}  // namespace ATL
