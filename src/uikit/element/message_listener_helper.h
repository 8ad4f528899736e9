#pragma once

#include <functional>
#include <vector>

#include "hv/frame.h"
#include "uikit/element/callback_owner.h"
#include "uikit/element/destroy_listener.h"

namespace uikit {

// Routes messages to an owner's handlers, until the frame is destroyed or the helper cleared. A
// handler may clear or destroy the helper. Adding replaces what the frame had in the same place,
// and answers false for a null or destroyed frame.
class MessageListeners {
 public:
  using Handler = std::function<void(hv::Message& message)>;

  explicit MessageListeners(CallbackOwner owner = {});
  MessageListeners(const MessageListeners&) = delete;
  MessageListeners& operator=(const MessageListeners&) = delete;
  ~MessageListeners();

  // For one message whose sender is `frame` itself. These handlers form one set: when the frame of
  // any of them is destroyed, all of them go.
  bool AddForSender(IHVElement* frame, hv::MessageId id, Handler handler);
  // For every message that bubbles up through `frame`, whoever sent it.
  bool AddBubbling(IHVElement* frame, Handler handler);
  // The same on the way down, before any element has acted.
  bool AddTunneling(IHVElement* frame, Handler handler);

  // Everything that was added for `frame`.
  void RemoveFrame(IHVElement* frame);
  void Clear();

 private:
  class Sink;

  Sink* FindSink(IHVElement* frame) const;
  Sink* EnsureSink(IHVElement* frame);
  void OnFrameDestroyed(IHVElement* frame);

  CallbackOwner owner_;
  std::vector<ATL::CComPtr<Sink>> sinks_;  // One for each frame.
  DestroyListener destroy_listener_;
};

}  // namespace uikit

// A handler is a member function of T or any callable. It takes () or (hv::Message&).
//
//   CHVMessageListenerHelper<Tile> messages_{this};
//   messages_.AddMessageHandler(frame, hv::MessageId::kSizeChanged, &Tile::PlaceNamePlate);
//   messages_.AddListener(window, &Tile::OnMessage);
template <typename T>
class CHVMessageListenerHelper : public uikit::MessageListeners {
 public:
  explicit CHVMessageListenerHelper(T* owner) : MessageListeners(owner), typed_owner_(owner) {}

  // See AddForSender.
  template <typename Callable>
  bool AddMessageHandler(IHVElement* frame, hv::MessageId id, Callable handler) {
    return AddForSender(frame, id, Adapt(std::move(handler)));
  }

  // See AddBubbling.
  template <typename Callable>
  bool AddListener(IHVElement* frame, Callable handler) {
    return AddBubbling(frame, Adapt(std::move(handler)));
  }

  // See AddTunneling.
  template <typename Callable>
  bool AddPreListener(IHVElement* frame, Callable handler) {
    return AddTunneling(frame, Adapt(std::move(handler)));
  }

 private:
  template <typename Callable>
  Handler Adapt(Callable handler) {
    return uikit::BindHandler<hv::Message&>(typed_owner_, std::move(handler));
  }

  T* typed_owner_;
};
