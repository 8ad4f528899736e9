#pragma once

#include <string>

#include "contract/meeting_info.h"
#include "ui/tips/hover_bubble.h"
#include "uikit/view/view_of.h"

// The meeting's subject, code, host, passwords and link. The status bar opens it:
//
//   bubble_ = MakeChild<MeetingInfoTips>(contract::meeting_info::kModelId, root_frame());
//   bubble_->SetMouseHoverCallback(...);
//   bubble_->ShowAt(icon);
class MeetingInfoTips : public ViewOf<contract::meeting_info::Contract, HoverBubble> {
 public:
  MeetingInfoTips() { SetActivateOnShow(false); }

  // Puts the top left corner a little below `point`.
  void SetPosition(POINT point) override;

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

  void OnMeetingInfoChanged(const Variant& info);
  void Copy(const std::wstring& text, Action action_when_copied);

  std::wstring code_to_copy_;
  std::wstring link_to_copy_;
};
