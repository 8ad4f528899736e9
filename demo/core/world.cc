/*
 * Holds the one current world and the list of functions that make its service objects.
 * Registrations fill that list while the binary loads; Start then builds a fresh world, runs the
 * list and announces the runtimes. Stop undoes the announcement and lets go of the world.
 */
#include "demo/core/world.h"

#include "basalt/never_destroyed.h"
#include "contract/pages.h"
#include "demo/core/configuration.h"
#include "demo/core/runtimes.h"
#include "demo/core/text.h"
#include "framework/app_sdk.h"

namespace demo {
namespace {

// Other threads may log until the process ends, so the last world is never taken down.
std::shared_ptr<World>& CurrentWorld() {
  static basalt::NeverDestroyed<std::shared_ptr<World>> world;
  return *world;
}

std::vector<void (*)()>& Services() {
  // Made on first use, so a registration in another source file finds it ready whatever the order
  // of static initialisation.
  static std::vector<void (*)()> services;
  return services;
}

}  // namespace

void internal::RegisterService(void (*make)()) { Services().push_back(make); }

void World::Start(const std::filesystem::path& data_directory) {
  Stop();
  AddDemoResources();
  Runtimes& runtimes = Get<Runtimes>();
  // Pinned before the services are made, so their constructors already find the folder.
  Get<Configuration>().PinDataDirectory(data_directory);
  for (const auto make : Services()) make();
  orvane::SetAppModuleRuntime(&runtimes.Of(Module::kApp));
  orvane::SetUiModuleRuntime(contract::page::kLoginModule, &runtimes.Of(Module::kLogin));
}

void World::Stop() {
  // The runtimes belong to the world, so the UI has to forget them before it goes.
  orvane::SetAppModuleRuntime(nullptr);
  orvane::SetUiModuleRuntime(contract::page::kLoginModule, nullptr);
  CurrentWorld().reset();
}

const std::shared_ptr<World>& World::Current() {
  // After Stop, the next caller gets an empty world, without the services that Start makes.
  if (!CurrentWorld()) CurrentWorld() = std::make_shared<World>();
  return CurrentWorld();
}

// Objects are taken off one by one because a vector promises no order for destroying its elements.
World::~World() {
  while (!objects_.empty()) objects_.pop_back();
}

void* World::Find(std::type_index type) const {
  for (const auto& [object_type, object] : objects_) {
    if (object_type == type) return object.get();
  }
  return nullptr;
}

}  // namespace demo
