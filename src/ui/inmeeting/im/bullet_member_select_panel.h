#pragma once

#include <windows.h>

#include "ui/inmeeting/im/private_chat/member_select_panel_base.h"

// Where the pop-up of receivers opens, in device pixels: `gap` below the text input's left corner,
// or `gap` above it when it would reach the bottom of the screen.
POINT PlaceBulletMemberPopup(const RECT& text_input, SIZE popup, int gap, int screen_height);

// The receiver button of the bullets' quick-reply bar. It opens the chat's pop-up of receivers by
// the text input, and names whom the quick reply goes to; both follow the model that the chat
// panel's receiver row shares, so that the two always agree.
class BulletMemberSelectPanel : public MemberSelectPanelBase {
 public:
  BulletMemberSelectPanel() : MemberSelectPanelBase(/*for_bullets=*/true) {}

 private:
  void FindElements() override;
  void ShowPopup(ChatMemberSelectView& popup) override;

  hv::Ref<IHVFrame> text_panel_;
};
