#pragma once

#include <string_view>

#include "framework/export.h"
#include "framework/module_runtime.h"
#include "framework/variant.h"

namespace framework {

// Serves one page scheme: makes the page's view on demand and carries out page commands. This base
// ignores every command, which is what a scheme without a page gets.
class FRAMEWORK_EXPORT Controller {
 public:
  Controller() = default;
  Controller(const Controller&) = delete;
  Controller& operator=(const Controller&) = delete;
  virtual ~Controller();

  // Runs a command of contract/pages.h. "close" also reaches pages that were never opened.
  virtual void Call(std::string_view action, Variant params);
  // Null when the page has no answer.
  virtual Variant Query(std::string_view key, Variant params);

  // The runtime of the route table that the page stands in; set right after construction.
  module::IModuleRuntime* runtime() const { return runtime_; }
  void set_runtime(module::IModuleRuntime* runtime) { runtime_ = runtime; }

 protected:
  // A new object of that model from the page's runtime; null when there is none.
  std::shared_ptr<StatefulViewModel> GetViewModel(Id model_id) const;

 private:
  module::IModuleRuntime* runtime_ = nullptr;
};

}  // namespace framework
