/*
 * Hands out shared toasts by window type, making each on request and keeping it until Clear
 * empties the maps.
 */
#include "uikit/toast/toast_registry.h"

#include "basalt/never_destroyed.h"

namespace {

template <typename Toast>
std::shared_ptr<Toast> Ensure(ViewHolder<Toast>& holder) {
  // MakeView does not call Init, so building the toast's window is left to the caller.
  if (!holder) holder = MakeView<Toast>(nullptr);
  return holder.shared();
}

}  // namespace

ToastRegistry& ToastRegistry::GetInstance() {
  static basalt::NeverDestroyed<ToastRegistry> instance;
  return *instance;
}

std::shared_ptr<ToastContent> ToastRegistry::GetToastContent(contract::WindowType key) {
  return Ensure(text_toasts_[key]);
}

std::shared_ptr<ToastTitleContent> ToastRegistry::GetToastTitleContent(contract::WindowType key) {
  return Ensure(title_toasts_[key]);
}

bool ToastRegistry::IsForeground(contract::WindowType key) const {
  // Uses find, since indexing would add an entry for a mere question.
  const auto found = text_toasts_.find(key);
  return found != text_toasts_.end() && found->second->IsForeground();
}

void ToastRegistry::Clear() {
  text_toasts_.clear();
  title_toasts_.clear();
}
