#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "atl/com_ptr.h"

namespace uikit {

// The object on whose behalf a callback runs. It is kept alive for the length of each call, so a
// handler may drop the last reference to its own view or element.
class CallbackOwner {
 public:
  // For callbacks that belong to no object.
  CallbackOwner() = default;

  template <typename T>
  CallbackOwner(T* owner) : owner_(owner), run_(&RunHolding<T>) {}

  // Does nothing while a shared owner is being destroyed.
  void Run(const std::function<void()>& call) const { run_ ? run_(owner_, call) : call(); }

 private:
  template <typename T>
  static void RunHolding(void* address, const std::function<void()>& call) {
    [[maybe_unused]] T* const owner = static_cast<T*>(address);
    if constexpr (requires { owner->AddRef(); }) {
      const ATL::CComPtr<T> held(owner);
      call();
    } else if constexpr (requires { owner->weak_from_this(); }) {
      RunShared(owner->weak_from_this(), call);
    } else {
      call();
    }
  }

  static void RunShared(const std::weak_ptr<const void>& owner, const std::function<void()>& call);

  void* owner_ = nullptr;
  void (*run_)(void* owner, const std::function<void()>& call) = nullptr;
};

// An empty std::function, or a null function or member pointer: a handler that a caller left out.
// Whatever is made of one does nothing when called.
template <typename Handler>
bool IsMissingHandler(const Handler& handler) {
  if constexpr (std::is_pointer_v<Handler> || std::is_member_pointer_v<Handler>) {
    return handler == nullptr;
  } else if constexpr (requires { handler.target_type(); }) {
    return !handler;
  } else {
    return false;
  }
}

// Makes a callable of `handler`. A member function is tied to `owner`, and may belong to a class
// that derives from T.
template <typename T, typename Handler>
Handler BindToOwner(T* /*owner*/, Handler handler) {
  return handler;
}

template <typename T, typename Class, typename Result, typename... Args>
auto BindToOwner(T* owner, Result (Class::*member)(Args...)) {
  return [owner, member](Args... args) { return (static_cast<Class*>(owner)->*member)(args...); };
}

template <typename T, typename Class, typename Result, typename... Args>
auto BindToOwner(T* owner, Result (Class::*member)(Args...) const) {
  return [owner, member](Args... args) { return (static_cast<Class*>(owner)->*member)(args...); };
}

// The same for a handler that takes either an `Argument` or nothing. Its result is dropped.
template <typename Argument, typename T, typename Handler>
std::function<void(Argument)> BindHandler(T* owner, Handler handler) {
  if (IsMissingHandler(handler)) return [](Argument /*value*/) {};
  return [bound = BindToOwner(owner, std::move(handler))]([[maybe_unused]] Argument value) mutable {
    if constexpr (std::is_invocable_v<decltype(bound)&, Argument>) {
      bound(value);
    } else {
      bound();
    }
  };
}

}  // namespace uikit
