#pragma once

#include <string>

#include "demo/core/saved_state.h"
#include "demo/core/signals.h"
#include "demo/core/world.h"

namespace demo {

// The proxy that the client goes through, kept over a restart. The password is kept encrypted for
// the Windows user (DPAPI), never in the clear, and never written to the log. An object of the
// world.
class ProxySettings {
 public:
  enum class Type { kNone = 0, kHttp = 1, kSocks5 = 2 };
  static constexpr int kTypeCount = 3;

  struct Proxy {
    Type type = Type::kNone;
    std::string server;
    int port = 0;
    std::string username;
    std::string password;

    bool operator==(const Proxy&) const = default;
  };

  ProxySettings();

  const Proxy& proxy() const { return proxy_; }
  // Takes effect at the next start.
  void Apply(Proxy proxy);

  Signal<> changed;

 private:
  SavedState& saved_state_ = World::Get<SavedState>();
  Proxy proxy_;
};

}  // namespace demo
