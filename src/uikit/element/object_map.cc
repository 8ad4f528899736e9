/*
 * Gathers class registrations during static initialisation and turns them, on the first request,
 * into one sorted table from which the module's COM objects are made. The table is built once, so
 * a class added after that request does not enter it. Publishing links the platform core to HV and
 * HV to the table.
 */
#include "uikit/element/object_map.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "basalt/core.h"
#include "basalt/never_destroyed.h"
#include "hv/factory.h"

namespace uikit {
namespace {

// Being local to the function, the vector exists from the first AddClass on, whichever source file
// is initialised first.
std::vector<ClassRegistration>& Registrations() {
  static basalt::NeverDestroyed<std::vector<ClassRegistration>> registrations;
  return *registrations;
}

std::vector<ATL::ObjectEntry> SortedEntries() {
  // kFirst sorts ahead of kShadowed whatever the names are; the name only settles the order within
  // one precedence.
  std::ranges::sort(Registrations(), {}, [](const ClassRegistration& registration) {
    return std::tuple(registration.precedence, registration.name);
  });
  std::vector<ATL::ObjectEntry> entries;
  for (const ClassRegistration& registration : Registrations()) {
    // Hands over the address of the id inside the registrations vector, so that vector must not
    // grow or be sorted again while entries are in use.
    entries.push_back({&registration.class_id, registration.factory, registration.friendly_name,
                       registration.prog_id});
  }
  return entries;
}

HRESULT CreateModuleObject(REFCLSID class_id, REFIID interface_id, void** object) {
  return GetObjectMap().CreateObject(class_id, interface_id, object);
}

}  // namespace

bool AddClass(const ClassRegistration& registration) {
  Registrations().push_back(registration);
  return true;
}

const ATL::ObjectMap& GetObjectMap() {
  static const basalt::NeverDestroyed<std::vector<ATL::ObjectEntry>> entries(SortedEntries());
  static const ATL::ObjectMap map(*entries);
  return map;
}

void PublishModuleClasses() {
  Util::HV::SetCustomObjectFactory(&CreateModuleObject);
  // HV asks the factory above for what it does not know itself.
  Util::Core::GetPlatformCore()->AddProvider(&Util::HV::CreateObject);
}

}  // namespace uikit

bool CreateCoreObject(REFCLSID class_id, REFIID interface_id, void** object) {
  return SUCCEEDED(Util::Core::GetPlatformCore()->CreateObject(class_id, interface_id, object));
}
