// What the render tells the media engine.
#include <gmock/gmock.h>

#include <vector>

#include "contract/channels.h"
#include "contract/render_view.h"
#include "uikit/render/render_view.h"
#include "uikit/render/video_render_helper.h"
#include "video_stage.h"

namespace {

namespace media_engine = contract::media_engine;
using contract::media_engine::Code;
using contract::media_engine::ScaleType;
using framework::Variant;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr RenderKey kKey = render_key::kVideoPreview;
constexpr char kSkin[] = R"(<window size="400 300">
    <frame name="video" size="200 100"/><frame name="other" size="80 60"/></window>)";

class Binding : public testing::Test {
 protected:
  Binding() { render_.AttachRenderTarget(video_, kKey, ScaleType::kFill, 0x102030); }

  void Bind() {
    ASSERT_TRUE(render_.BindD2DView(kKey, "view", "ada"));
    engine_.channel.Take();
  }

  std::vector<Code> TakeCodes() {
    std::vector<Code> codes;
    for (const test::Sent& sent : engine_.channel.Take()) {
      codes.push_back(static_cast<Code>(sent.id));
    }
    return codes;
  }

  test::PlainEngine engine_;
  test::VideoStage stage_{kSkin};
  VideoRender& render_ = *stage_.render;
  const hv::Ref<IHVControl> video_ = stage_.window.Find(L"video");
};

TEST_F(Binding, LendsATargetWithTheAreasSettings) {
  render_.SetMirrorEffect(kKey, true);
  render_.UpdateRenderMode(kKey, ScaleType::kFit);
  EXPECT_THAT(TakeCodes(), IsEmpty());

  ASSERT_TRUE(render_.BindD2DView(kKey, "view", "ada"));
  Variant bind = engine_.channel.Last(Code::kBind);
  EXPECT_EQ(engine_.channel.Last(Code::kStart), bind);
  EXPECT_EQ(bind.GetPtr<ID2D1BitmapRenderTarget>(media_engine::kRenderTarget)->GetPixelSize().width,
            480u);
  bind.Remove(media_engine::kRenderTarget);
  EXPECT_EQ(bind, Variant::Object({{media_engine::kRootViewId, "view"},
                                   {media_engine::kVideoViewId, "ada"},
                                   {media_engine::kWidth, 200},
                                   {media_engine::kHeight, 100},
                                   {media_engine::kBindBackground, 0x102030}}));
  EXPECT_EQ(engine_.channel.Last(Code::kSetScaleType)[media_engine::kScaleType], ScaleType::kFit);
  EXPECT_THAT(TakeCodes(),
              ElementsAre(Code::kBind, Code::kStart, Code::kSetScaleType, Code::kSetMirror));
}

TEST_F(Binding, FollowsChangesOfViewAndStream) {
  EXPECT_FALSE(render_.ReBindD2DView(kKey, "grace"));
  EXPECT_FALSE(render_.UnbindD2DView(kKey));
  EXPECT_FALSE(render_.BindD2DView(kKey + 1, "view", "ada"));
  Bind();
  EXPECT_FALSE(render_.BindD2DView(kKey, "view", "grace"));
  EXPECT_THAT(TakeCodes(), IsEmpty());

  EXPECT_TRUE(render_.ReBindD2DView(kKey, "grace"));
  EXPECT_EQ(engine_.channel.Last(Code::kRebind),
            Variant::Object({{media_engine::kRootViewId, "view"},
                             {media_engine::kOldVideoViewId, "ada"},
                             {media_engine::kNewVideoViewId, "grace"}}));

  EXPECT_TRUE(render_.BindD2DView(kKey, "second", "ada"));
  EXPECT_EQ(engine_.channel.Last(Code::kUnbind),
            Variant::Object(
                {{media_engine::kRootViewId, "view"}, {media_engine::kVideoViewId, "grace"}}));
  EXPECT_THAT(TakeCodes(), ElementsAre(Code::kRebind, Code::kUnbind, Code::kBind, Code::kStart,
                                       Code::kSetScaleType));
}

