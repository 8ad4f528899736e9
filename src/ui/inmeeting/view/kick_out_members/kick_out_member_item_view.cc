/*
 * Passes the row's member to the row's model and writes the user info that comes back into the
 * row's element.
 */
#include "ui/inmeeting/view/kick_out_members/kick_out_member_item_view.h"

#include "basalt/strings.h"
#include "util/log.h"

namespace {

using namespace contract::kick_out_row;

}  // namespace

void KickOutMemberItemView::SetMember(const Variant& member) {
  member_ = member;
  SendAction(Action::kSetMember, member_);
}

hv::Ref<IHVFrame> KickOutMemberItemView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  item_ = CreateElement<CKickOutMemberViewItem>(host);
  return AdoptFrame(item_);
}

// The constructor merely stores its member, so this send is what tells the model of it. A later
// activation sends whichever member was set last.
void KickOutMemberItemView::OnActivate() { SendAction(Action::kSetMember, member_); }

void KickOutMemberItemView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kUserInfo, &KickOutMemberItemView::OnUserInfoChanged);
}

void KickOutMemberItemView::OnUserInfoChanged(const Variant& info) {
  if (info.IsNull()) {
    ORVANE_LOG(Error) << "error: new_value is nulllptr !!!";
    return;
  }
  ORVANE_LOG(Trace) << info;
  if (!item_) return;
  const std::string nickname = info.GetStr(kNickname);
  // With an empty nickname the user id stands in, so the row for an id "u1" reads "u1" instead of
  // staying blank.
  item_->SetNickName(basalt::ToWide(nickname.empty() ? info.GetStr(kUserId) : nickname));
  item_->SetAvatar(info);
  item_->SetRemoveText(info.GetWStr(kRemoveText));
}
