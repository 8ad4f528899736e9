/*
 * Implements the element of one row: loads its skin, shows the remove text while the pointer is on
 * it, and fills in name and avatar. Create has to succeed before the setters are called, since
 * they use the children it finds.
 */
#include "ui/inmeeting/view/kick_out_members/kick_out_member_view_item.h"

#include "contract/avatar.h"
#include "hv/message.h"
#include "uikit/avatar/avatar_view_manager.h"
#include "uikit/element/element_helpers.h"
#include "uikit/element/object_map.h"

REGISTER_CLASS(CKickOutMemberViewItem, IKickOutMemberViewItem::kClassId);

HRESULT CKickOutMemberViewItem::Create(IHVElement* parent, IZRData* /*attributes*/) {
  // Keeps HandleMessage off remove_text_, which isn't set yet if a pointer message arrives while
  // the skin loads. After a failed load the flag stays set, so the hover code goes on ignoring
  // such messages.
  building_ = true;
  const HRESULT result = LoadSkin(L"platformxtml:KickOutMembersWnd.xml|MemberViewItem", parent);
  if (FAILED(result)) return result;
  nickname_ = FindChild<IHVStatic>(L"nickName");
  remove_button_ = FindChild<IHVFrame>(L"kickout_btn");
  remove_text_ = FindChild<IHVStatic>(L"kickout_wording");
  building_ = false;
  return S_OK;
}

void CKickOutMemberViewItem::HandleMessage(hv::Message& message) {
  if (!building_ && message.id == hv::MessageId::kPointerEnter) remove_text_->SetHidden(false);
  if (!building_ && message.id == hv::MessageId::kPointerLeave) remove_text_->SetHidden(true);
  CustomControl::HandleMessage(message);
}

void CKickOutMemberViewItem::SetNickName(std::wstring_view name) { nickname_->SetText(name); }

void CKickOutMemberViewItem::SetAvatar(framework::Variant member) {
  member.Set(contract::avatar::kBig, false);
  const hv::Ref<IHVFrame> head = FindChild<IHVFrame>(L"headFrame");
  AvatarViewManager& avatars = AvatarViewManager::GetInstance();
  hv::Ref<IHVFrame> avatar = ::FindOptionalChild<IHVFrame>(head, L"avatarView");
  // The avatar frame is made when the row has none and looked up by name afterwards, so a reused
  // row just has it updated for the new member.
  if (!avatar) {
    member.Set(contract::avatar::kHoverShowsPreview, true);
    avatar = avatars.CreateAvatarFrame(head, member);
  }
  avatars.UpdateAvatar(avatar, member);
}

void CKickOutMemberViewItem::SetRemoveText(std::wstring_view text) { remove_text_->SetText(text); }
