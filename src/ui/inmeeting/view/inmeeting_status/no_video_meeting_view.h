#pragma once

#include <memory>

#include "contract/no_video_members.h"
#include "ui/inmeeting/view/inmeeting_status/non_meeting_members_menu.h"
#include "uikit/view/view_of.h"
#include "uikit/view/window_type_app_view.h"

// Works the "nonVideoMemberButton" of its host, and the menu under it. It has no frame of its own.
class NoVideoMeetingView : public ViewOf<contract::no_video_members::Contract, WindowTypeAppView> {
 public:
  // For the menu.
  void SetButtonPressed(bool pressed) { button_->SetToggled(pressed); }
  void OnMenuItemClicked(NonMeetingMembersMenu::Item item);
  void OnMenuHidden();

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDispose() override { menu_.reset(); }

  void OnButtonChanged(const Variant& button);
  void OpenMenu(const Variant& texts);

  hv::Ref<IHVButton> button_;
  std::shared_ptr<NonMeetingMembersMenu> menu_;
};
