// Interface maps: the list from which a class answers QueryInterface.
//
//   BEGIN_COM_MAP(Button)
//     COM_INTERFACE_ENTRY(IButton)      // The first entry also answers IUnknown.
//     COM_INTERFACE_ENTRY_CHAIN(Control)
//   END_COM_MAP()
//
// Entries are tried in order and convert `this` as the language does, so virtual bases work.
#pragma once

#include <type_traits>

#include "atl/guid.h"

namespace ATL::internal {

// Hands out a counted `candidate` when `iid` asks for its interface or for IUnknown.
template <typename Interface>
bool OfferInterface(std::type_identity_t<Interface>* candidate, REFIID iid, void** out) {
  if (iid == __uuidof(Interface)) {
    *out = candidate;
  } else if (iid == __uuidof(IUnknown)) {
    *out = static_cast<IUnknown*>(candidate);
  } else {
    return false;
  }
  candidate->AddRef();
  return true;
}

}  // namespace ATL::internal

#define BEGIN_COM_MAP(Class) \
 public:                     \
  HRESULT InternalQueryInterface(REFIID iid, void** out) {
#define COM_INTERFACE_ENTRY(Interface) \
  if (::ATL::internal::OfferInterface<Interface>(this, iid, out)) return S_OK;

// An interface that the class inherits more than once, taken from the base `Branch`.
#define COM_INTERFACE_ENTRY2(Interface, Branch) \
  if (::ATL::internal::OfferInterface<Interface>(static_cast<Branch*>(this), iid, out)) return S_OK;

// Goes on in the map of a base class.
#define COM_INTERFACE_ENTRY_CHAIN(...) \
  if (SUCCEEDED(__VA_ARGS__::InternalQueryInterface(iid, out))) return S_OK;

// Asks another object, which may be null, for whatever the entries above did not answer.
#define COM_INTERFACE_ENTRY_INNER(inner) \
  if ((inner) && SUCCEEDED((inner)->QueryInterface(iid, out))) return S_OK;

// Also declares IUnknown's operations anew, which makes them unambiguous in a class with several
// interfaces. CComObject implements them.
#define END_COM_MAP()                                                    \
  *out = nullptr;                                                        \
  return E_NOINTERFACE;                                                  \
  }                                                                      \
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override = 0; \
  ULONG STDMETHODCALLTYPE AddRef() override = 0;                         \
  ULONG STDMETHODCALLTYPE Release() override = 0;
