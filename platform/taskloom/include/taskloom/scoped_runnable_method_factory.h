#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>

#include "taskloom/message_loop.h"

namespace TaskLoom {

// Makes tasks that call a method of `Owner` and do nothing once the owner has gone. Declare it as
// the owner's last member: its destructor waits for a call that is running on another thread.
template <typename Owner>
class ScopedRunnableMethodFactory {
 public:
  explicit ScopedRunnableMethodFactory(Owner* owner) { link_->owner = owner; }
  ScopedRunnableMethodFactory(const ScopedRunnableMethodFactory&) = delete;
  ScopedRunnableMethodFactory& operator=(const ScopedRunnableMethodFactory&) = delete;

  ~ScopedRunnableMethodFactory() {
    const std::lock_guard lock(link_->mutex);
    link_->owner = nullptr;
  }

  // The arguments are copied into the task.
  template <typename Method, typename... Args>
  Task NewRunnableMethod(Method method, Args... args) const {
    return [link = link_, method, ... args = std::move(args)] {
      const std::lock_guard lock(link->mutex);
      if (link->owner) std::invoke(method, link->owner, args...);
    };
  }

 private:
  struct Link {
    std::recursive_mutex mutex;  // The method may destroy its owner.
    Owner* owner = nullptr;
  };

  std::shared_ptr<Link> link_ = std::make_shared<Link>();
};

}  // namespace TaskLoom
