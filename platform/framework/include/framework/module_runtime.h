#pragma once

#include <memory>

#include "framework/channel.h"
#include "framework/id.h"

namespace framework {

class StatefulViewModel;

namespace module {

// The back end as the UI sees it. There are two, the application's and the sign-in module's, each
// with its own model ids and channel numbers.
class IModuleRuntime {
 public:
  virtual ~IModuleRuntime() = default;

  // A new object on every call; null for an unknown id.
  virtual std::shared_ptr<StatefulViewModel> GetViewModel(Id model_id) = 0;
  // Lives as long as the runtime; null for an unknown number. May be called from any thread.
  virtual IChannel* GetChannel(Id number) = 0;
};

}  // namespace module
}  // namespace framework
