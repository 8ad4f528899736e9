#pragma once

#include <memory>

#include "contract/chat_member_select.h"
#include "hv/button.h"
#include "uikit/view/view_of.h"

class ChatMemberSelectView;

// The row of the chat panel that names whom the next message goes to: "Send to", the receiver's
// button, which opens the pop-up of receivers, and a mark while the chat is private. It lies in
// the chat panel's own frame, and follows the model that it shares with the pop-up.
class ChatMemberSelectPanel : public ViewOf<contract::chat_member_select::Contract> {
 public:
  ~ChatMemberSelectPanel() override;

  // The chat panel's permission value: while chat is off, the whole row hides.
  void OnChatAuthorityChanged(const Variant* authority);

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  // The frame is the chat panel's.
  void DestroyFrame() override {}
  void OnActivate() override;
  void OnDeactivate() override;
  void SubscribeProperties(Model* model) override;
  // A pick in the pop-up goes on to the chat panel, which gives the input the keyboard again.
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  void OnMemberListBtnClick();
  void OnReceiverChanged(const Variant& receiver);
  void DisposePopup();

  hv::Ref<IHVButton> member_list_button_;
  hv::Ref<IHVFrame> private_label_;
  hv::Ref<IHVFrame> send_to_;
  std::shared_ptr<ChatMemberSelectView> popup_;
  bool private_chat_ = false;  // A single member is the receiver.
  bool chat_disabled_ = false;
};
