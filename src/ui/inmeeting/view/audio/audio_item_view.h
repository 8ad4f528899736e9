#pragma once

#include "contract/audio_layout.h"
#include "ui/inmeeting/view/audio/audio_view_item.h"
#include "uikit/view/view_of.h"
#include "uikit/view/window_type_app_view.h"

// Binds one tile of the audio-only layout to a member, through a model of its own.
class AudioItemView : public ViewOf<contract::audio_item::Contract, WindowTypeAppView> {
 public:
  // `member` is an entry of the layout's list.
  explicit AudioItemView(Variant member);
  ~AudioItemView() override;

  void Rebind(Variant member);

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

  void SendMember();
  void OnUserInfoChanged(const Variant& info);

  Variant member_;
  ATL::CComPtr<CZRAudioViewItem> tile_;
};
