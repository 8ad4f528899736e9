/*
 * Keeps a process-wide map from a number to each live ViewIdentity, so that a view can be handed
 * around as an integer. Construction enters the object and destruction removes it.
 */
#include "framework/view.h"

#include <map>

namespace framework {
namespace {

// Never destroyed: a view that a singleton holds may go after this library's statics.
std::map<int64_t, ViewIdentity*>& ViewsByContext() {
  [[clang::no_destroy]] static std::map<int64_t, ViewIdentity*> views;
  return views;
}

}  // namespace

ViewIdentity::ViewIdentity() { ViewsByContext().emplace(view_context(), this); }

ViewIdentity::~ViewIdentity() { ViewsByContext().erase(view_context()); }

int64_t ViewIdentity::view_context() const {
  return static_cast<int64_t>(reinterpret_cast<uintptr_t>(this));
}

ViewIdentity* ViewIdentity::FromContext(int64_t context) {
  // The number is only looked up, not turned back into a pointer, so an unregistered one gives
  // null.
  const auto found = ViewsByContext().find(context);
  return found != ViewsByContext().end() ? found->second : nullptr;
}

std::vector<ViewIdentity*> ViewIdentity::LiveViews() {
  std::vector<ViewIdentity*> views;
  for (const auto& [context, view] : ViewsByContext()) views.push_back(view);
  return views;
}

}  // namespace framework
