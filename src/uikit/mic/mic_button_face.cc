#include "uikit/mic/mic_button_face.h"

#include "uikit/helper/hv_helper_func.h"
#include "uikit/mic/mic_view_manager.h"

using contract::mic::ConnectType;
using contract::mic_button::State;

namespace {

struct Pictures {
  std::wstring_view no_audio;
  std::wstring_view mic_muted;
  std::wstring_view phone_muted;
};

constexpr Pictures PicturesOf(MicStyle style) {
  if (style == MicStyle::kFloating) return {{}, L"float_icon_mic_off", L"float_icon_phone_mute"};
  if (style == MicStyle::kTopToolbar) {
    return {L"toolbar_top_icon_select", L"Icon_Toolbar_top_Voice", L"toolbar_top_icon_phone_off"};
  }
  return {L"toolbar_icon_select", L"Icon_Toolbar_Voice", L"toolbar_icon_phone_off"};
}

}  // namespace

MicButtonFace::MicButtonFace(IHVButton* button, MicStyle style)
    : button_(button), mic_frame_(FindChildFrame(button, L"micFrame")), style_(style) {}

void MicButtonFace::ShowState(State state) {
  const Pictures pictures = PicturesOf(style_);
  switch (state) {
    case State::kNoAudio:
      // The floating button has no such picture, and stays as it is.
      if (!pictures.no_audio.empty()) ShowStill(pictures.no_audio);
      return;
    case State::kMicOn:
      return ShowLive(ConnectType::kComputer);
    case State::kMicMuted:
      return ShowStill(pictures.mic_muted);
    case State::kPhoneOn:
      return ShowLive(ConnectType::kTelephone);
    case State::kPhoneMuted:
      return ShowStill(pictures.phone_muted);
    case State::kBlank:
      return ShowStill({});
  }
}

void MicButtonFace::SetAudioData(const framework::Variant& data) {
  audio_data_ = data;
  // Made at the first live state.
  UpdateMicViewByFrame(FindOptionalChild<IHVFrame>(mic_frame_, L"micView"), data);
}

void MicButtonFace::ShowStill(std::wstring_view picture) {
  // The floating button's icon vanishes by itself once its own model reports the muting.
  mic_frame_->SetHidden(style_ != MicStyle::kFloating);
  SetPictures(picture);
}

void MicButtonFace::ShowLive(ConnectType type) {
  // The button may be gone with its window while its view still hears from the model.
  if (!mic_frame_ || mic_frame_->IsDestroyed()) return;
  SetPictures({});
  mic_frame_->SetHidden(false);

  hv::Ref<IHVFrame> root = FindOptionalChild<IHVFrame>(mic_frame_, L"micView");
  if (!root) {
    root = CreateMicViewFrame(mic_frame_, audio_data_, style_);
  } else if (const auto view = MicViewManager::GetInstance().FindByFrame(root)) {
    view->SetStyle(style_);
    view->SetConnectType(type);
  }
  root->SetHidden(false);
}

void MicButtonFace::SetPictures(std::wstring_view picture) {
  // A clear icon keeps its room, so that the caption stays where it is.
  if (picture.empty()) return button_->SetIcon(hv::MakeColorDrawing(0));
  const std::wstring base = MakePlatformResPath(L"res:app\\conf_Wnd\\").append(picture);
  hv::helper::SetButtonImages(button_, base + L"_Normal.png", base + L"_Hover.png",
                              base + L"_Click.png");
}
