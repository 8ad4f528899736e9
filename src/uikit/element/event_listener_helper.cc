#include "uikit/element/event_listener_helper.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "atl/ref_counted.h"

namespace uikit {

// What one element holds. The handlers are shared so that one outlives its own removal.
class EventListeners::Sink : public ATL::RefCounted<IHVEventListener> {
 public:
  Sink(CallbackOwner owner, IHVElement* element, IHVEventSupporter* supporter)
      : owner_(owner), element_(element), supporter_(supporter) {}

  IHVElement* element() const { return element_; }

  void Add(int id, std::shared_ptr<Handler> handler) {
    handlers_[id] = std::move(handler);
    supporter_->AddListener(id, this);
  }

  void Add(std::string_view name, std::shared_ptr<NameHandler> handler) {
    name_handlers_[std::string(name)] = std::move(handler);
    supporter_->AddNameListener(name, this);
  }

  void Remove(int id) {
    supporter_->RemoveListenerForId(id, this);
    handlers_.erase(id);
  }

  void Disconnect() {
    supporter_->RemoveListener(this);
    handlers_.clear();
    name_handlers_.clear();
    supporter_ = nullptr;
    element_ = nullptr;
  }

  HRESULT OnHVEvent(int id, IHVFrame* sender, IZRData* data) override {
    return Dispatch(handlers_, id, sender, data);
  }

  HRESULT OnHVNameEvent(std::string_view name, IHVFrame* sender, IZRData* data) override {
    return Dispatch(name_handlers_, name, sender, data);
  }

 private:
  template <typename Table, typename Key>
  HRESULT Dispatch(const Table& table, Key key, IHVFrame* sender, IZRData* data) {
    if (!element_) return E_UNEXPECTED;
    const auto found = table.find(key);
    if (found == table.end()) return S_OK;
    const auto handler = found->second;
    if (*handler) owner_.Run([&] { (*handler)(key, sender, data); });
    return S_OK;
  }

  CallbackOwner owner_;
  ATL::CComPtr<IHVElement> element_;
  ATL::CComPtr<IHVEventSupporter> supporter_;
  std::map<int, std::shared_ptr<Handler>> handlers_;
  std::map<std::string, std::shared_ptr<NameHandler>, std::less<>> name_handlers_;
};

EventListeners::EventListeners(CallbackOwner owner)
    : owner_(owner),
      destroy_listener_({}, [this](IHVElement* element) { RemoveElement(element); }) {}

EventListeners::~EventListeners() { Clear(); }

bool EventListeners::Add(IHVElement* element, int first_id, int last_id, Handler handler) {
  Sink* const sink = EnsureSink(element);
  if (!sink) return false;
  const auto shared = std::make_shared<Handler>(std::move(handler));
  for (int id = first_id; id <= last_id; ++id) sink->Add(id, shared);
  return true;
}

bool EventListeners::AddByName(IHVElement* element, std::string_view name, NameHandler handler) {
  Sink* const sink = EnsureSink(element);
  if (!sink) return false;
  sink->Add(name, std::make_shared<NameHandler>(std::move(handler)));
  return true;
}

void EventListeners::RemoveEventHandler(IHVElement* element, int id) {
  if (Sink* const sink = FindSink(element)) sink->Remove(id);
}

void EventListeners::RemoveElement(IHVElement* element) {
  const ATL::CComPtr<Sink> sink = FindSink(element);
  if (!sink) return;
  std::erase(sinks_, sink);
  destroy_listener_.Unwatch(element);
  sink->Disconnect();
}

void EventListeners::Clear() {
  destroy_listener_.Clear();
  for (const auto& sink : std::exchange(sinks_, {})) sink->Disconnect();
}

EventListeners::Sink* EventListeners::FindSink(IHVElement* element) const {
  const auto found = std::ranges::find_if(
      sinks_, [&](Sink* sink) { return IsSameElement(sink->element(), element); });
  return found == sinks_.end() ? nullptr : found->Get();
}

EventListeners::Sink* EventListeners::EnsureSink(IHVElement* element) {
  const auto supporter = ATL::QueryAs<IHVEventSupporter>(element);
  if (!supporter || element->IsDestroyed()) return nullptr;
  if (Sink* const sink = FindSink(element)) return sink;
  destroy_listener_.Watch(element);
  return sinks_.emplace_back(ATL::MakeRef<Sink>(owner_, element, supporter));
}

}  // namespace uikit
