#include "uikit/element/callback_owner.h"

namespace uikit {

void CallbackOwner::RunShared(const std::weak_ptr<const void>& owner,
                              const std::function<void()>& call) {
  // An owner that no shared_ptr has ever held is under construction, or is a member of something.
  const std::weak_ptr<const void> none;
  const bool was_shared = owner.owner_before(none) || none.owner_before(owner);
  const std::shared_ptr<const void> held = owner.lock();
  if (held || !was_shared) call();
}

}  // namespace uikit
