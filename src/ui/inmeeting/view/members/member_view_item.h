#pragma once

#include <string_view>

#include "framework/variant.h"
#include "hv/image.h"
#include "hv/text.h"
#include "uikit/element/custom_control.h"
#include "uikit/element/timer_callback.h"

// The drawn row of one member in the member list. It holds no data of its own: MeetingItemView
// sets each field, and the row keeps its texts fitted beside its icons and action buttons.
class CMemberViewItem : public THVCustomControl<> {
 public:
  enum class VideoState { kOn = 1000, kOff = 1001 };

  HRESULT Create(IHVElement* parent, IZRData* attributes) override;
  void FinalDestroy() override;
  void HandleMessage(hv::Message& message) override;

  // An empty organisation line leaves the name on one line.
  void SetUserInfo(std::wstring_view nickname, std::wstring_view remark, std::wstring_view noise,
                   hv::Color noise_color, std::wstring_view organization);
  // Such as "(Host, me)", kept whole beside the name. Set before the user info, whose layout
  // leaves them their room.
  void SetRoles(std::wstring_view roles);
  void SetHandsUp(bool on);
  void SetScreenShare(bool on);
  void SetVideoState(bool has_device, VideoState state);
  // Both take the member's record, with the keys of contract::member_row.
  void SetAvatar(framework::Variant record);
  void SetMicState(const framework::Variant& record);
  void SetRecordState(bool on);
  void SetRecordType(bool local);
  // Fits the texts into what the icons or the action buttons leave of the row.
  void UpdateTextLayout();
  // 1 to 4, as contract::member_row::kNetwork; any other hides the icon.
  void SetNetworkQualityState(int state);
  // A file of memberControl_Wnd.
  void SetScreenShareIcon(std::wstring_view file_name);

 private:
  void OnAsyncCall();
  bool IsLayoutSender(const IHVFrame* sender);

  CZRAsyncCallbackPtr<CMemberViewItem> deferred_layout_{this, &CMemberViewItem::OnAsyncCall};
  bool building_ = false;
  bool has_org_info_ = false;
  hv::Ref<IHVFrame> action_panel_;
  hv::Ref<IHVFrame> icon_panel_;
  hv::Ref<IHVFrame> info_stack_panel_;
  hv::Ref<IHVStatic> info_static_;
  hv::Ref<IHVStatic> role_static_;
  hv::Ref<IHVStatic> remark_static_;
  hv::Ref<IHVStatic> noise_static_;
  hv::Ref<IHVStatic> rank_information_;
  hv::Ref<IHVImage> network_quality_icon_;
};
