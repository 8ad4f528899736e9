#pragma once

#include <unknwn.h>

#include <string_view>

#include "atl/com_ptr.h"
#include "hv/export.h"

struct IHVElement;

namespace Util::HV {

// Makes one of HV's objects (their class id is their interface id), else asks the custom factory.
HV_EXPORT HRESULT CreateObject(REFCLSID class_id, REFIID interface_id, void** object);

// How skins make the classes that HV does not know.
using ObjectFactory = HRESULT (*)(REFCLSID class_id, REFIID interface_id, void** object);
HV_EXPORT void SetCustomObjectFactory(ObjectFactory factory);

// Builds `skin` ("platformxtml:JoinWnd.xml|JoinWnd") under `parent`, which may be null: into
// `element` when it holds one, else as a new element. A faulty skin is reported with its file and
// line, leaves nothing behind and answers E_FAIL.
HV_EXPORT HRESULT RawCreateHVElementByXtml(std::wstring_view skin,
                                           ATL::CComPtr<IHVElement>& element, IHVElement* parent);

}  // namespace Util::HV

namespace hv {

// Makes `xml` stand for the skin file at `path` ("platformxtml:Form.xml") from now on.
HV_EXPORT void AddSkinSource(std::wstring_view path, std::string_view xml);

// Makes an object by its interface. An interface of another module names its class in `kClassId`.
template <typename Interface>
ATL::CComPtr<Interface> Make() {
  GUID class_id = __uuidof(Interface);
  if constexpr (requires { Interface::kClassId; }) class_id = Interface::kClassId;

  ATL::CComPtr<Interface> object;
  Util::HV::CreateObject(class_id, __uuidof(Interface), object.ReceiveVoid());
  return object;
}

// Holds an element, and makes a missing one dull: a call through an empty Ref goes to a fresh
// element of that kind that lies in no window, so setters do nothing and every query answers the
// neutral value: not shown, not enabled, empty. Every call also keeps the element alive until it
// returns.
template <typename Interface>
class Ref : public ATL::CComPtr<Interface> {
 public:
  using ATL::CComPtr<Interface>::CComPtr;
  Ref(ATL::CComPtr<Interface> element) : ATL::CComPtr<Interface>(std::move(element)) {}

  ATL::CComPtr<Interface> operator->() const {
    return this->Get() ? ATL::CComPtr<Interface>(this->Get()) : MakeDull();
  }

 private:
  static ATL::CComPtr<Interface> MakeDull() {
    ATL::CComPtr<Interface> dull = Make<Interface>();
    if constexpr (requires(Interface* frame) { frame->SetEnabled(false); }) {
      if (dull) {
        dull->SetEnabled(false);
        dull->SetHidden(true);
      }
    }
    return dull;
  }
};

}  // namespace hv
