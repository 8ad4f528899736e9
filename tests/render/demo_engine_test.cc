// The demo's media engine behind the real render.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "contract/channels.h"
#include "demo/media/stream_id.h"
#include "framework/app_sdk.h"
#include "support/demo/demo_world.h"
#include "support/gui/driver.h"
#include "support/gui/screenshots.h"
#include "video_stage.h"

namespace {

namespace media_engine = contract::media_engine;
using contract::media_engine::ScaleType;
using framework::Variant;

constexpr RenderKey kKey = render_key::kGrid;
constexpr xvisor::Color kStage = 0xFF202020;
constexpr char kSkin[] = R"(<window size="660 380" background="#202020">
    <frame name="left" size="320 180"/>
    <frame name="right" x="330" size="320 180"/>
    <frame name="square" y="190" size="140"/>
    <frame name="crop" x="330" y="190" size="180"/></window>)";

// The mean difference of the green channels, from 0 to 255, between `a` and as much of `b`,
// from its column `b_left` on.
int Difference(const xvisor::Texture& a, const xvisor::Texture& b, bool mirror_b = false,
               int b_left = 0) {
  const auto green = [](xvisor::Pixel pixel) { return static_cast<int>(pixel >> 8 & 0xFF); };
  int sum = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const int other_x = b_left + (mirror_b ? a.width() - 1 - x : x);
      sum += std::abs(green(a.PixelAt(x, y)) - green(b.PixelAt(other_x, y)));
    }
  }
  return (sum + a.width() * a.height() - 1) / (a.width() * a.height());
}

class DemoEngine : public testing::Test {
 protected:
  void WaitForVideo(std::wstring_view name) {
    user_.WaitUntil([&] { return stage_.ColorOf(name) != kStage; });
  }

  test::DemoWorld world_;
  test::VideoStage stage_{kSkin};
  test::Driver user_;
};

TEST_F(DemoEngine, EachCameraHasAMovingPictureOfItsOwn) {
  stage_.Show(L"left", kKey, demo::CameraStreamId("ada"));
  stage_.Show(L"right", kKey + 1, demo::CameraStreamId("grace"));
  WaitForVideo(L"left");
  WaitForVideo(L"right");
  const auto first = stage_.Capture(L"left");
  EXPECT_GT(Difference(*first, *stage_.Capture(L"right")), 8);
  user_.WaitUntil([&] { return Difference(*first, *stage_.Capture(L"left")) > 0; });

  stage_.render->ReBindD2DView(kKey + 1, demo::CameraStreamId("ada"));
  user_.WaitUntil(
      [&] { return Difference(*stage_.Capture(L"left"), *stage_.Capture(L"right")) < 3; });

  stage_.render->SetMirrorEffect(kKey + 1, true);
  user_.WaitUntil([&] {
    return Difference(*stage_.Capture(L"left"), *stage_.Capture(L"right"), /*mirror_b=*/true) < 3;
  });
  EXPECT_GT(Difference(*stage_.Capture(L"left"), *stage_.Capture(L"right")), 8);
}

TEST_F(DemoEngine, FitsOnTheBackgroundOrFills) {
  constexpr POINT kAbovePicture = {70, 10};
  stage_.Show(L"square", kKey, "Integrated Camera");
  stage_.render->UpdateBackgroundColor(kKey, 0x0000FF);
  user_.WaitUntil([&] { return stage_.ColorAt(L"square", kAbovePicture) == 0xFF0000FF; });
  EXPECT_NE(stage_.ColorOf(L"square"), 0xFF0000FF);

  stage_.render->UpdateRenderMode(kKey, ScaleType::kFill);
  user_.WaitUntil([&] { return stage_.ColorAt(L"square", kAbovePicture) != 0xFF0000FF; });
}

// A picture of 320 x 180 in a square of 180 keeps its middle columns, also when mirrored.
TEST_F(DemoEngine, FillingCutsThePictureEvenly) {
  constexpr int kMiddle = (320 - 180) / 2;
  const basalt::ManualClock clock;
  stage_.Show(L"left", kKey, demo::CameraStreamId("ada"), ScaleType::kFill);
  stage_.Show(L"crop", kKey + 1, demo::CameraStreamId("ada"), ScaleType::kFill);
  user_.Advance(40);
  WaitForVideo(L"left");
  WaitForVideo(L"crop");
  const auto whole = stage_.Capture(L"left");
  EXPECT_LT(Difference(*stage_.Capture(L"crop"), *whole, /*mirror_b=*/false, kMiddle), 3);
  EXPECT_GT(Difference(*stage_.Capture(L"crop"), *whole), 8);

  stage_.render->SetMirrorEffect(kKey + 1, true);
  user_.Advance(40);
  user_.WaitUntil(
      [&] { return Difference(*stage_.Capture(L"crop"), *whole, /*mirror_b=*/true, kMiddle) < 3; });
}

