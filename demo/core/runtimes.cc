/*
 * Creates view models by id and holds the event channels of the two modules. RegisterModel fills
 * one registry, keyed by module and id, which Runtime::GetViewModel reads to build a model, tell
 * it its module and, for shared state, join it to its siblings. Channels come into being through
 * Runtime::Channel, while GetChannel only finds them. Runtimes opens some channels up front and
 * wires both routers.
 */
#include "demo/core/runtimes.h"

#include <string>
#include <utility>

#include "basalt/diagnostics.h"
#include "contract/router.h"
#include "demo/core/log_file.h"
#include "demo/core/model.h"
#include "demo/core/world.h"

namespace demo {
namespace {

using framework::Id;

struct Registered {
  StateScope state;
  ModelFactory factory;
};

std::map<std::pair<Module, int>, Registered>& Registry() {
  // Built on first use, because registration constants in other source files may be initialized
  // before this file's own statics.
  static std::map<std::pair<Module, int>, Registered> registry;
  return registry;
}

}  // namespace

void RegisterModel(Id model_id, ModelTraits traits, ModelFactory factory) {
  // When an id repeats within a module, insert keeps the first factory; the same id in the other
  // module is a different key.
  if (!Registry().insert({{traits.module, model_id.value}, {traits.state, factory}}).second) {
    basalt::ReportProblem("two demo models have the id " + std::to_string(model_id.value));
  }
}

framework::EventChannel& Runtime::Channel(Id number) {
  const std::scoped_lock lock(channels_mutex_);
  auto& channel = channels_[number.value];
  if (!channel) channel = std::make_shared<framework::EventChannel>();
  // The reference stays valid after the lock is released: channels are not removed while the
  // runtime lives, and adding others does not move them.
  return *channel;
}

std::shared_ptr<framework::StatefulViewModel> Runtime::GetViewModel(Id model_id) {
  const auto found = Registry().find({module_, model_id.value});
  if (found == Registry().end()) {
    WriteLog(basalt::LogLevel::kFailure, "no model has the id " + std::to_string(model_id.value));
    return nullptr;
  }
  const std::shared_ptr<Model> model = found->second.factory();
  model->set_module(module_);
  if (found->second.state == StateScope::kShared) JoinSiblings(model_id, model);
  return model;
}

framework::IChannel* Runtime::GetChannel(Id number) {
  const std::scoped_lock lock(channels_mutex_);
  const auto found = channels_.find(number.value);
  return found != channels_.end() ? found->second.get() : nullptr;
}

void Runtime::JoinSiblings(Id model_id, const std::shared_ptr<Model>& model) {
  auto& siblings = siblings_[model_id.value];
  std::erase_if(siblings, [](const auto& sibling) { return sibling.expired(); });
  // Live siblings already share one state, so joining the first is enough; with none left, the new
  // model starts afresh.
  if (!siblings.empty()) model->ShareStateWith(*siblings.front().lock());
  siblings.push_back(model);
}

Runtimes::Runtimes() {
  // Asking is enough to create these channels, so GetChannel finds them even before anything
  // serves or emits on them.
  app_.Channel(contract::Channel::kNavigator);
  app_.Channel(contract::Channel::kTextToImage);
  login_.Channel(contract::LoginChannel::kNavigator);
  for (const Module module : {Module::kApp, Module::kLogin}) {
    framework::EventChannel& router = Router(module);
    // A request is passed on unchanged as a kPage event, the same kind that Model::Route emits.
    router.Serve(contract::router::Code::kRequest, [&router](const framework::Variant& request) {
      router.Emit(contract::router::Event::kPage, request);
      return framework::Variant();
    });
  }
}

framework::EventChannel& Runtimes::Router(Module module) {
  return module == Module::kApp ? app_.Channel(contract::Channel::kRouter)
                                : login_.Channel(contract::LoginChannel::kRouter);
}

framework::EventChannel& AppChannel(contract::Channel channel) {
  return World::Get<Runtimes>().Of(Module::kApp).Channel(channel);
}

}  // namespace demo
