#include "window/animation.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <utility>

#include "atl/ref_counted.h"
#include "basalt/never_destroyed.h"
#include "basalt/timer.h"
#include "core/element.h"
#include "hv/animation.h"

namespace hv {
namespace {

constexpr int kFrameIntervalMs = 15;

enum class Property { kOpacity, kRect };
using Key = std::pair<Element*, Property>;

// Sets the property for a progress from 0 to 1.
using Step = std::function<void(IHVFrame& frame, double progress)>;

int Mix(int from, int to, double progress) {
  return from + static_cast<int>(std::lround((to - from) * progress));
}

double EaseOut(double progress) { return 1 - std::pow(1 - progress, 3); }

class Animation : public ATL::RefCounted<IHVElementDestroyListener> {
 public:
  Animation(Key key, Step step, int duration_ms, IHVAnimationEvent* listener)
      : key_(key),
        element_(key.first),
        step_(std::move(step)),
        duration_ms_(std::max(duration_ms, 1)),
        listener_(listener) {}

  static void Stop(Key key) {
    if (const auto entry = Running().extract(key)) {
      entry.mapped()->timer_.Stop();
      key.first->RemoveDestroyListener(entry.mapped());
    }
  }

  static bool IsRunning(Key key) { return Running().contains(key); }

  void Start() {
    Stop(key_);
    Running()[key_] = this;
    element_->AddDestroyListener(this);
    timer_.StartRepeating(kFrameIntervalMs, [this] { Tick(); });
    step_(*element_->self(), 0);
  }

  // IHVElementDestroyListener
  HRESULT OnHVElementDestroy(IHVElement* /*element*/) override {
    Stop(key_);
    return S_OK;
  }

 private:
  static std::map<Key, ATL::CComPtr<Animation>>& Running() {
    static basalt::NeverDestroyed<std::map<Key, ATL::CComPtr<Animation>>> running;
    return *running;
  }

  void Tick() {
    const ATL::CComPtr<Animation> alive(this);
    const int64_t elapsed_ms = std::min<int64_t>(basalt::NowMs() - start_ms_, duration_ms_);
    step_(*element_->self(), static_cast<double>(elapsed_ms) / duration_ms_);
    if (elapsed_ms < duration_ms_ || !timer_.IsRunning()) return;

    Stop(key_);
    if (listener_) listener_->OnEvent(AnimationEvent::kFinished);
  }

  const Key key_;
  const Held<> element_;
  const Step step_;
  const int duration_ms_;
  const ATL::CComPtr<IHVAnimationEvent> listener_;
  const int64_t start_ms_ = basalt::NowMs();
  basalt::Timer timer_;
};

void Animate(IHVFrame* frame, Property property, Step step, int duration_ms,
             IHVAnimationEvent* listener) {
  if (!frame || frame->IsDestroyed()) return;
  ATL::MakeRef<Animation>(Key(Element::From(frame), property), std::move(step), duration_ms,
                          listener)
      ->Start();
}

}  // namespace

bool IsSliding(const Element* element) {
  return Animation::IsRunning({const_cast<Element*>(element), Property::kRect});
}

}  // namespace hv

namespace Util::HV {

void LightInLightOut(IHVFrame* frame, int from, int to, IHVAnimationEvent* listener,
                     int duration_ms) {
  const auto fade = [from, to](IHVFrame& faded, double progress) {
    faded.SetOpacity(hv::Mix(from, to, progress));
  };
  hv::Animate(frame, hv::Property::kOpacity, fade, duration_ms, listener);
}

void StopLightInLightOut(IHVFrame* frame) {
  hv::Animation::Stop({hv::Element::From(frame), hv::Property::kOpacity});
}

void SlideFrame(IHVFrame* frame, const RECT& from, const RECT& to, IHVAnimationEvent* listener,
                int duration_ms) {
  const auto slide = [from = DPI::FromCaller(from), to = DPI::FromCaller(to)](IHVFrame& moved,
                                                                              double progress) {
    const double eased = hv::EaseOut(progress);
    // By origin and size, so that rounding does not make the size jitter.
    const POINT origin = {hv::Mix(from.left, to.left, eased), hv::Mix(from.top, to.top, eased)};
    const SIZE size = {hv::Mix(hv::Width(from), hv::Width(to), eased),
                       hv::Mix(hv::Height(from), hv::Height(to), eased)};
    const CDPIScaleIgnoreHelper device_pixels;
    moved.SetRect(hv::MakeRect(origin, size));
  };
  hv::Animate(frame, hv::Property::kRect, slide, duration_ms, listener);
}

void StopSlideFrame(IHVFrame* frame) {
  hv::Animation::Stop({hv::Element::From(frame), hv::Property::kRect});
}

}  // namespace Util::HV
