#include "uikit/element/hv_callbacks.h"

#include "uikit/element/callback_sink.h"

namespace uikit {

class AnimationCallback::Sink : public CallbackSink<IHVAnimationEvent, Handler> {
 public:
  using CallbackSink::CallbackSink;

  HRESULT OnEvent(hv::AnimationEvent type) override {
    return Call([&](const Handler& handler) { handler(type); });
  }
};

AnimationCallback::AnimationCallback(CallbackOwner owner, Handler handler)
    : sink_(ATL::MakeRef<Sink>(owner, std::move(handler))) {}

AnimationCallback::~AnimationCallback() { sink_->Disconnect(); }

AnimationCallback::operator IHVAnimationEvent*() const { return sink_; }

class TabPageCallback::Sink : public CallbackSink<IHVTabPageFactory, Handler> {
 public:
  using CallbackSink::CallbackSink;

  HRESULT CreatePage(IHVTabButton* tab, IHVFrame* container,
                     ATL::CComPtr<IHVFrame>& page) override {
    const HRESULT result = Call([&](const Handler& handler) { page = handler(tab, container); });
    return SUCCEEDED(result) && !page ? E_FAIL : result;
  }
};

TabPageCallback::TabPageCallback(CallbackOwner owner, Handler handler)
    : sink_(ATL::MakeRef<Sink>(owner, std::move(handler))) {}

TabPageCallback::~TabPageCallback() { sink_->Disconnect(); }

TabPageCallback::operator IHVTabPageFactory*() const { return sink_; }

}  // namespace uikit
