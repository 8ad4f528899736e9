#pragma once

#include "contract/chat_member_select.h"
#include "ui/inmeeting/im/private_chat/chat_member_item.h"
#include "uikit/view/view_of.h"

// One member's row of the receiver list, with a model of its own that it tells which member the
// row shows, and that answers with the member as the meeting knows them.
class ChatMemberSelectItemView : public ViewOf<contract::chat_member_row::Contract> {
 public:
  // `user_index` is the kUserIndex of the row's entry.
  explicit ChatMemberSelectItemView(Variant user_index) : user_index_(std::move(user_index)) {}

  // The row is reused for another member.
  void SetUserIndex(const Variant& user_index);
  // Empty until the model has answered.
  Variant GetUserInfo() const;

 private:
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant& params) override;
  void OnActivate() override;
  void SubscribeProperties(Model* model) override;

  void OnUserInfoChanged(const Variant& info);

  ATL::CComPtr<CChatMemberItem> item_;
  Variant user_index_;
  Variant user_info_;
};
