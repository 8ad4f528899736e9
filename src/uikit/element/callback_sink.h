#pragma once

#include <utility>

#include "atl/ref_counted.h"
#include "uikit/element/callback_owner.h"

namespace uikit {

// The base of the objects that HV holds in place of an owner. Its holder disconnects it when it
// goes; after that, calls answer E_UNEXPECTED and reach nobody.
template <typename Interface, typename Handler>
class CallbackSink : public ATL::RefCounted<Interface> {
 public:
  CallbackSink(CallbackOwner owner, Handler handler)
      : owner_(owner), handler_(std::move(handler)) {}

  void Disconnect() { connected_ = false; }

 protected:
  // Gives `use` the handler, while the owner and this object are kept alive.
  template <typename Use>
  HRESULT Call(Use use) {
    if (!connected_) return E_UNEXPECTED;
    const ATL::CComPtr<CallbackSink> self(this);
    owner_.Run([&] { use(handler_); });
    return S_OK;
  }

 private:
  CallbackOwner owner_;
  Handler handler_;
  bool connected_ = true;
};

}  // namespace uikit
