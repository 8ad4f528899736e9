#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/export.h"
#include "framework/id.h"
#include "framework/variant.h"

namespace framework {

// A line between the UI and one service of the back end. The UI sends codes and hears events; the
// two are numbered apart (contract/channels.h).
class IChannel : public std::enable_shared_from_this<IChannel> {
 public:
  using Listener = std::function<void(const Variant& event)>;

  virtual ~IChannel() = default;

  // Synchronous, from any thread. False when nothing serves the code.
  virtual bool Send(Id code, const Variant& request, Variant* answer = nullptr) = 0;

  // Events arrive on the main thread. A key has one listener for each event, the last subscribed.
  // ChannelSubscriptions makes both calls for you.
  virtual void Subscribe(Id event, const void* key, Listener listener) = 0;
  virtual void Unsubscribe(const void* key) = 0;
};

// Holds subscriptions, to one channel or several, and ends them when it goes.
class FRAMEWORK_EXPORT ChannelSubscriptions {
 public:
  ChannelSubscriptions();
  ChannelSubscriptions(const ChannelSubscriptions&) = delete;
  ChannelSubscriptions& operator=(const ChannelSubscriptions&) = delete;
  ~ChannelSubscriptions();

  // Does nothing for a null channel. A second listener to the same event of a channel replaces the
  // first, so that an event is never heard twice.
  void Add(IChannel* channel, Id event, IChannel::Listener listener);
  void Clear();

 private:
  std::vector<std::weak_ptr<IChannel>> channels_;
};

}  // namespace framework
