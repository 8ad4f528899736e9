#pragma once

#include "contract/invite.h"
#include "uikit/view/view_of.h"

// The copy tab of the invite window: the invitation that the model writes, to copy as it stands
// in the edit, and, after scheduling, the meeting to add to the calendar.
class CopyInviteView : public ViewOf<contract::copy_invite::Contract> {
 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;

  // What Action::kRequest asks with, from the window's params.
  Variant Request();
  void OnTextChanged(const Variant& text);
  void OnCalendarFile(const Variant& file);
  void Copy();

  hv::Ref<IHVButton> copy_button_;
  Variant meeting_item_;  // Null until Property::kMeetingItem comes.
};
