/*
 * Brings the platform up and down in steps that the program calls one by one, and creates COM
 * objects straight from a DLL file. InitPlatform puts the file system in place and comes first,
 * because the check in InitPlatformFileSystem would otherwise make one from the default platform
 * file. The other Boot functions likewise report whether a part is usable and take no settings.
 * The exit functions each empty one piece of shared state.
 */
#include "basalt/boot.h"

#include <objbase.h>

#include <memory>
#include <tuple>

#include "atl/com_ptr.h"
#include "basalt/handles.h"
#include "basalt/resources.h"
#include "basalt/threads.h"
#include "file_system.h"
#include "platform_core.h"
#include "scheduler.h"
#include "string_table.h"

namespace Util::Com {

HRESULT CreateObjectFromDllFile(const std::wstring& dll_path, REFCLSID class_id, REFIID iid,
                                void** out, IUnknown* outer) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // The flag makes Windows look for the DLL's own dependencies in the DLL's folder, for which the
  // path has to be absolute.
  basalt::UniqueModule dll(
      LoadLibraryExW(dll_path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
  if (!dll) return CO_E_DLLNOTFOUND;
  const auto get_class_object =
      basalt::FindExport<decltype(DllGetClassObject)>(dll.Get(), "DllGetClassObject");
  if (!get_class_object) return CO_E_ERRORINDLL;

  // Declared after the module, so that on a failure the factory is released while its code is
  // still loaded.
  ATL::CComPtr<IClassFactory> factory;
  HRESULT result = get_class_object(class_id, __uuidof(IClassFactory), factory.ReceiveVoid());
  if (SUCCEEDED(result)) result = factory->CreateInstance(outer, iid, out);
  // The new object runs code from the DLL, so the module must stay loaded once there is an object.
  if (SUCCEEDED(result)) std::ignore = dll.Detach();
  return result;
}

}  // namespace Util::Com

namespace Util::CoreCenter {

bool InitPlatform(std::wstring_view platform_file) {
  const auto file_system = std::make_shared<basalt::FileSystem>(std::wstring(platform_file));
  // Set even when the platform file could not be read; the result then is false, and lookups by a
  // mounted scheme have no mounts to search.
  basalt::FileSystem::SetCurrent(file_system);
  return file_system->has_mounts();
}

}  // namespace Util::CoreCenter

namespace Util::Boot {

bool InitPlatformFileSystem() {
  const auto file_system = basalt::FileSystem::Current();
  // AreAllPacksOpen is true for an empty list, so having mounts is asked separately.
  return file_system->has_mounts() && file_system->AreAllPacksOpen();
}

bool InitPlatformCoreConfig() { return basalt::Scheduler::Get().IsOperational(); }

bool InitPlatformHVConfig() { return basalt::ResourceExists(L"platformxtml:theme.xml"); }

bool InitPlatformI18NConfig() { return basalt::StringTable::Current() != nullptr; }

}  // namespace Util::Boot

namespace Util::Misc {

void OnExitCoreCenter() { basalt::Scheduler::Get().CancelAll(); }

void OnExitWinMain() {
  SetMainAndLogicMsgLoop(nullptr, nullptr);
  SetMainAndLogicThreadId(0, 0);
}

void OnUninitCom() { basalt::PlatformCore::Get()->RemoveAllProviders(); }

void ClearDeadQueue() { basalt::Scheduler::Get().posted_calls().DropWaitingTasks(); }

}  // namespace Util::Misc
