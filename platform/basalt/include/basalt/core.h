// The platform core: makes objects by class id without knowing who implements them.
#pragma once

#include "atl/com_ptr.h"
#include "basalt/export.h"

struct IZRCore : IUnknown {
  // Answers CLASS_E_CLASSNOTAVAILABLE for a class that is not its own.
  using Provider = HRESULT (*)(REFCLSID class_id, REFIID iid, void** out);

  // Asks the providers in the order in which they were added.
  virtual HRESULT CreateObject(REFCLSID class_id, REFIID iid, void** out) = 0;

  // Adding a provider again changes nothing.
  virtual void AddProvider(Provider provider) = 0;
  virtual void RemoveProvider(Provider provider) = 0;
};
ATL_INTERFACE_ID(IZRCore, "74C8F1A0-6B2D-4E93-85D7-A90E3F6C12B8");

namespace Util::Core {

// Never null. For the main thread.
BASALT_EXPORT ATL::CComPtr<IZRCore> GetPlatformCore();

}  // namespace Util::Core
