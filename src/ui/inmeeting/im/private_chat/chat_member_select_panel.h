#pragma once

#include "ui/inmeeting/im/private_chat/member_select_panel_base.h"

// The row of the chat panel that names whom the next message goes to: "Send to", the receiver's
// button, which opens the pop-up of receivers, and a mark while the chat is private. It lies in
// the chat panel's own frame, and follows the model that it shares with the pop-up.
class ChatMemberSelectPanel : public MemberSelectPanelBase {
 public:
  ChatMemberSelectPanel() : MemberSelectPanelBase(/*for_bullets=*/false) {}

  // The chat panel's permission value: while chat is off, the whole row hides.
  void OnChatAuthorityChanged(const Variant* authority);

 private:
  void FindElements() override;
  void ShowPopup(ChatMemberSelectView& popup) override;
  void OnReceiverChosen(const Variant& receiver) override;
  // A pick in the pop-up goes on to the chat panel, which gives the input the keyboard again.
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  hv::Ref<IHVFrame> private_label_;
  hv::Ref<IHVFrame> send_to_;
  bool private_chat_ = false;  // A single member is the receiver.
  bool chat_disabled_ = false;
};
