#pragma once

#include <string_view>

#include "framework/variant.h"
#include "uikit/element/custom_control.h"

// The elements of one member's tile in the audio-only layout.
class CZRAudioViewItem : public THVCustomControl<> {
 public:
  HRESULT Create(IHVElement* parent, IZRData* attributes) override;

  void SetNickname(std::wstring_view text);
  // `member` has the keys of contract::audio_item.
  void UpdateAvatar(framework::Variant member);
  void UpdateMic(const framework::Variant& member);
  // One icon shows: the host's, else the co-host's, else the interpreter's.
  void SetRole(bool host, bool co_host, bool interpreter);
  void SetRoleTooltip(std::wstring_view text);
  void SetHighlight(bool on, hv::Color color);
  void SetNetworkQualityState(int state);

 private:
  bool has_phone_text_ = false;
};
