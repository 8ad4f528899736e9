#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "basalt/boot.h"
#include "basalt/threads.h"
#include "contract/channels.h"
#include "support/runtime/recording_runtime.h"
#include "taskloom/thread.h"
#include "util/image_render_manager.h"
#include "util/thread_pool.h"

namespace {

namespace image = contract::text_to_image_channel;

using framework::Variant;
using testing::Contains;
using testing::IsEmpty;

constexpr uint32_t kOpaqueBlack = 0xFF000000;

Variant Request(const char* nickname, int64_t width, int64_t height) {
  return Variant::Object({{image::kNickname, nickname},
                          {image::kWidth, width},
                          {image::kHeight, height},
                          {image::kDeviceExtNum, 7}});
}

// The box round the pixels that are not background.
RECT InkOf(const Variant& result) {
  const auto* pixels = result.GetPtr<uint32_t>(image::kBits);
  const int width = result.GetInt32(image::kWidth);
  RECT ink = {};
  for (int i = 0; i < result.GetInt32(image::kTotalBytes) / 4; ++i) {
    const RECT pixel = {i % width, i / width, i % width + 1, i / width + 1};
    if (pixels[i] != kOpaqueBlack) UnionRect(&ink, &ink, &pixel);
  }
  return ink;
}

class TextToImageTest : public testing::Test {
 protected:
  void SetUp() override {
    ThreadPool::GetInstance();
    ASSERT_TRUE(logic_thread_.StartWithOptions({}));
    Util::Misc::SetMainAndLogicMsgLoop(&main_loop_, logic_thread_.message_loop());
    channel_.Serve(contract::text_to_image_channel::Code::kResults, [this](const Variant& results) {
      for (const Variant& result : results.AsArray()) {
        results_.push_back(result);
        inks_.push_back(InkOf(result));
      }
      return Variant();
    });
    ASSERT_TRUE(manager_->Init());
  }

  void TearDown() override { Util::Misc::OnExitWinMain(); }

  void Ask(const Variant& requests) {
    channel_.Emit(contract::text_to_image_channel::Event::kRequests, requests);
  }

  void WaitForPainter() {
    Util::Misc::OnExitWinMain();
    logic_thread_.Stop();
  }

  void Finish() {
    WaitForPainter();
    ThreadPool::GetInstance()->Drain();
  }

  test::RecordingAppRuntime runtime_;
  test::RecordingChannel& channel_ = runtime_.Channel(contract::Channel::kTextToImage);
  TaskLoom::MessageLoopForUI main_loop_;
  TaskLoom::Thread logic_thread_{"logic"};
  std::unique_ptr<ImageRenderManager> manager_ = std::make_unique<ImageRenderManager>();
  std::vector<Variant> results_;
  std::vector<RECT> inks_;
};

TEST_F(TextToImageTest, AnswersInReverseOrderWithCenteredOrWrappedText) {
  Ask(Variant::Array({Request("Ada", 100, 40), Request("Ada King Lovelace", 80, 100)}));
  Finish();

  ASSERT_EQ(results_.size(), 2u);
  const Variant& first = results_[1];
  EXPECT_EQ(first[image::kNickname], "Ada");
  EXPECT_EQ(first[image::kTotalBytes], 16000);
  EXPECT_EQ(first[image::kBytesPerPixel], 4);
  EXPECT_EQ(first[image::kDeviceExtNum], 7);
  EXPECT_EQ(results_[0].GetPtr<char>(image::kBits), first.GetPtr<char>(image::kBits) + 16000);

  const RECT& line = inks_[1];
  EXPECT_GT(line.left, 20);
  EXPECT_NEAR(line.left, 100 - line.right, 3);
  EXPECT_NEAR(line.top, 40 - line.bottom, 5);
  const RECT& block = inks_[0];
  EXPECT_GT(block.bottom - block.top, 2 * (line.bottom - line.top));
  EXPECT_NEAR(block.top, 100 - block.bottom, 5);
}

TEST_F(TextToImageTest, ASizeThatWouldWrapIsLeftWithoutPixels) {
  Ask(Variant::Array({Request("wraps to 0", 0x8000, 0x8000), Request("negative", -1, -1),
                      Request("no area", 0, 20), Request("fine", 100, 20)}));
  Finish();

  ASSERT_EQ(results_.size(), 4u);
  EXPECT_EQ(results_[0][image::kTotalBytes], 8000);
  EXPECT_FALSE(IsRectEmpty(&inks_[0]));
  for (const size_t refused : {2, 3}) {
    EXPECT_EQ(results_[refused].GetPtr(image::kBits), nullptr);
    EXPECT_EQ(results_[refused][image::kTotalBytes], 0);
  }
}

TEST_F(TextToImageTest, UnusableAndLateRequestsGetNoAnswer) {
  Ask(Request("not in an array", 10, 10));
  Ask(Variant::Array());
  EXPECT_TRUE(manager_->Uninit());
  Ask(Variant::Array({Request("late", 10, 10)}));
  Finish();

  EXPECT_THAT(results_, IsEmpty());
  EXPECT_THAT(runtime_.TakeLog(), testing::IsSupersetOf({"must input an array", "no params !"}));
}

TEST_F(TextToImageTest, FinishedPicturesOfAManagerThatHasGoneAreDropped) {
  Ask(Variant::Array({Request("Ada", 100, 40)}));
  WaitForPainter();
  manager_.reset();
  Finish();

  EXPECT_THAT(results_, IsEmpty());
  EXPECT_THAT(runtime_.TakeLog(), Contains("manager has released"));
}

}  // namespace
