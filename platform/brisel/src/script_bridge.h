#pragma once

#include <memory>

#include "atl/dispatch.h"
#include "atl/ref_counted.h"
#include "brisel/engine.h"

namespace brisel {

// A page's window.external. Its one method is invoke(function, parameters), with two texts.
class ScriptBridge : public ATL::IDispatchImpl<ATL::RefCounted<IDispatch>> {
 public:
  explicit ScriptBridge(std::weak_ptr<EngineClient> client) : client_(std::move(client)) {}

  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
  STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT*, EXCEPINFO*,
                      UINT*) override;

 private:
  const std::weak_ptr<EngineClient> client_;
};

}  // namespace brisel
