#pragma once

#include <memory>

#include "contract/chat_member_select.h"
#include "hv/button.h"
#include "uikit/view/view_of.h"

class ChatMemberSelectView;

// What the chat panel's receiver row and the bullets' receiver button have in common: a button in
// someone else's frame that names the receiver and opens the chat's pop-up of receivers, and that
// pop-up while it is open. Both follow one model, so that the two always agree. Each panel finds
// its own further elements and places the pop-up by them.
class MemberSelectPanelBase : public ViewOf<contract::chat_member_select::Contract> {
 public:
  ~MemberSelectPanelBase() override;

 protected:
  // `for_bullets` is the flag that the pop-up reports with its actions: which choice it serves.
  explicit MemberSelectPanelBase(bool for_bullets) : for_bullets_(for_bullets) {}

  // Finds the panel's own elements under the frame it lies in, after the receiver button.
  virtual void FindElements() {}
  // Shows the pop-up, just made, where it belongs.
  virtual void ShowPopup(ChatMemberSelectView& popup) = 0;
  // The model chose `receiver`: an empty object for everyone, or one that names a member or group.
  virtual void OnReceiverChosen(const Variant& /*receiver*/) {}

  IHVButton* member_list_button() const { return member_list_button_.Get(); }

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) final;
  // The frame belongs to the panel that holds this one.
  void DestroyFrame() final {}
  void OnActivate() final;
  void OnDeactivate() final;
  void SubscribeProperties(Model* model) final;

  void OnMemberListBtnClick();
  void OnReceiverChanged(const Variant& receiver);
  void DisposePopup();

  const bool for_bullets_;
  hv::Ref<IHVButton> member_list_button_;
  std::shared_ptr<ChatMemberSelectView> popup_;
};
