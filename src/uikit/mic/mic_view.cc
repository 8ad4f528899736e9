#include "uikit/mic/mic_view.h"

#include <algorithm>

#include "uikit/mic/mic_view_manager.h"

using namespace contract::mic;

namespace {

constexpr int kBriskIntervalMs = 50;
constexpr int kBriskRisingStep = 4;

struct Look {
  std::wstring_view series;
  int picture_count;
  // The host's background; none when empty.
  std::wstring_view muted = {};
  std::wstring_view live = {};
};

constexpr wchar_t kListMicOff[] = L"res:app\\memberControl_Wnd\\control_mic_off_normal.png";
constexpr wchar_t kListPhoneOff[] = L"res:app\\memberControl_Wnd\\control_phone_off_normal.png";

// Both tables are in the order of MicStyle.
constexpr Look kMicrophoneLooks[] = {
    {L"speaking_$index$.png", 12, L"res:app\\conf_Wnd\\mic_icon_off.png",
     L"res:app\\conf_Wnd\\mic_icon_on.png"},
    {L"memberlist_icon_mic_animate_$index$.png", 11, kListMicOff},
    {L"toolbar_icon_mic_animate_$index$.png", 11},
    {L"icon_toolbar_speaking_motion$index$.png", 11, kListMicOff},
    {L"icon_float_mic_$index$.png", 11},
};
constexpr Look kTelephoneLooks[] = {
    {L"video_icon_phone_animate_$index$.png", 4, L"res:app\\conf_Wnd\\phone_icon_off.png",
     L"res:app\\conf_Wnd\\phone_icon_on.png"},
    {L"memberlist_phone_animate_$index$.png", 4, kListPhoneOff},
    {L"toolbar_icon_phone_animate_$index$.png", 4},
    {L"toolbar_top_icon_phone_animate_$index$.png", 4, kListPhoneOff},
    {L"icon_float_mic_phone_$index$.png", 4},
};

const Look& LookOf(MicStyle style, ConnectType type) {
  const auto& looks = type == ConnectType::kComputer ? kMicrophoneLooks : kTelephoneLooks;
  return looks[static_cast<size_t>(style)];
}

}  // namespace

int MicLevelOf(int volume, ConnectType type, int picture_count) {
  if (type == ConnectType::kComputer) return std::clamp(volume, 0, picture_count);

  // A telephone is silent, quiet or loud.
  struct Step {
    int from_volume;
    int level;
  };
  for (const Step step : {Step{5, 3}, Step{2, 2}}) {
    if (volume >= step.from_volume) return step.level;
  }
  return 0;
}

void MicView::SetStyle(MicStyle style) {
  style_ = style;
  if (style == MicStyle::kMemberList || style == MicStyle::kToolbar) {
    animation_->SetTime(kBriskIntervalMs);
    animation_->SetSteps(connect_type_ == ConnectType::kComputer ? kBriskRisingStep : 1, 1);
  }
  const auto current = view_model() ? view_model()->GetCurrentState() : framework::ModelState();
  OnStateEntered(static_cast<State>(current.state), current.data);
}

void MicView::SetConnectType(ConnectType type) {
  const Look& look = LookOf(style_, type);
  const std::wstring format =
      MakePlatformResPath(L"res:app\\UIKit\\Speaking\\").append(look.series);
  if (format == animation_->GetFileFormat()) return;
  animation_->SetFileFormat(format);
  animation_->SetFileCount(look.picture_count);
  // A new count is also the bound, which would show full volume although nobody speaks.
  animation_->SetUpperBound(0);
}

hv::Ref<IHVFrame> MicView::BuildFrame(IHVFrame* host, const Variant&) {
  animation_ = LoadSkin<ILoadingFrame>(L"platformxtml:Animations.xml|micView", host);
  return root_frame();
}

void MicView::OnFrameDestoryed(IHVFrame* root) {
  MicViewManager::GetInstance().RemoveByFrame(root);
}

void MicView::OnStateEntered(State state, const Variant& data) {
  connect_type_ = data.GetEnum(kConnectType, connect_type_);
  SetConnectType(connect_type_);

  if (State{state} == State::kSpeaking) {
    ShowLive(data.GetInt32(kVolume));
  } else if (style_ == MicStyle::kToolbar) {
    // Its button hides the host frame and shows a muted picture of its own.
    ShowLive(0);
  } else if (State{state} == State::kMuted) {
    ShowMuted();
  }
}

void MicView::ShowMuted() {
  SetHostPicture(LookOf(style_, connect_type_).muted);
  animation_->SetHidden(true);
}

void MicView::ShowLive(int volume) {
  const Look& look = LookOf(style_, connect_type_);
  SetHostPicture(look.live);
  animation_->SetHidden(false);
  animation_->SetUpperBound(MicLevelOf(volume, connect_type_, look.picture_count));
}

void MicView::SetHostPicture(std::wstring_view path) {
  const hv::Ref<IHVFrame> host = animation_->GetParent();
  if (path.empty()) return host->SetBackground(nullptr);
  host->SetBackground(hv::MakeImageDrawing(MakePlatformResPath(path), hv::ImageMode::kCenter));
}
