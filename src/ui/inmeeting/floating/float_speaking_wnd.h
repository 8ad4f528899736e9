#pragma once

#include <memory>

#include "contract/floating.h"
#include "uikit/render/video_render_helper.h"
#include "uikit/view/app_view.h"
#include "uikit/view/view_of.h"

class SpeakingMembersView;
class VideoUserListView;
class VoiceActivateVideoView;

// The small always-on-top window that keeps the meeting in view. It holds who is speaking, the
// video of the active speaker or a strip of member videos, as its model chooses, and sizes itself
// to the one on show. The user drags it anywhere and picks the content with its switch bar.
class FloatSpeakingWnd : public ViewOf<contract::float_speaking::Contract> {
 public:
  FloatSpeakingWnd();
  ~FloatSpeakingWnd() override;

 private:
  void OnDeactivate() override;
  void OnDispose() override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void SubscribeProperties(Model* model) override;

  void CreateSpeakingMembersView();
  void CreateVideoUserListView();
  void CreateVoiceActivateVideoView();
  void ShowSpeakingMemberView();
  void ShowVideoUserListView(bool show);
  void ShowVoiceActivateVideoView(bool show);
  void SetSpeakingMembersIcon(bool selected);
  bool IsSpeakingLineShownAlone() const;
  void SetSwitchBarVisible(bool show);
  void ResizeToContent(AppBaseView& content, bool is_video);

  void OnModeChanged(const Variant& mode);
  void OnModeTips(const Variant& tips);
  void OnVisible(const Variant& visible);
  void OnInitialPosition(const Variant& position);
  void OnOwnWindowMessage(hv::Message& message);
  void OnInMeetingWndMessage(hv::Message& message);
  bool IsCursorInside();

  hv::Ref<IHVStandardWin> float_wnd_;
  hv::Ref<IHVButton> speaking_members_button_;
  hv::Ref<IHVButton> voice_activate_button_;
  hv::Ref<IHVButton> video_user_list_button_;
  hv::Ref<IHVFrame> switch_bar_;
  bool dragging_ = false;
  POINT drag_last_point_ = {};
  ViewHolder<SpeakingMembersView> speaking_members_view_;
  ViewHolder<VideoUserListView> video_user_list_view_;
  ViewHolder<VoiceActivateVideoView> voice_activate_user_view_;
  VideoRenderHelper render_holder_;
  int mode_ = 0;
};
