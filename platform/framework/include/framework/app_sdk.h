#pragma once

#include <functional>
#include <memory>

#include "framework/export.h"
#include "framework/module_runtime.h"

// How the UI module and the application SDK (orvane_app_sdk.dll) find each other.
namespace orvane {

using UiModuleLoader = std::function<void(framework::module::IModuleRuntime*)>;

// The two entry points that an SDK exports.

// Starts the back end, which announces itself with SetAppModuleRuntime.
void InitModuleRuntimeLoader();
// Has `loader` called on the main thread, with the module's own runtime, when the SDK loads the
// UI module `name`.
void InitUiModuleLoader(const char* name, UiModuleLoader loader);

// The application's runtime; null until the back end has started. May be called from any thread.
// The framework library keeps the pointer, so that tests can put a runtime of their own there.
FRAMEWORK_EXPORT framework::module::IModuleRuntime* GetAppModuleRuntime();
FRAMEWORK_EXPORT void SetAppModuleRuntime(framework::module::IModuleRuntime* runtime);

// Shorthands that are safe without a runtime, when they answer null.
FRAMEWORK_EXPORT std::shared_ptr<framework::StatefulViewModel> GetAppViewModel(
    framework::Id model_id);
FRAMEWORK_EXPORT framework::IChannel* GetAppChannel(framework::Id number);

}  // namespace orvane
