#pragma once

#include <memory>
#include <utility>

namespace basalt {

// Holds a process-wide object in a function-local static without ever running its destructor,
// which would come after other DLLs and threads have gone:
//
//   static basalt::NeverDestroyed<Registry> registry;
//   return *registry;
template <typename T>
class NeverDestroyed {
 public:
  template <typename... Args>
  explicit NeverDestroyed(Args&&... args)
      : object_(::new(storage_) T(std::forward<Args>(args)...)) {}
  NeverDestroyed(const NeverDestroyed&) = delete;
  NeverDestroyed& operator=(const NeverDestroyed&) = delete;

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }

 private:
  alignas(T) unsigned char storage_[sizeof(T)];
  T* object_;
};

}  // namespace basalt
