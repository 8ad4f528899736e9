/*
 * Runs fades and slides on a clock that the test moves by hand, and checks what the listener hears
 * of their end. Each test starts an animation, advances by half a duration to look at it under
 * way, then advances well past its end. A finished animation must report once; one that is
 * stopped, replaced or loses its frame must report nothing.
 */
#include "hv/animation.h"

#include <gtest/gtest.h>

#include <functional>

#include "atl/ref_counted.h"
#include "basalt/timer.h"
#include "support/gui/test_window.h"

namespace test {
namespace {

constexpr int kHalfMs = hv::kAnimationDurationMs / 2;

class EndListener : public ATL::RefCounted<IHVAnimationEvent> {
 public:
  HRESULT OnEvent(hv::AnimationEvent type) override {
    ends += type == hv::AnimationEvent::kFinished;
    // Runs after the count, and for any event type, so a callback that destroys the window cannot
    // lose the end already counted.
    if (on_end) on_end();
    return S_OK;
  }

  int ends = 0;
  std::function<void()> on_end;
};

class Animation : public testing::Test {
 protected:
  // Declared first, so the clock exists before the window is built and is destroyed after it.
  basalt::ManualClock clock_;
  const TestWindow window_{R"(<popup size="300 100"><frame name="card"/></popup>)"};
  const ATL::CComPtr<EndListener> listener_ = ATL::MakeRef<EndListener>();
};

TEST_F(Animation, AFadeReportsItsEndOnceToAListenerThatDestroysTheWindow) {
  listener_->on_end = [&] { window_->FinalDestroy(); };
  Util::HV::LightInLightOut(window_.get(), 255, 0, listener_);
  clock_.Advance(kHalfMs);
  // Halfway from 255 to 0 is about 128; the tolerance allows for the size of a step.
  EXPECT_NEAR(window_->GetOpacity(), 128, 16);
  EXPECT_EQ(listener_->ends, 0);

  // Two whole durations more, so a second report would have had time to come.
  clock_.Advance(4 * kHalfMs);
  EXPECT_EQ(window_->GetOpacity(), 0);
  EXPECT_EQ(listener_->ends, 1);
}

TEST_F(Animation, StoppingOrDestroyingReportsNothing) {
  Util::HV::LightInLightOut(window_.get(), 255, 0, listener_);
  // Stopped before the clock moves, so the opacity stays at 255.
  Util::HV::StopLightInLightOut(window_.get());
  Util::HV::LightInLightOut(window_.Find(L"card"), 255, 0, listener_);
  window_.Find(L"card")->FinalDestroy();
  clock_.Advance(4 * kHalfMs);
  EXPECT_EQ(window_->GetOpacity(), 255);
  EXPECT_EQ(listener_->ends, 0);
}

TEST_F(Animation, ARestartedSlideBeginsAgain) {
  constexpr RECT kParked = {290, 0, 560, 90};
  constexpr RECT kShown = {0, 0, 270, 90};
  const auto card = window_.Find(L"card");
  Util::HV::SlideFrame(card, kParked, kShown, listener_);
  clock_.Advance(kHalfMs);
  EXPECT_GT(card->GetPosition().x, kShown.left);
  EXPECT_LT(card->GetPosition().x, kParked.left);

  // The second call puts the card back at its start at once, without waiting for the clock. The
  // slide it replaces never reports, which leaves one end in all.
  Util::HV::SlideFrame(card, kParked, kShown, listener_);
  EXPECT_EQ(card->GetRect(), kParked);
  clock_.Advance(4 * kHalfMs);
  EXPECT_EQ(card->GetRect(), kShown);
  EXPECT_EQ(listener_->ends, 1);
}

}  // namespace
}  // namespace test
