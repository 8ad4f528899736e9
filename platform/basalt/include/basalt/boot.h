// Bringing the platform up and taking it down, in the order of this file. A program that skips
// the start-up, as tests do, gets the platform file next to Basalt.dll and English texts.
#pragma once

#include <string>
#include <string_view>

#include "atl/guid.h"
#include "basalt/export.h"

struct IZRCoreCenter : IUnknown {
  // Lets go of the resource packs and the texts.
  virtual void Shutdown() = 0;
};
ATL_INTERFACE_ID(IZRCoreCenter, "65A51D9F-1A1F-40D4-932A-43BE5FF86E39");

inline constexpr CLSID CLSID_ZRCoreCenter = ATL::ParseGuid("2289D8B7-C29A-47AE-9A7E-7B784E502B30");

namespace Util::Com {

// Makes an object with the class factory of the DLL at the full path `dll_path`, which stays
// loaded when that succeeds.
BASALT_EXPORT HRESULT CreateObjectFromDllFile(const std::wstring& dll_path, REFCLSID class_id,
                                              REFIID iid, void** out, IUnknown* outer = nullptr);

}  // namespace Util::Com

namespace Util::CoreCenter {

// Reads the platform file, which names the resource packs and folders relative to itself.
BASALT_EXPORT bool InitPlatform(std::wstring_view platform_file);

}  // namespace Util::CoreCenter

namespace Util::Boot {

// Whether every pack is there and intact. No file stays open.
BASALT_EXPORT bool InitPlatformFileSystem();
// Makes the calling thread the one on which timers and deferred calls run.
BASALT_EXPORT bool InitPlatformCoreConfig();
// Whether the theme that the GUI framework needs is there.
BASALT_EXPORT bool InitPlatformHVConfig();
// Whether the texts of a language are loaded.
BASALT_EXPORT bool InitPlatformI18NConfig();

}  // namespace Util::Boot

namespace Util::Misc {

// Stops every timer.
BASALT_EXPORT void OnExitCoreCenter();
// Forgets the loops and ids of the main and the logic thread.
BASALT_EXPORT void OnExitWinMain();
// Removes the providers from the platform core.
BASALT_EXPORT void OnUninitCom();
// Drops the deferred calls that never ran.
BASALT_EXPORT void ClearDeadQueue();

}  // namespace Util::Misc
