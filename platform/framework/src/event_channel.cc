#include "framework/event_channel.h"

#include <utility>

namespace framework {

struct EventChannel::Subscription {
  Id event;
  const void* key;
  Listener listener;
  bool ended = false;
};

EventChannel::EventChannel() = default;
EventChannel::~EventChannel() = default;

void EventChannel::Serve(Id code, Service service) {
  const std::scoped_lock lock(services_mutex_);
  services_[code.value] = std::move(service);
}

void EventChannel::Emit(Id event, const Variant& value) {
  const auto subscriptions = subscriptions_;
  for (const auto& subscription : subscriptions) {
    if (subscription->event == event && !subscription->ended) subscription->listener(value);
  }
}

bool EventChannel::Send(Id code, const Variant& request, Variant* answer) {
  const Service service = FindService(code);
  if (!service) return false;
  Variant result = service(request);
  if (answer) *answer = std::move(result);
  return true;
}

// One key has one listener for each event: a second subscription takes the place of the first.
void EventChannel::Subscribe(Id event, const void* key, Listener listener) {
  if (!listener) return;
  std::erase_if(subscriptions_, [&](const auto& subscription) {
    subscription->ended = subscription->event == event && subscription->key == key;
    return subscription->ended;
  });
  subscriptions_.push_back(std::make_shared<Subscription>(event, key, std::move(listener)));
}

void EventChannel::Unsubscribe(const void* key) {
  std::erase_if(subscriptions_, [key](const auto& subscription) {
    subscription->ended = subscription->key == key;
    return subscription->ended;
  });
}

EventChannel::Service EventChannel::FindService(Id code) {
  const std::scoped_lock lock(services_mutex_);
  const auto found = services_.find(code.value);
  return found != services_.end() ? found->second : nullptr;
}

}  // namespace framework
