#include <gmock/gmock.h>

#include <filesystem>

#include "support/gui/test_window.h"
#include "support/runtime/recording_runtime.h"
#include "uikit/mic/float_mic_button_view.h"
#include "uikit/mic/mic_button_view.h"
#include "uikit/mic/mic_view_manager.h"

namespace {

namespace mic = contract::mic;
namespace button = contract::mic_button;
using framework::Variant;
using mic::ConnectType;
using testing::Contains;
using testing::ElementsAre;

std::wstring NameOf(IHVDrawing* drawing) {
  const auto picture = ATL::QueryAs<IHVImageDrawing>(drawing);
  if (!picture || !picture->IsLoaded()) return {};
  return std::filesystem::path(picture->GetSource()).stem().wstring();
}

Variant Report(ConnectType type, int volume = 0) {
  return Variant::Object({{mic::kConnectType, type}, {mic::kVolume, volume}});
}

class Mic : public testing::Test {
 protected:
  hv::Ref<ILoadingFrame> AnimationIn(std::wstring_view host) {
    return FindChildLoadingFrame(window_.Find(host), L"micView");
  }
  std::wstring IconOf(std::wstring_view name) {
    return NameOf(window_.Find<IHVButton>(name)->GetIcon());
  }

  test::RecordingAppRuntime runtime_;
  test::TestWindow window_{R"(<window size="300 100"><row><frame name="host" size="24"/>
      <button name="micButton" size="56"><frame name="micFrame" size="24"/></button>
      <button name="micButtonTop" size="56"><frame name="micFrame" size="24"/></button>
      <button name="MyMicButton" size="32"><frame name="micFrame" size="20"/></button>
    </row></window>)"};
};

TEST(MicLevel, FollowsTheVolume) {
  const int microphone[][2] = {{-3, 0}, {0, 0}, {3, 3}, {20, 11}};
  for (const auto& [volume, level] : microphone) {
    EXPECT_EQ(MicLevelOf(volume, ConnectType::kComputer, 11), level) << volume;
  }
  const int telephone[][2] = {{1, 0}, {2, 2}, {4, 2}, {5, 3}, {99, 3}};
  for (const auto& [volume, level] : telephone) {
    EXPECT_EQ(MicLevelOf(volume, ConnectType::kTelephone, 4), level) << volume;
  }
}

TEST_F(Mic, EachStyleHasItsMutedAndItsLiveLook) {
  const struct {
    MicStyle style;
    ConnectType type;
    const wchar_t* muted;
    const wchar_t* live;
    int full_level;
  } cases[] = {
      {MicStyle::kTile, ConnectType::kComputer, L"mic_icon_off", L"mic_icon_on", 12},
      {MicStyle::kTile, ConnectType::kTelephone, L"phone_icon_off", L"phone_icon_on", 3},
      {MicStyle::kMemberList, ConnectType::kComputer, L"control_mic_off_normal", L"", 11},
      {MicStyle::kMemberList, ConnectType::kTelephone, L"control_phone_off_normal", L"", 3},
      {MicStyle::kToolbar, ConnectType::kComputer, L"", L"", 11},
      {MicStyle::kTopToolbar, ConnectType::kTelephone, L"control_phone_off_normal", L"", 3},
      {MicStyle::kFloating, ConnectType::kComputer, L"", L"", 11},
  };
  const auto host = window_.Find(L"host");
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    // The first answer comes before the view knows its style.
    runtime_.WhenCreated(mic::kModelId, [&c](test::RecordingViewModel& model) {
      model.WhenAction(mic::Action::kUpdate,
                       [&](Variant&) { model.EnterState(mic::State::kMuted, Report(c.type)); });
    });
    ShowMicView(host, Variant::Object(), c.style);
    const auto animation = AnimationIn(L"host");
    EXPECT_EQ(NameOf(host->GetBackground()), c.muted);
    EXPECT_EQ(animation->IsHidden(), c.style != MicStyle::kToolbar);
    EXPECT_EQ(animation->GetUpperBound(), 0);

    const auto model = runtime_.Model(mic::kModelId);
    model->EnterState(mic::State::kSpeaking, Report(c.type, 20));
    EXPECT_EQ(NameOf(host->GetBackground()), c.live);
    EXPECT_FALSE(animation->IsHidden());
    EXPECT_EQ(animation->GetUpperBound(), c.full_level);
    EXPECT_GE(animation->GetWidth(), 16);

    animation->FinalDestroy();
    EXPECT_TRUE(model->released());
  }
}

