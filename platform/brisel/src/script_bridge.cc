#include "script_bridge.h"

#include "atl/automation.h"
#include "basalt/strings.h"
#include "basalt/timer.h"

namespace brisel {
namespace {

constexpr DISPID kInvokeId = 1;

}  // namespace

STDMETHODIMP ScriptBridge::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  if (count != 1 || !basalt::EqualsIgnoringCase(names[0], L"invoke")) return DISP_E_UNKNOWNNAME;
  ids[0] = kInvokeId;
  return S_OK;
}

STDMETHODIMP ScriptBridge::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT*,
                                  EXCEPINFO*, UINT*) {
  if (id != kInvokeId || !(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
  if (client_.expired()) return E_UNEXPECTED;

  // The answer to a call often closes the page, which must not happen under its running script.
  const ATL::DispatchArguments arguments(params);
  basalt::Post([weak = client_, function = std::wstring(arguments.TextAt(0)),
                parameters = std::wstring(arguments.TextAt(1))] {
    if (const auto client = weak.lock()) client->OnScriptCall(function, parameters);
  });
  return S_OK;
}

}  // namespace brisel
