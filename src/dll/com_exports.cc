// The functions through which COM reaches the module's classes.

#include "basalt/resources.h"
#include "uikit/element/object_map.h"

STDAPI DllGetClassObject(REFCLSID class_id, REFIID iid, void** out) {
  return uikit::GetObjectMap().GetClassObject(class_id, iid, out);
}

STDAPI DllCanUnloadNow() { return ATL::ObjectMap::CanUnloadNow(); }

STDAPI DllRegisterServer() {
  const ATL::ObjectMap& classes = uikit::GetObjectMap();
  return classes.RegisterServer(basalt::ModulePathOf(&classes));
}

STDAPI DllUnregisterServer() { return uikit::GetObjectMap().UnregisterServer(); }
