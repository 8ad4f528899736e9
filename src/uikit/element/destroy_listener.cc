#include "uikit/element/destroy_listener.h"

#include <algorithm>
#include <utility>

#include "atl/ref_counted.h"

namespace uikit {

class DestroyListener::Sink : public ATL::RefCounted<IHVElementDestroyListener> {
 public:
  Sink(DestroyListener* holder, CallbackOwner owner, Handler handler)
      : holder_(holder), owner_(owner), handler_(std::move(handler)) {}

  void Disconnect() { holder_ = nullptr; }

  HRESULT OnHVElementDestroy(IHVElement* element) override {
    if (!holder_) return E_UNEXPECTED;
    const ATL::CComPtr<Sink> self(this);
    const ATL::CComPtr<IHVElement> dying(element);
    holder_->Unwatch(element);
    owner_.Run([&] { handler_(element); });
    return S_OK;
  }

 private:
  DestroyListener* holder_;
  CallbackOwner owner_;
  Handler handler_;
};

DestroyListener::DestroyListener(CallbackOwner owner, Handler handler)
    : sink_(ATL::MakeRef<Sink>(this, owner, std::move(handler))) {}

DestroyListener::~DestroyListener() {
  sink_->Disconnect();
  Clear();
}

void DestroyListener::Watch(IHVElement* element) {
  if (!element || element->IsDestroyed()) return;
  const auto is_element = [&](IHVElement* watched) { return IsSameElement(watched, element); };
  if (std::ranges::any_of(elements_, is_element)) return;
  elements_.emplace_back(element);
  element->AddDestroyListener(sink_);
}

void DestroyListener::Unwatch(IHVElement* element) {
  const auto found = std::ranges::find_if(
      elements_, [&](IHVElement* watched) { return IsSameElement(watched, element); });
  if (found == elements_.end()) return;
  const ATL::CComPtr<IHVElement> watched = std::move(*found);
  elements_.erase(found);
  watched->RemoveDestroyListener(sink_);
}

void DestroyListener::Clear() {
  for (const auto& element : std::exchange(elements_, {})) element->RemoveDestroyListener(sink_);
}

bool IsSameElement(IHVElement* a, IHVElement* b) {
  return a == b || (a && b && a->GetImplementation() == b->GetImplementation());
}

}  // namespace uikit