TEST_F(Binding, RepeatedSettingsAreSentButOnlyChangesRedraw) {
  Bind();
  render_.SetMirrorEffect(kKey, false);
  render_.UpdateRenderMode(kKey, ScaleType::kFill);
  render_.UpdateBackgroundColor(kKey, 0x102030);
  render_.UpdateBackgroundColor(kKey, 0xFFFFFF);
  basalt::AdvanceClock(200);
  EXPECT_THAT(TakeCodes(),
              ElementsAre(Code::kSetMirror, Code::kSetScaleType, Code::kSetBackground));

  render_.SetMirrorEffect(kKey, true);
  basalt::AdvanceClock(200);
  EXPECT_THAT(TakeCodes(), ElementsAre(Code::kSetMirror, Code::kDraw));
}

TEST_F(Binding, GrowingAreaGetsALargerTarget) {
  Bind();
  video_->SetSize({500, 100});
  video_->UpdateLayout();
  EXPECT_EQ(engine_.channel.Last(Code::kSetSize)[media_engine::kWidth], 500);
  render_.Refresh(kKey);
  basalt::AdvanceClock(200);
  EXPECT_THAT(TakeCodes(), ElementsAre(Code::kSetSize, Code::kReplaceTarget, Code::kDraw));

  video_->SetSize({600, 100});
  video_->UpdateLayout();
  render_.Refresh(kKey);
  basalt::AdvanceClock(500);  // Also while the worker may still show the first frame.
  EXPECT_THAT(TakeCodes(), ElementsAre(Code::kSetSize, Code::kDraw));
}

TEST_F(Binding, ZoomedAreaFollowsTheStreamsSizeAndNotItsOwn) {
  Bind();
  render_.SetZoomEffectiveness(kKey, true);
  video_->SetSize({300, 200});
  video_->UpdateLayout();
  EXPECT_THAT(TakeCodes(), IsEmpty());

  render_.UpdateOriginalStreamSize(kKey, 1440, 2560);
  EXPECT_EQ(engine_.channel.Last(Code::kSetSize)[media_engine::kWidth], 2560);
  EXPECT_EQ(engine_.channel.Last(Code::kSetSize)[media_engine::kHeight], 2560);
  EXPECT_THAT(TakeCodes(), ElementsAre(Code::kSetSize, Code::kReplaceTarget));
}

