#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace demo {

// Keeps a listener connected for as long as it is held. It may outlive the signal.
using Connection = std::shared_ptr<void>;

// How a plain object tells of what happened to it. Listeners run in the order in which they
// connected, and may connect and disconnect others meanwhile. Main thread only.
//
//   Signal<> changed;
//   Signal<const Message&> message_arrived;
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  [[nodiscard]] Connection Connect(Listener listener) {
    std::erase_if(listeners_, [](const auto& weak) { return weak.expired(); });
    auto connection = std::make_shared<Listener>(std::move(listener));
    listeners_.push_back(connection);
    return connection;
  }

  void Emit(Args... args) const {
    const auto listeners = listeners_;
    for (const auto& weak : listeners) {
      if (const auto listener = weak.lock()) (*listener)(args...);
    }
  }

 private:
  std::vector<std::weak_ptr<Listener>> listeners_;
};

}  // namespace demo
