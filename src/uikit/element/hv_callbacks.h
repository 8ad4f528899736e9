// Holders that let HV call a member function, and make a call that comes too late harmless.
#pragma once

#include <functional>

#include "hv/animation.h"
#include "hv/tabs.h"
#include "uikit/element/callback_owner.h"

namespace uikit {

class AnimationCallback {
 public:
  using Handler = std::function<void(hv::AnimationEvent type)>;

  AnimationCallback(CallbackOwner owner, Handler handler);
  AnimationCallback(const AnimationCallback&) = delete;
  AnimationCallback& operator=(const AnimationCallback&) = delete;
  ~AnimationCallback();

  operator IHVAnimationEvent*() const;

 private:
  class Sink;

  ATL::CComPtr<Sink> sink_;
};

class TabPageCallback {
 public:
  using Handler = std::function<ATL::CComPtr<IHVFrame>(IHVTabButton* tab, IHVFrame* container)>;

  TabPageCallback(CallbackOwner owner, Handler handler);
  TabPageCallback(const TabPageCallback&) = delete;
  TabPageCallback& operator=(const TabPageCallback&) = delete;
  ~TabPageCallback();

  operator IHVTabPageFactory*() const;

 private:
  class Sink;

  ATL::CComPtr<Sink> sink_;
};

}  // namespace uikit

// The handler takes () or (hv::AnimationEvent):
//
//   CHVAnimationEventPtr<Bubble> on_faded_{this, &Bubble::Close};
//   Util::HV::LightInLightOut(window, 255, 0, on_faded_);
template <typename T>
class CHVAnimationEventPtr : public uikit::AnimationCallback {
 public:
  template <typename Callable>
  CHVAnimationEventPtr(T* owner, Callable handler)
      : AnimationCallback(owner,
                          uikit::BindHandler<hv::AnimationEvent>(owner, std::move(handler))) {}
};

// The handler takes (IHVTabButton*, IHVFrame* container) and returns the page, or null.
template <typename T>
class CHVTabPageFactoryPtr : public uikit::TabPageCallback {
 public:
  template <typename Callable>
  CHVTabPageFactoryPtr(T* owner, Callable handler)
      : TabPageCallback(owner, uikit::BindToOwner(owner, std::move(handler))) {}
};
