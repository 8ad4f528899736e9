#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "framework/module_runtime.h"
#include "util/log.h"

// Makes one object for each registered name, on first use, and keeps it. Main thread only.
template <class Base>
class IocContainer {
 public:
  // False when the name is taken: the first registration wins.
  template <class Derived>
  bool RegisterType(framework::module::IModuleRuntime* runtime, std::string_view name) {
    const auto factory = [runtime] {
      auto object = std::make_shared<Derived>();
      object->set_runtime(runtime);
      return object;
    };
    return factories_.emplace(name, factory).second;
  }

  // Never null: every unknown name gets the same plain Base.
  std::shared_ptr<Base> Resolve(std::string_view name) {
    EnsureCreated(name);
    if (const auto found = instances_.find(name); found != instances_.end()) return found->second;
    if (!default_instance_) default_instance_ = std::make_shared<Base>();
    return default_instance_;
  }

  // An object that resolves another from its destructor finds the container empty already.
  void Clear() {
    factories_.clear();
    std::exchange(instances_, {}).clear();
  }

 private:
  void EnsureCreated(std::string_view name) {
    if (instances_.contains(name)) return;
    const auto factory = factories_.find(name);
    if (factory == factories_.end()) {
      ORVANE_LOG(Error) << "Unkonwn uri, Please check!";
      return;
    }
    instances_.emplace(name, factory->second());
  }

  std::map<std::string, std::function<std::shared_ptr<Base>()>, std::less<>> factories_;
  std::map<std::string, std::shared_ptr<Base>, std::less<>> instances_;
  std::shared_ptr<Base> default_instance_;
};