TEST_F(Binding, FailedBindCanBeTriedAgain) {
  video_->SetSize({100'000, 100});  // No device has a bitmap that wide.
  EXPECT_FALSE(render_.BindD2DView(kKey, "view", "ada"));
  EXPECT_FALSE(render_.BindD2DView(kKey, "view", "ada"));
  EXPECT_EQ(render_.GetTargetInfo(kKey)->video_view_id, "");
  EXPECT_THAT(TakeCodes(), IsEmpty());

  auto& statistics = engine_.runtime.Channel(contract::Channel::kStatistics);
  const auto report = contract::statistics_channel::Code::kReport;
  EXPECT_EQ(statistics.Count(report), 1);
  EXPECT_EQ(statistics.Last(report)[contract::statistics_channel::kEvent], "d2d_create_fail");
  EXPECT_EQ(
      statistics.Last(
          report)[contract::statistics_channel::kData][contract::statistics_channel::kFailedPart],
      "3");

  video_->SetSize({200, 100});
  EXPECT_TRUE(render_.BindD2DView(kKey, "view", "ada"));
}

TEST_F(Binding, TargetEndsWithItsElementOrWhenAnotherTakesItsKey) {
  Bind();
  EXPECT_FALSE(render_.AttachRenderTarget(video_, kKey + 1, ScaleType::kFit, 0));

  const auto other = stage_.window.Find(L"other");
  EXPECT_TRUE(render_.AttachRenderTarget(other, kKey, ScaleType::kFit, 0));
  EXPECT_THAT(TakeCodes(), ElementsAre(Code::kUnbind));
  EXPECT_FALSE(render_.GetKeyByFrame(video_));

  Bind();
  other->FinalDestroy();
  EXPECT_THAT(TakeCodes(), ElementsAre(Code::kUnbind));
  EXPECT_EQ(render_.GetTargetFrame(kKey), nullptr);
}

TEST_F(Binding, RenderViewRelaysMirroringAndLeavesTheFrameToItsOwner) {
  namespace preview = contract::render_view;
  Bind();
  const auto model = engine_.runtime.Model(preview::kModelId);
  auto view = MakeView<RenderView>(orvane::GetAppViewModel(preview::kModelId));
  view->Init({}, stage_.window.get(), Variant::Object({{RenderView::kFrameName, "video"}}));
  view->SetStreamId("camera");
  EXPECT_EQ(model->actions.Last(preview::Action::kSetStream)[preview::kStreamId], "camera");

  model->Publish(preview::Property::kMirror, false);
  EXPECT_THAT(TakeCodes(), IsEmpty());
  // What the model told before the render came is applied with it.
  view->SetRender(stage_.render);
  EXPECT_EQ(engine_.channel.Last(Code::kSetMirror)[media_engine::kMirror], false);
  model->Publish(preview::Property::kMirror, true);
  EXPECT_EQ(engine_.channel.Last(Code::kSetMirror)[media_engine::kMirror], true);

  view->Dispose();
  view.reset();
  EXPECT_FALSE(video_->IsDestroyed());
}

TEST(RenderDrawing, MissingSurfacesAreNoFailure) {
  const RenderConfig config;
  RenderDraw draw(config, RenderDraw::EndDraw);
  EXPECT_EQ(draw.DrawCompatibleToDC(kKey, GetDesktopWindow(), {0, 0, 9, 9}, {}), S_FALSE);
  EXPECT_EQ(draw.DrawCanvasToDC(kKey, nullptr, {0, 0, 9, 9}, {}), S_FALSE);
  EXPECT_FALSE(draw.GetVideoRenderTarget(kKey, {9, 9}, kDefaultTargetLevel).target);
}

// Whoever holds a key's target needs the new one only when the old one was discarded.
TEST(RenderDrawing, SaysWhenATargetReplacedAnother) {
  const test::TestWindow window(kSkin);
  const RenderConfig config;
  RenderDraw draw(config, RenderDraw::EndDraw);
  ASSERT_TRUE(draw.AttachWindow(window.get()));

  const auto first = draw.GetVideoRenderTarget(kKey, {100, 60}, kDefaultTargetLevel);
  ASSERT_TRUE(first.target);
  EXPECT_FALSE(first.replaced) << "A key's first target";
  const auto same = draw.GetVideoRenderTarget(kKey, {200, 100}, kDefaultTargetLevel);
  EXPECT_EQ(same.target, first.target);
  EXPECT_FALSE(same.replaced);

  const auto larger = draw.GetVideoRenderTarget(kKey, {1000, 600}, kDefaultTargetLevel);
  ASSERT_TRUE(larger.target);
  EXPECT_NE(larger.target, first.target);
  EXPECT_TRUE(larger.replaced) << "A frame that outgrew its target";
  const auto leveled = draw.GetVideoRenderTarget(kKey, {1000, 600}, 2560);
  EXPECT_NE(leveled.target, larger.target);
  EXPECT_TRUE(leveled.replaced) << "Another level";
  EXPECT_FALSE(draw.GetVideoRenderTarget(kKey + 1, {100, 60}, kDefaultTargetLevel).replaced);
  draw.DettachWindow();
}

TEST(RenderHelper, MakesOneRenderAndDetachesItWhenForgotten) {
  test::RecordingAppRuntime runtime;
  const test::TestWindow window(kSkin);
  std::shared_ptr<VideoRender> render;
  {
    VideoRenderHelper helper;
    EXPECT_FALSE(helper.CreateRenderWhenNeeded(nullptr));
    render = helper.CreateRenderWhenNeeded(window.Find(L"video"));
    ASSERT_TRUE(render);
    EXPECT_EQ(helper.CreateRenderWhenNeeded(window.Find(L"other")), render);
    EXPECT_FALSE(helper.CreateRender(window.get()));
    EXPECT_FALSE(render->AttachWindow(window.get()));
  }
  EXPECT_THAT(runtime.TakeLog(), Contains(HasSubstr("should destroy render manually")));
  EXPECT_TRUE(render->AttachWindow(window.get()));
}

TEST(RenderHelper, FormsKeysOnlyOfTheRightSort) {
  EXPECT_EQ(VideoRenderHelper::GetRenderKey(9999), 9999u);
  EXPECT_EQ(VideoRenderHelper::GetRenderKey(render_key::kGrid, 3), 20003u);
  EXPECT_EQ(VideoRenderHelper::GetRenderKey(-1), render_key::kNone);
  EXPECT_EQ(VideoRenderHelper::GetRenderKey(render_key::kStrip), render_key::kNone);
  EXPECT_EQ(VideoRenderHelper::GetRenderKey(render_key::kPresenter, 0), render_key::kNone);
  EXPECT_EQ(VideoRenderHelper::GetRenderKey(70000, 0), render_key::kNone);
}

}  // namespace
