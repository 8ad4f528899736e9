/*
 * Creates objects by asking the registered providers in the order in which they were added. The
 * first answer other than CLASS_E_CLASSNOTAVAILABLE ends the search.
 */
#include "platform_core.h"

#include <algorithm>

#include "basalt/never_destroyed.h"

namespace basalt {

PlatformCore* PlatformCore::Get() {
  static NeverDestroyed<PlatformCore> core;
  return core.get();
}

HRESULT PlatformCore::CreateObject(REFCLSID class_id, REFIID iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // A copy, because making an object may add providers.
  for (const Provider provider : std::vector(providers_)) {
    // A failure counts as an answer too: after E_OUTOFMEMORY from one provider, the later ones are
    // not asked.
    const HRESULT result = provider(class_id, iid, out);
    if (result != CLASS_E_CLASSNOTAVAILABLE) return result;
  }
  return CLASS_E_CLASSNOTAVAILABLE;
}

void PlatformCore::AddProvider(Provider provider) {
  // Null and repeated providers are ignored, so a single RemoveProvider undoes any number of adds.
  if (provider && std::ranges::count(providers_, provider) == 0) providers_.push_back(provider);
}

void PlatformCore::RemoveProvider(Provider provider) { std::erase(providers_, provider); }

}  // namespace basalt

ATL::CComPtr<IZRCore> Util::Core::GetPlatformCore() { return basalt::PlatformCore::Get(); }
