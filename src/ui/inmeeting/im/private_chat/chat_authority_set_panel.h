#pragma once

#include <memory>

#include "contract/chat_authority.h"
#include "hv/button.h"
#include "uikit/view/view_of.h"

class AuthoritySettingListView;

// The host's button in the chat panel that opens the menu of who may chat. It lies in the chat
// panel's own frame.
class ChatAuthoritySetPanel : public ViewOf<contract::chat_authority::Contract> {
 public:
  ~ChatAuthoritySetPanel() override;

  // The chat panel's permission value: the button shows while the user may choose. An empty
  // value changes nothing.
  void OnChatAuthorityChanged(const Variant* authority);
  // The menu of permissions is open; it has no owner among the panel's windows.
  bool IsMenuShown() const;

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  // The frame is the chat panel's.
  void DestroyFrame() override {}
  void OnActivate() override;
  // A pick in the menu goes on to the chat panel, which gives the input the keyboard again.
  bool OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                   Variant* reply) override;

  void OnChatAuthorityBtnClick();
  void DisposeMenu();

  hv::Ref<IHVButton> button_;
  std::shared_ptr<AuthoritySettingListView> menu_;
};
