#pragma once

#include "contract/mic.h"
#include "uikit/loading/loading_frame.h"
#include "uikit/view/app_view.h"
#include "uikit/view/view_of.h"

// Which kind of host a microphone icon is drawn for.
enum class MicStyle {
  kTile = 0,        // 16 px, on a dark ground. Also the audio list's.
  kMemberList = 1,  // 16 px, on a light ground.
  kToolbar = 2,     // 24 px.
  kTopToolbar = 3,  // 24 px.
  kFloating = 4,    // 20 px.
};

// How far a series of `picture_count` pictures rises for a volume.
int MicLevelOf(int volume, contract::mic::ConnectType type, int picture_count);

// One participant's microphone or telephone, centred in its host frame: an animation that follows
// the volume, and a still picture as the host's background. Make it through MicViewManager.
class MicView : public ViewOf<contract::mic::Contract> {
 public:
  void SetStyle(MicStyle style);
  // Only chooses the series of pictures, until the model reports again.
  void SetConnectType(contract::mic::ConnectType type);

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnFrameDestoryed(IHVFrame* root) override;
  void OnStateEntered(State state, const Variant& data) override;

  void ShowMuted();
  void ShowLive(int volume);
  void SetHostPicture(std::wstring_view path);

  hv::Ref<ILoadingFrame> animation_;
  MicStyle style_ = MicStyle::kTile;
  contract::mic::ConnectType connect_type_ = contract::mic::ConnectType::kComputer;
};
