#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/channel.h"
#include "framework/export.h"

namespace framework {

// The back end's side of a channel. Always held by std::shared_ptr.
class FRAMEWORK_EXPORT EventChannel : public IChannel {
 public:
  // Runs on the sender's thread. What it returns is the answer.
  using Service = std::function<Variant(const Variant& request)>;

  EventChannel();
  ~EventChannel() override;

  // Replaces the code's service; an empty function removes it.
  void Serve(Id code, Service service);
  // Main thread only. Listeners may subscribe and unsubscribe meanwhile.
  void Emit(Id event, const Variant& value);

  bool Send(Id code, const Variant& request, Variant* answer = nullptr) override;
  void Subscribe(Id event, const void* key, Listener listener) override;
  void Unsubscribe(const void* key) override;

 private:
  struct Subscription;

  Service FindService(Id code);

  std::mutex services_mutex_;
  std::map<int, Service> services_;
  std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

}  // namespace framework
