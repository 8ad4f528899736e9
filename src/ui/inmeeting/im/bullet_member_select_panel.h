#pragma once

#include <windows.h>

#include <memory>

#include "contract/chat_member_select.h"
#include "hv/button.h"
#include "uikit/view/view_of.h"

class ChatMemberSelectView;

// Where the pop-up of receivers opens, in device pixels: `gap` below the text input's left corner,
// or `gap` above it when it would reach the bottom of the screen.
POINT PlaceBulletMemberPopup(const RECT& text_input, SIZE popup, int gap, int screen_height);

// The receiver button of the bullets' quick-reply bar. It opens the chat's pop-up of receivers by
// the text input, and names whom the quick reply goes to; both follow the model that the chat
// panel's receiver row shares, so that the two always agree.
class BulletMemberSelectPanel : public ViewOf<contract::chat_member_select::Contract> {
 public:
  ~BulletMemberSelectPanel() override;

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  // The frame is the bullets' own.
  void DestroyFrame() override {}
  void OnActivate() override;
  void OnDeactivate() override;
  void SubscribeProperties(Model* model) override;

  void OnMemberListBtnClick();
  void OnReceiverChanged(const Variant& receiver);
  void DisposePopup();

  hv::Ref<IHVFrame> text_panel_;
  hv::Ref<IHVButton> member_list_button_;
  std::shared_ptr<ChatMemberSelectView> popup_;
};
