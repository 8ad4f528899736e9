#pragma once

#include <functional>
#include <memory>

#include "framework/variant.h"
#include "uikit/element/element_helpers.h"
#include "uikit/element/event_listener_helper.h"
#include "uikit/element/timer_callback.h"

// One greeting: a line of text with an icon, shown at a soft opacity until it is told to fade.
class GreetingLine : public std::enable_shared_from_this<GreetingLine> {
 public:
  using OnFinished = std::function<void(GreetingLine* item)>;

  static constexpr int kStartOpacity = 153;
  static constexpr int kFadeStep = 5;

  // 0, or -1 when the greeting could not be built whole.
  int Create(IHVFrame* parent, const framework::Variant& greeting, OnFinished on_finished);
  // A fade step every `duration` x 10 ms.
  void Start(int duration);
  void Stop();

  const hv::Ref<IHVControl>& frame() const { return frame_; }

 private:
  void OnTimer();

  hv::Ref<IHVImage> icon_;
  hv::Ref<IHVStatic> text_label_;
  hv::Ref<IHVControl> frame_;
  CZRTimerCallbackPtr<GreetingLine> timer_{this, &GreetingLine::OnTimer};
  OnFinished on_finished_;
  CHVEventListenerHelper<GreetingLine> events_{this};
};
