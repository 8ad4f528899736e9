#pragma once

#include <functional>
#include <memory>

#include "framework/export.h"
#include "framework/module_runtime.h"

// How the UI module and the application SDK find each other. Neither links to the other: the SDK is
// a DLL beside this library with one export, which announces its runtimes here.
namespace orvane {

inline constexpr wchar_t kAppSdkFile[] = L"orvane_app_sdk.dll";
// extern "C" void OrvaneStartSdk(), called once on the main thread.
inline constexpr char kAppSdkEntry[] = "OrvaneStartSdk";

// For the UI module.

using UiModuleLoader = std::function<void(framework::module::IModuleRuntime*)>;

// Loads and starts the SDK, unless an application runtime has been announced already.
FRAMEWORK_EXPORT void InitModuleRuntimeLoader();
// Has `loader` called with the runtime of the UI module `name`, as soon as there is one.
FRAMEWORK_EXPORT void InitUiModuleLoader(const char* name, UiModuleLoader loader);

// Null until the SDK has started. May be called from any thread.
FRAMEWORK_EXPORT framework::module::IModuleRuntime* GetAppModuleRuntime();

// Shorthands that are safe without a runtime, when they answer null.
FRAMEWORK_EXPORT std::shared_ptr<framework::StatefulViewModel> GetAppViewModel(
    framework::Id model_id);
FRAMEWORK_EXPORT framework::IChannel* GetAppChannel(framework::Id number);

// For the SDK, or a test that stands in for it. The runtimes stay the caller's; null withdraws one.

FRAMEWORK_EXPORT void SetAppModuleRuntime(framework::module::IModuleRuntime* runtime);
FRAMEWORK_EXPORT void SetUiModuleRuntime(const char* name,
                                         framework::module::IModuleRuntime* runtime);

}  // namespace orvane
