#pragma once

#include <unknwn.h>

namespace xvisor {

// The IUnknown of a callback that lives on the stack for the length of one DirectWrite call.
template <typename Interface>
class CallbackObject : public Interface {
 public:
  STDMETHODIMP QueryInterface(REFIID iid, void** object) noexcept override {
    const bool known = iid == __uuidof(IUnknown) || iid == __uuidof(Interface);
    *object = known ? this : nullptr;
    return known ? S_OK : E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() noexcept override { return 1; }
  STDMETHODIMP_(ULONG) Release() noexcept override { return 1; }
};

}  // namespace xvisor