TEST_F(DemoEngine, SharedScreenTellsItsSizeAndCanBeZoomed) {
  constexpr RenderKey kBig = render_key::kPresenter;
  Variant size;
  framework::ChannelSubscriptions subscriptions;
  subscriptions.Add(orvane::GetAppChannel(contract::Channel::kMediaEngine),
                    contract::media_engine::Event::kStreamSize,
                    [&](const Variant& event) { size = event; });
  stage_.Show(L"left", kBig, demo::ScreenStreamId("ada"));
  WaitForVideo(L"left");
  EXPECT_EQ(size, Variant::Object({{media_engine::kStreamId, demo::ScreenStreamId("ada")},
                                   {media_engine::kRenderHeight, 1920},
                                   {media_engine::kRenderWidth, 1080}}));

  // The slide's top left corner, which lies 420 pixels down in the square.
  stage_.render->SetZoomEffectiveness(kBig, true);
  stage_.render->UpdateOriginalStreamSize(kBig, 1920, 1080);
  stage_.render->UpdateRenderArea(kBig, {0, 0, 320, 180}, {0, 400, 320, 580});
  user_.WaitUntil([&] { return stage_.ColorAt(L"left", {60, 17}) == 0xFF000000; });
  EXPECT_EQ(stage_.ColorAt(L"left", {60, 23}), 0xFFFFFFFF);
}

TEST_F(DemoEngine, RestsWhileNothingIsBound) {
  stage_.Show(L"left", kKey, demo::CameraStreamId("ada"));
  WaitForVideo(L"left");
  stage_.render->DettachRenderTarget(kKey);
  EXPECT_EQ(basalt::LiveObject::Count("timer"), 0);
}

TEST_F(DemoEngine, StillPictureIsDrawnOnceButNotLostOnAHiddenWindow) {
  int frames = 0;
  framework::ChannelSubscriptions subscriptions;
  subscriptions.Add(orvane::GetAppChannel(contract::Channel::kMediaEngine),
                    contract::media_engine::Event::kFrameReady, [&](const Variant&) { ++frames; });
  stage_.window->SetHidden(true);
  stage_.Show(L"left", kKey, demo::ScreenStreamId("ada"));
  user_.Advance(500);
  stage_.window->SetHidden(false);
  user_.WaitUntil([&] { return stage_.ColorAt(L"left", {300, 10}) == 0xFFFFFFFF; });

  frames = 0;
  user_.Advance(3000);
  EXPECT_EQ(frames, 0);
}

// `side` times `side` streams, with a name over each.
void ShootGrid(int side, std::string (*stream_id)(std::string_view), std::string_view name) {
  constexpr SIZE kWindow = {1120, 630};
  const SIZE seat = {kWindow.cx / side, kWindow.cy / side};
  std::ostringstream skin;
  skin << "<window background='#202020' size='" << kWindow.cx << " " << kWindow.cy << "'>";
  for (int i = 0; i < side * side; ++i) {
    skin << "<frame name='seat" << i << "' x='" << i % side * seat.cx + 1 << "' y='"
         << i / side * seat.cy + 1 << "' size='" << seat.cx - 2 << " " << seat.cy - 2 << "'>"
         << "<text name='name" << i << "' text='" << test::InRunLanguage("Guest ", "来宾 ") << i + 1
         << "' align='bottom-left' "
         << "margin='4' padding='6 0' radius='4' color='#FFFFFF' background='#99000000'/></frame>";
  }
  const test::DemoWorld world;
  test::VideoStage stage(skin.str() + "</window>");
  test::Driver user;
  const basalt::ManualClock clock;
  for (int i = 0; i < side * side; ++i) {
    const std::wstring number = std::to_wstring(i);
    stage.Show(L"seat" + number, kKey + i, stream_id(std::to_string(i)), ScaleType::kFill);
    stage.render->AddOverlappedFrame(kKey + i, stage.window.Find(L"name" + number));
  }
  user.Advance(40);
  for (int i = 0; i < side * side; ++i) {
    user.WaitUntil([&] { return stage.ColorOf(L"seat" + std::to_wstring(i)) != kStage; });
  }
  user.Shoot(name);
}

TEST(VideoGallery, Streams) {
  ShootGrid(1, demo::CameraStreamId, "video_camera");
  ShootGrid(5, demo::CameraStreamId, "video_25_cameras");
  ShootGrid(1, demo::ScreenStreamId, "video_slide");
}

}  // namespace
