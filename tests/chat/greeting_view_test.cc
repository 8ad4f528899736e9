/*
 * Follows a greeting over the video from its appearance to the end of its fade. The tests publish
 * a greeting or a pace to the model, move the test clock forward and read the opacity of the item
 * in the window. The fade goes down in equal steps until the item is removed, so the exact
 * millisecond of each step can be checked.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "chat/over_stage_test.h"
#include "ui/inmeeting/im/solicitude_float_wnd_view.h"

namespace {

using namespace contract::greeting;
using framework::Variant;

class GreetingViewTest : public test::OverStageTest<SolicitudeWndView> {
 protected:
  GreetingViewTest() : OverStageTest(kModelId) {}

  // Runs the window until idle, so the item exists on return. Fade does not, and its effect shows
  // once the clock advances.
  void Greet(const char* text, int type) {
    model_->Publish(Property::kGreeting, Variant::Object({{kText, text}, {kType, type}}));
    user_.RunUntilIdle();
  }

  void Fade(double duration) {
    model_->Publish(Property::kFadeDuration, Variant::Object({{kDuration, duration}}));
  }

  // Gone once it has faded.
  hv::Ref<IHVFrame> Item() const {
    return FindOptionalChild<IHVFrame>(window_.get(), L"solicitudeMsgItm");
  }
};

TEST_F(GreetingViewTest, AGreetingWaitsSoftlyThenFadesAtThePaceItIsGiven) {
  // A pace that comes before the greeting must not start the fade: after 1000 ms the opacity is
  // still the starting one.
  Fade(10);
  EXPECT_FALSE(user_.IsShown("SolicitudeWnd")) << "No window over the video while empty";

  Greet("Good morning, Ada", 0);
  EXPECT_EQ(user_.TextOf("nickName"), L"Good morning, Ada");
  EXPECT_TRUE(user_.IsShown("solicitudeImg"));
  // A window of its own, at the top of the video and in its middle.
  const hv::Ref<IHVWin> greeting = Overlay("SolicitudeWnd");
  EXPECT_EQ(GetWindow(greeting->GetHwnd(), GW_OWNER), window_->GetHwnd());
  const RECT video = window_.Find(L"rootView")->GetScreenRect();
  const RECT placed = greeting->GetScreenRect();
  EXPECT_EQ(placed.top, video.top + 48);
  // An odd remainder cannot be halved, so the margins may differ by one pixel.
  EXPECT_LE(std::abs((placed.left - video.left) - (video.right - placed.right)), 1);
  user_.Advance(1000);
  EXPECT_EQ(Item()->GetOpacity(), GreetingLine::kStartOpacity);

  Fade(2.9);  // Whole steps of 10 ms: every 20 ms.
  user_.Advance(20);
  EXPECT_EQ(Item()->GetOpacity(), 148);
  // From 148 to 3 in 29 steps is 5 a step, so the fade started at 153. One more step would fall
  // below zero, and the item is removed instead.
  user_.Advance(20 * 29);
  EXPECT_EQ(Item()->GetOpacity(), 3);
  user_.Advance(20);
  EXPECT_FALSE(Item());
  EXPECT_FALSE(user_.IsShown("SolicitudePanel"));
  EXPECT_TRUE(greeting->IsHidden());
}

TEST_F(GreetingViewTest, APaceOutOfRangeFadesAtTheNearestThatIsWithin) {
  Greet("Good morning, Ada", 0);
  const struct {
    double duration;
    int step_ms;
  } kCases[] = {
      {std::numeric_limits<double>::quiet_NaN(), 10},
      {-1e300, 10},
      {1e300, 10'000},
      {std::numeric_limits<double>::infinity(), 10'000},
  };
  // One greeting serves the four cases, each taking a single step off its opacity. Checking one
  // millisecond before the step and again on it fixes the interval exactly.
  for (const auto& [duration, step_ms] : kCases) {
    const int before = Item()->GetOpacity();
    Fade(duration);
    user_.Advance(step_ms - 1);
    EXPECT_EQ(Item()->GetOpacity(), before) << duration;
    user_.Advance(1);
    EXPECT_EQ(Item()->GetOpacity(), before - GreetingLine::kFadeStep) << duration;
  }
}

TEST_F(GreetingViewTest, OneGreetingIsShownForEachBuildAndOnlyTheClockHasAnIcon) {
  Greet("Take a break", 1);
  EXPECT_FALSE(user_.IsShown("solicitudeImg"));
  Fade(1);
  // At 10 ms a step the 31 steps take 310 ms, so the item is gone by then.
  user_.Advance(400);
  ASSERT_FALSE(Item());

  Greet("Again", 0);
  EXPECT_FALSE(Item());
  EXPECT_FALSE(user_.IsShown("SolicitudePanel"));
}

}  // namespace
