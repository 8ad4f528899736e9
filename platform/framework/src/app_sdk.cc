#include "framework/app_sdk.h"

#include <atomic>

namespace orvane {
namespace {

std::atomic<framework::module::IModuleRuntime*> g_app_runtime = nullptr;

}  // namespace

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
