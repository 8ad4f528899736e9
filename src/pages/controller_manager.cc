#include "pages/controller_manager.h"

#include <utility>

#include "basalt/never_destroyed.h"

using framework::Variant;

ControllerManager& ControllerManager::GetInstance() {
  static basalt::NeverDestroyed<ControllerManager> instance;
  return *instance;
}

std::shared_ptr<framework::Controller> ControllerManager::Resolve(std::string_view scheme) {
  return container_.Resolve(scheme);
}

void ControllerManager::Clear() { container_.Clear(); }

void CallPage(std::string_view scheme, std::string_view command, Variant params) {
  ControllerManager::GetInstance().Resolve(scheme)->Call(command, std::move(params));
}

Variant QueryPage(std::string_view scheme, std::string_view key, Variant params) {
  return ControllerManager::GetInstance().Resolve(scheme)->Query(key, std::move(params));
}
