#include "uikit/render/render_device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/runtime/recording_runtime.h"

namespace {

class RenderDeviceTest : public testing::Test {
 protected:
  // Its own device, apart from the one that the process's renders share.
  RenderDevice device_{D2D1_FACTORY_TYPE_SINGLE_THREADED, D2D1_RENDER_TARGET_TYPE_SOFTWARE};
  framework::AutoExclusiveLock lock_{device_.lock()};
};

TEST_F(RenderDeviceTest, HandsOutAgainOnlyWhatNobodyHoldsOfTheSameSize) {
  auto held = device_.TakeBitmap({64, 32});
  ASSERT_TRUE(held);
  const auto other = device_.TakeBitmap({64, 32});
  ASSERT_TRUE(other);
  EXPECT_NE(other.Get(), held.Get());
  EXPECT_NE(device_.TakeBitmap({32, 64}).Get(), held.Get());

  ID2D1Bitmap* const given_up = held.Get();
  held.Reset();
  EXPECT_EQ(device_.TakeBitmap({64, 32}).Get(), given_up);

  auto target = device_.TakeTarget({100, 50});
  ASSERT_TRUE(target);
  ID2D1BitmapRenderTarget* const target_given_up = target.Get();
  EXPECT_NE(device_.TakeTarget({100, 50}).Get(), target_given_up);
  target.Reset();
  EXPECT_EQ(device_.TakeTarget({100, 50}).Get(), target_given_up);
}

TEST_F(RenderDeviceTest, ALossForgetsWhatWasMadeOnce) {
  const uint64_t before = device_.generation();
  ASSERT_TRUE(device_.TakeBitmap({16, 16}));
  ASSERT_TRUE(device_.TakeTarget({16, 16}));
  ASSERT_NE(device_.kept_count(), 0u);

  device_.Lose(before);
  EXPECT_EQ(device_.kept_count(), 0u);
  EXPECT_NE(device_.generation(), before);

  // A render that met the same loss later finds the new device in place.
  ASSERT_TRUE(device_.TakeBitmap({16, 16}));
  device_.Lose(before);
  EXPECT_EQ(device_.kept_count(), 1u);
  EXPECT_TRUE(device_.dc_target());
}

// The log says what the device made, with the pointers that later lines name.
TEST(RenderDeviceLog, TellsTheTargetsThatItMakes) {
  test::RecordingAppRuntime runtime;
  RenderDevice device(D2D1_FACTORY_TYPE_SINGLE_THREADED, D2D1_RENDER_TARGET_TYPE_SOFTWARE);
  const framework::AutoExclusiveLock lock(device.lock());
  ASSERT_TRUE(device.dc_target());
  const auto target = device.TakeTarget({100, 50});
  ASSERT_TRUE(target);

  const std::vector<std::string> log = runtime.TakeLog();
  using testing::AllOf;
  using testing::Contains;
  using testing::HasSubstr;
  using testing::StartsWith;
  EXPECT_THAT(log, Contains(AllOf(StartsWith("maximum_bitmap_size = "),
                                  HasSubstr(" render_config_->render_type = 1 d2d_render_target_["),
                                  HasSubstr("] d2d_factory_["))));
  std::ostringstream made;
  made << "CreateCompatibleRenderTarget succeeded, bitmap: 100x50 render_target = " << target.Get();
  EXPECT_THAT(log, Contains(made.str()));
}

TEST(RenderDevices, AreLetGoWholeAndComeBackOnUse) {
  RenderDevice& shared =
      RenderDevice::Get(D2D1_FACTORY_TYPE_MULTI_THREADED, D2D1_RENDER_TARGET_TYPE_SOFTWARE);
  uint64_t before = 0;
  {
    const framework::AutoExclusiveLock lock(shared.lock());
    ASSERT_TRUE(shared.TakeBitmap({8, 8}));
    before = shared.generation();
  }
  RenderDevice::ReleaseAll();

  const framework::AutoExclusiveLock lock(shared.lock());
  EXPECT_EQ(shared.kept_count(), 0u);
  EXPECT_NE(shared.generation(), before);
  EXPECT_TRUE(shared.TakeBitmap({8, 8}));
}

}  // namespace
