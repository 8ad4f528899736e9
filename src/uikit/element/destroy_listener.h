#pragma once

#include <functional>
#include <vector>

#include "hv/frame.h"
#include "uikit/element/callback_owner.h"

namespace uikit {

// Tells its owner when one of the elements that it watches is destroyed, and then lets go of it.
class DestroyListener {
 public:
  using Handler = std::function<void(IHVElement* element)>;

  DestroyListener(CallbackOwner owner, Handler handler);
  DestroyListener(const DestroyListener&) = delete;
  DestroyListener& operator=(const DestroyListener&) = delete;
  ~DestroyListener();

  // Null, destroyed and already watched elements are ignored.
  void Watch(IHVElement* element);
  void Unwatch(IHVElement* element);
  void Clear();

 private:
  class Sink;

  ATL::CComPtr<Sink> sink_;
  std::vector<ATL::CComPtr<IHVElement>> elements_;
};

// An element and its wrapper count as the same.
bool IsSameElement(IHVElement* a, IHVElement* b);

}  // namespace uikit

// The handler takes () or (IHVElement*):
//
//   CHVElementDestroyListenerPtr<Tip> anchor_watcher_{this, &Tip::Close};
template <typename T>
class CHVElementDestroyListenerPtr : public uikit::DestroyListener {
 public:
  template <typename Callable>
  CHVElementDestroyListenerPtr(T* owner, Callable handler)
      : DestroyListener(owner, uikit::BindHandler<IHVElement*>(owner, std::move(handler))) {}
};
