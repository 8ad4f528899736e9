#include "uikit/element/message_listener_helper.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "atl/ref_counted.h"

namespace uikit {

// What one frame holds. The handlers are shared so that one outlives its own removal.
class MessageListeners::Sink : public ATL::RefCounted<IHVMessageListener> {
 public:
  struct Handlers {
    std::map<hv::MessageId, std::shared_ptr<Handler>> for_sender;
    std::shared_ptr<Handler> bubbling;
    std::shared_ptr<Handler> tunneling;
  };

  Sink(CallbackOwner owner, IHVElement* frame, IHVMessageSupporter* supporter)
      : owner_(owner), frame_(frame), supporter_(supporter) {
    supporter_->AddListener(this);
  }

  IHVElement* frame() const { return frame_; }
  Handlers& handlers() { return handlers_; }

  void Disconnect() {
    supporter_->RemoveListener(this);
    handlers_ = {};
    supporter_ = nullptr;
    frame_ = nullptr;
  }

  HRESULT PreMessage(hv::Message& message) override {
    if (!frame_) return E_UNEXPECTED;
    if (!handlers_.tunneling) return E_NOTIMPL;
    Call(handlers_.tunneling, message);
    return S_OK;
  }

  HRESULT OnMessage(hv::Message& message) override {
    if (!frame_) return E_UNEXPECTED;
    const ATL::CComPtr<Sink> self(this);
    const auto found = handlers_.for_sender.find(message.id);
    if (found != handlers_.for_sender.end() && IsSameElement(message.sender, frame_)) {
      Call(found->second, message);
    }
    if (handlers_.bubbling) Call(handlers_.bubbling, message);
    return S_OK;
  }

 private:
  void Call(std::shared_ptr<Handler> handler, hv::Message& message) {
    if (*handler) owner_.Run([&] { (*handler)(message); });
  }

  CallbackOwner owner_;
  ATL::CComPtr<IHVElement> frame_;
  ATL::CComPtr<IHVMessageSupporter> supporter_;
  Handlers handlers_;
};

MessageListeners::MessageListeners(CallbackOwner owner)
    : owner_(owner),
      destroy_listener_({}, [this](IHVElement* frame) { OnFrameDestroyed(frame); }) {}

MessageListeners::~MessageListeners() { Clear(); }

bool MessageListeners::AddForSender(IHVElement* frame, hv::MessageId id, Handler handler) {
  Sink* const sink = EnsureSink(frame);
  if (sink) sink->handlers().for_sender[id] = std::make_shared<Handler>(std::move(handler));
  return sink != nullptr;
}

bool MessageListeners::AddBubbling(IHVElement* frame, Handler handler) {
  Sink* const sink = EnsureSink(frame);
  if (sink) sink->handlers().bubbling = std::make_shared<Handler>(std::move(handler));
  return sink != nullptr;
}

bool MessageListeners::AddTunneling(IHVElement* frame, Handler handler) {
  Sink* const sink = EnsureSink(frame);
  if (sink) sink->handlers().tunneling = std::make_shared<Handler>(std::move(handler));
  return sink != nullptr;
}

void MessageListeners::RemoveFrame(IHVElement* frame) {
  const ATL::CComPtr<Sink> sink = FindSink(frame);
  if (!sink) return;
  std::erase(sinks_, sink);
  destroy_listener_.Unwatch(frame);
  sink->Disconnect();
}

void MessageListeners::Clear() {
  destroy_listener_.Clear();
  for (const auto& sink : std::exchange(sinks_, {})) sink->Disconnect();
}

MessageListeners::Sink* MessageListeners::FindSink(IHVElement* frame) const {
  const auto found =
      std::ranges::find_if(sinks_, [&](Sink* sink) { return IsSameElement(sink->frame(), frame); });
  return found == sinks_.end() ? nullptr : found->Get();
}

MessageListeners::Sink* MessageListeners::EnsureSink(IHVElement* frame) {
  const auto supporter = ATL::QueryAs<IHVMessageSupporter>(frame);
  if (!supporter || frame->IsDestroyed()) return nullptr;
  if (Sink* const sink = FindSink(frame)) return sink;
  destroy_listener_.Watch(frame);
  return sinks_.emplace_back(ATL::MakeRef<Sink>(owner_, frame, supporter));
}

void MessageListeners::OnFrameDestroyed(IHVElement* frame) {
  Sink* const dying = FindSink(frame);
  if (dying && !dying->handlers().for_sender.empty()) {
    for (Sink* sink : sinks_) sink->handlers().for_sender.clear();
  }
  RemoveFrame(frame);
}

}  // namespace uikit
