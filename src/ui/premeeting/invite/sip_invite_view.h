#pragma once

#include "contract/invite.h"
#include "uikit/view/view_of.h"

struct ILoadingFrame;

// The SIP tab of the invite window: the SIP number of a meeting room's device, typed or taken from
// a room picked by city and building, and the name that the room shows in the meeting. The model
// checks the number; the button is enabled for a number without an error.
class SipInviteView : public ViewOf<contract::sip_invite::Contract> {
 public:
  SipInviteView();
  ~SipInviteView() override;

  // The invite window chose this tab.
  void OnTabPushed() { SendAction(Action::kTabPushed); }

 private:
  void SubscribeProperties(Model* model) override;
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnStateEntered(State state, const Variant& data) override;

  void OnTextsChanged(const Variant& texts);
  void OnNumberChanged();
  void OnRoomNameChanged();
  void Invite();
  void ChooseRoom();
  void SetNumberError(std::wstring_view error);
  void UpdateInviteButton();

  hv::Ref<IHVEdit> number_;
  hv::Ref<IHVStatic> number_error_;
  hv::Ref<IHVEdit> room_name_;
  hv::Ref<IHVButton> invite_button_;
  hv::Ref<ILoadingFrame> waiting_;
  Variant texts_;
  bool filling_ = false;  // While the view writes a chosen room's number.
};
