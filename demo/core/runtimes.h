#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "contract/channels.h"
#include "framework/event_channel.h"
#include "framework/module_runtime.h"

namespace demo {

class Model;

// The two runtimes, whose model ids and channel numbers overlap.
enum class Module { kApp, kLogin };

enum class StateScope {
  // Each object publishes to its own view. Right for a model that mirrors the plain objects.
  kPerObject,
  // The objects of the id that are alive have one set of state properties and one state.
  kShared,
};

struct ModelTraits {
  Module module = Module::kApp;
  StateScope state = StateScope::kPerObject;
};

using ModelFactory = std::shared_ptr<Model> (*)();

// ModelRegistration calls this.
void RegisterModel(framework::Id model_id, ModelTraits traits, ModelFactory factory);

// Hands out the registered models of one module. Its channels are those that somebody asked for
// with Channel.
class Runtime : public framework::module::IModuleRuntime {
 public:
  explicit Runtime(Module module) : module_(module) {}

  framework::EventChannel& Channel(framework::Id number);

  std::shared_ptr<framework::StatefulViewModel> GetViewModel(framework::Id model_id) override;
  framework::IChannel* GetChannel(framework::Id number) override;

 private:
  void JoinSiblings(framework::Id model_id, const std::shared_ptr<Model>& model);

  const Module module_;
  std::map<int, std::vector<std::weak_ptr<Model>>> siblings_;
  std::mutex channels_mutex_;
  std::map<int, std::shared_ptr<framework::EventChannel>> channels_;
};

// An object of the world.
class Runtimes {
 public:
  Runtimes();

  Runtime& Of(Module module) { return module == Module::kApp ? app_ : login_; }
  framework::EventChannel& Router(Module module);

 private:
  Runtime app_{Module::kApp};
  Runtime login_{Module::kLogin};
};

// A channel of the application runtime, to Serve its codes and Emit its events.
framework::EventChannel& AppChannel(contract::Channel channel);

}  // namespace demo
