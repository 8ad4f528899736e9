// zazozadov.exe: enters the launcher module or the UI module, as contract/launcher.h describes.

#include <windows.h>

#include <cstdlib>
#include <string>

#include "basalt/command_line.h"
#include "basalt/handles.h"
#include "contract/launcher.h"

namespace {

namespace launcher = contract::launcher;

using Entry = int(int argc, wchar_t** argv);

// The paths on the command line are never used: whoever can pass arguments could run any code.
// The library stays loaded, because its windows and threads last until the process ends.
HMODULE LoadFromOwnFolder(const wchar_t* file) {
  const std::wstring program = basalt::ProgramPath();
  const std::wstring folder = program.substr(0, program.find_last_of(L'\\') + 1);
  return LoadLibraryExW((folder + file).c_str(), nullptr,
                        LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
}

int ReportMissing(const wchar_t* file) {
  const std::wstring text = std::wstring(file) + L" could not be loaded. Please reinstall Orvane.";
  MessageBoxW(nullptr, text.c_str(), L"Orvane", MB_OK | MB_ICONERROR);
  return EXIT_FAILURE;
}

int RunLauncher(int argc, wchar_t** argv) {
  const HMODULE module = LoadFromOwnFolder(launcher::kLauncherModuleFile);
  auto* launch = basalt::FindExport<Entry>(module, "OrvaneLaunch");
  return launch ? launch(argc, argv) : ReportMissing(launcher::kLauncherModuleFile);
}

int RunModule(int argc, wchar_t** argv) {
  const HMODULE module = LoadFromOwnFolder(launcher::kModuleFile);
  auto* run = basalt::FindExport<Entry>(module, "OrvaneRun");
  auto* stop = basalt::FindExport<int()>(module, "OrvaneStop");
  if (!run || !stop) return ReportMissing(launcher::kModuleFile);

  const int result = run(argc, argv);
  stop();
  // E_FAIL only says that another process carries on, which is no failure for whoever started us.
  return result == E_FAIL ? EXIT_SUCCESS : result;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const bool is_launcher = __argc > 1 && __wargv[1] == launcher::kStartup;
  return is_launcher ? RunLauncher(__argc, __wargv) : RunModule(__argc, __wargv);
}
