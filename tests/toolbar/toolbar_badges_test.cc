#include "contract/noise_tips.h"
#include "toolbar/toolbar_test.h"

namespace {

using ToolbarBadgesTest = ToolbarTest;

TEST_F(ToolbarBadgesTest, TheUnreadDotGrowsWithItsTextAndGoesAtZero) {
  const auto publish = [this](int count) {
    Publish(Property::kUnreadMessages,
            Variant::Object({{"msg_unread_count", count}, {"visibility", true}}));
  };
  publish(7);
  const auto dot = user_.Find("chatButton/redPointView");
  EXPECT_EQ(dot->GetWidth(), dot->GetHeight());
  publish(120);
  user_.WaitForText("chatButton/redPointStatic", L"99+");
  EXPECT_GT(dot->GetWidth(), dot->GetHeight());
  publish(0);
  EXPECT_TRUE(dot->IsHidden());
}

TEST_F(ToolbarBadgesTest, TheNoiseBadgeFollowsItsModel) {
  namespace noise = contract::noise_tips;
  for (const bool hidden : {false, true}) {
    runtime_.Model(noise::kModelId)
        ->Publish(noise::Property::kNoise,
                  Variant::Object({{noise::kBadgeHidden, hidden}, {noise::kTipsHidden, true}}));
    EXPECT_EQ(user_.IsShown("noiseFlag"), !hidden);
  }
}

}  // namespace
