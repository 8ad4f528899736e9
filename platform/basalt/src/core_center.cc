// The one class that Basalt.dll serves through COM.
#include "atl/object_map.h"
#include "basalt/boot.h"
#include "file_system.h"
#include "module_packs.h"
#include "string_table.h"

namespace basalt {
namespace {

// Has no data members and so does without a lock of its own. What Shutdown clears belongs to the
// process, whichever instance is asked.
class CoreCenter : public ATL::CComObjectRootEx<ATL::CComMultiThreadModelNoCS>,
                   public ATL::CComCoClass<CoreCenter, &CLSID_ZRCoreCenter>,
                   public IZRCoreCenter {
 public:
  BEGIN_COM_MAP(CoreCenter)
    COM_INTERFACE_ENTRY(IZRCoreCenter)
  END_COM_MAP()

  void Shutdown() override {
    StringTable::SetCurrent(nullptr);
    // Callers that still hold the old file system keep it alive. A later FileSystem::Current()
    // would make a new one from the default platform file.
    FileSystem::SetCurrent(nullptr);
    ModulePacks::Clear();
  }
};

// A class must be listed here for DllGetClassObject to find it.
constexpr ATL::ObjectEntry kClasses[] = {ATL::EntryFor<CoreCenter>()};

}  // namespace
}  // namespace basalt

STDAPI DllGetClassObject(REFCLSID class_id, REFIID iid, void** out) {
  return ATL::ObjectMap(basalt::kClasses).GetClassObject(class_id, iid, out);
}
