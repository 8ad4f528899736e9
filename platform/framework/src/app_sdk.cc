#include "framework/app_sdk.h"

#include <windows.h>

#include <atomic>
#include <map>
#include <string>
#include <utility>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace orvane {
namespace {

std::atomic<framework::module::IModuleRuntime*> g_app_runtime = nullptr;

struct UiModule {
  framework::module::IModuleRuntime* runtime = nullptr;
  UiModuleLoader loader;
};

UiModule& FindUiModule(const char* name) {
  [[clang::no_destroy]] static std::map<std::string, UiModule> modules;
  return modules[name];
}

void LoadWhenReady(UiModule& module) {
  if (module.runtime && module.loader) std::exchange(module.loader, nullptr)(module.runtime);
}

std::wstring SdkPath() {
  std::wstring path(UNICODE_STRING_MAX_CHARS, L'\0');
  path.resize(GetModuleFileNameW(reinterpret_cast<HMODULE>(&__ImageBase), path.data(),
                                 static_cast<DWORD>(path.size())));
  return path.substr(0, path.rfind(L'\\') + 1) + kAppSdkFile;
}

}  // namespace

void InitModuleRuntimeLoader() {
  if (GetAppModuleRuntime()) return;
  // The SDK stays loaded for the rest of the process.
  const HMODULE sdk = LoadLibraryExW(
      SdkPath().c_str(), nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (const FARPROC entry = sdk ? GetProcAddress(sdk, kAppSdkEntry) : nullptr) {
    reinterpret_cast<void (*)()>(entry)();
  }
}

void InitUiModuleLoader(const char* name, UiModuleLoader loader) {
  UiModule& module = FindUiModule(name);
  module.loader = std::move(loader);
  LoadWhenReady(module);
}

void SetUiModuleRuntime(const char* name, framework::module::IModuleRuntime* runtime) {
  UiModule& module = FindUiModule(name);
  module.runtime = runtime;
  LoadWhenReady(module);
}

framework::module::IModuleRuntime* GetAppModuleRuntime() { return g_app_runtime; }

void SetAppModuleRuntime(framework::module::IModuleRuntime* runtime) { g_app_runtime = runtime; }

std::shared_ptr<framework::StatefulViewModel> GetAppViewModel(framework::Id model_id) {
  auto* runtime = GetAppModuleRuntime();
  return runtime ? runtime->GetViewModel(model_id) : nullptr;
}

framework::IChannel* GetAppChannel(framework::Id number) {
  auto* runtime = GetAppModuleRuntime();
  return runtime ? runtime->GetChannel(number) : nullptr;
}

}  // namespace orvane
