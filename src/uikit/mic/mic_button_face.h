#pragma once

#include <string_view>

#include "contract/mic_button.h"
#include "uikit/mic/mic_view.h"

// What one microphone button shows: its own pictures, or a MicView in its child "micFrame". The
// skin gives the button an icon-size, and lays "micFrame" over the icon.
class MicButtonFace {
 public:
  MicButtonFace() = default;
  // `button` may be null. `style` is that of a toolbar or of the floating window.
  MicButtonFace(IHVButton* button, MicStyle style);

  void ShowState(contract::mic_button::State state);
  void SetAudioData(const framework::Variant& data);

  const hv::Ref<IHVButton>& button() const { return button_; }
  const hv::Ref<IHVFrame>& mic_frame() const { return mic_frame_; }

 private:
  void ShowStill(std::wstring_view picture);
  void ShowLive(contract::mic::ConnectType type);
  void SetPictures(std::wstring_view picture);

  hv::Ref<IHVButton> button_;
  hv::Ref<IHVFrame> mic_frame_;
  MicStyle style_ = MicStyle::kToolbar;
  framework::Variant audio_data_;
};
