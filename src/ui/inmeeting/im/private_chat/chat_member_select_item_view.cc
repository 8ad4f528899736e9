/*
 * Ties one receiver row to its model: the member's index goes out as an action, and the member's
 * data comes back through a property, is kept, and fills the row.
 */
#include "ui/inmeeting/im/private_chat/chat_member_select_item_view.h"

#include "basalt/strings.h"
#include "util/log.h"

namespace {

using namespace contract::chat_member_row;

}  // namespace

void ChatMemberSelectItemView::SetUserIndex(const Variant& user_index) {
  user_index_ = user_index;
  SendAction(Action::kSetUserIndex, user_index_);
}

// After SetUserIndex this still gives the previous member until the model's next answer.
framework::Variant ChatMemberSelectItemView::GetUserInfo() const {
  return user_info_.IsNull() ? Variant::Object() : user_info_;
}

hv::Ref<IHVFrame> ChatMemberSelectItemView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  item_ = CreateElement<CChatMemberItem>(host);
  return AdoptFrame(item_);
}

// The constructor only stores the index; this is where the model first gets it.
void ChatMemberSelectItemView::OnActivate() { SendAction(Action::kSetUserIndex, user_index_); }

void ChatMemberSelectItemView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kUserInfo, &ChatMemberSelectItemView::OnUserInfoChanged);
}

void ChatMemberSelectItemView::OnUserInfoChanged(const Variant& info) {
  if (info.IsNull()) {
    ORVANE_LOG(Error) << "error: new_value is nulllptr !!!";
    return;
  }
  user_info_ = info;
  if (!item_) return;
  const std::string nickname = info.GetStr(kNickname);
  item_->SetNameText(basalt::ToWide(nickname.empty() ? info.GetStr(kUserId) : nickname),
                     info.GetWStr(kRemark));
  // SetAvatarInfo sets fields of its own in what it is given, so it gets a copy.
  Variant avatar = info;
  item_->SetAvatarInfo(&avatar);
}
