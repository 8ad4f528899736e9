#include "framework/channel.h"

#include <utility>

namespace framework {

ChannelSubscriptions::ChannelSubscriptions() = default;

ChannelSubscriptions::~ChannelSubscriptions() { Clear(); }

void ChannelSubscriptions::Add(IChannel* channel, Id event, IChannel::Listener listener) {
  if (!channel) return;
  channel->Subscribe(event, this, std::move(listener));
  channels_.push_back(channel->weak_from_this());
}

void ChannelSubscriptions::Clear() {
  for (const auto& held : std::exchange(channels_, {})) {
    if (const auto channel = held.lock()) channel->Unsubscribe(this);
  }
}

}  // namespace framework