TEST_F(Mic, TheToolbarButtonsFollowTheirModel) {
  const auto model = runtime_.Model(button::kModelId);
  const Variant audio = Variant::Object({{mic::kUserId, "7"}});
  model->Publish(button::Property::kAudioData, audio);
  model->EnterState(button::State::kMicMuted, Variant::Object({{button::kText, "Unmute"}}));
  const auto view = MakeView<MicButtonView>(runtime_.GetViewModel(button::kModelId), window_.get());
  view->Init({}, window_.get());
  EXPECT_EQ(IconOf(L"micButton"), L"Icon_Toolbar_Voice_Normal");
  EXPECT_EQ(IconOf(L"micButtonTop"), L"Icon_Toolbar_top_Voice_Normal");

  model->EnterState(button::State::kMicOn);
  EXPECT_EQ(IconOf(L"micButton"), L"");
  EXPECT_EQ(window_.Find<IHVButton>(L"micButtonTop")->GetText(), L"Unmute");
  EXPECT_TRUE(AnimationIn(L"micButtonTop")->IsVisible());
  EXPECT_EQ(runtime_.Model(mic::kModelId)->actions.Last(mic::Action::kUpdate), audio);

  model->EnterState(button::State::kPhoneMuted);
  EXPECT_EQ(IconOf(L"micButton"), L"toolbar_icon_phone_off_Normal");
  EXPECT_FALSE(AnimationIn(L"micButton")->IsVisible());

  model->EnterState(button::State::kPhoneOn);
  model->Publish(button::Property::kAudioData, "next");
  EXPECT_TRUE(AnimationIn(L"micButton")->GetFileFormat().ends_with(L"phone_animate_$index$.png"));
  ASSERT_EQ(runtime_.Models(mic::kModelId).size(), 2u);
  for (const auto& icon : runtime_.Models(mic::kModelId)) {
    EXPECT_EQ(icon->actions.Last(mic::Action::kUpdate), "next");
  }
}

// The window of the buttons or the tile may be gone before the view, and the model may still
// report.
TEST_F(Mic, ButtonsThatHaveGoneGetNoAnimation) {
  const auto model = runtime_.Model(button::kModelId);
  model->EnterState(button::State::kMicMuted);
  const auto view = MakeView<MicButtonView>(runtime_.GetViewModel(button::kModelId), window_.get());
  view->Init({}, window_.get());
  for (const wchar_t* name : {L"micButton", L"micButtonTop"}) window_.Find(name)->FinalDestroy();

  model->EnterState(button::State::kMicOn);
  model->EnterState(button::State::kPhoneOn);
  EXPECT_TRUE(runtime_.Models(mic::kModelId).empty());

  const hv::Ref<IHVFrame> tile_host = window_.Find(L"host");
  tile_host->FinalDestroy();
  ShowMicView(tile_host, Report(ConnectType::kComputer, 3), MicStyle::kTile);
  EXPECT_FALSE(FindChildLoadingFrame(tile_host, L"micView"));
}

TEST_F(Mic, TheFloatingButtonKeepsItsPictureWithoutAudio) {
  const auto view = MakeView<FloatMicButtonView>(runtime_.GetViewModel(button::kModelId));
  view->Init({}, window_.get());
  const auto model = runtime_.Model(button::kModelId);
  EXPECT_THAT(model->actions.Take(),
              ElementsAre(test::Sent(button::Action::kActivated, button::kFloatingButton)));

  model->EnterState(button::State::kMicMuted);
  model->EnterState(button::State::kNoAudio);
  EXPECT_EQ(IconOf(L"MyMicButton"), L"float_icon_mic_off_Normal");

  model->Publish(button::Property::kToolTip, "Unmute");
  model->Publish(button::Property::kToolTip, {});
  EXPECT_EQ(window_.Find(L"MyMicButton")->GetToolTip(), L"Unmute");
  EXPECT_THAT(runtime_.TakeLog(), Contains("prop is null !"));

  view->SetFloatView(Variant::Object({{button::kVisible, false}}));
  EXPECT_TRUE(window_.Find(L"MyMicButton")->IsHidden());
}

TEST(MicButtonFit, ChangesOnlyAtTheScalesThatNeedIt) {
  for (const float scale : {1.0f, 1.1f, 2.75f}) EXPECT_EQ(FitMainMicButton(scale), MicButtonFit{});
  for (const float scale : {1.25f, 1.75f, 2.5f})
    EXPECT_EQ(FitMainMicButton(scale).mic_frame_top, 7);
  for (const float scale : {2.0f, 3.5f}) EXPECT_EQ(FitMainMicButton(scale).mic_frame_top, 8);
  EXPECT_EQ(FitTopMicButton(1.5f), MicButtonFit{});
}

}  // namespace
