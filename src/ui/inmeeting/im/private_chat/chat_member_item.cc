#include "ui/inmeeting/im/private_chat/chat_member_item.h"

#include "contract/avatar.h"
#include "uikit/avatar/avatar_view_manager.h"
#include "uikit/element/element_helpers.h"
#include "uikit/element/object_map.h"

REGISTER_CLASS(CChatMemberItem, IChatMemberItem::kClassId);
REGISTER_CLASS(CChatAllMemberItem, IChatAllMemberItem::kClassId);

HRESULT CChatMemberItem::Create(IHVElement* parent, IZRData* /*attributes*/) {
  if (FAILED(LoadSkin(L"platformxtml:ChatMemberSelectWnd.xml|ChatMemberItem", parent))) {
    return E_FAIL;
  }
  nickname_ = FindChild<IHVStatic>(L"nickName");
  remark_ = FindChild<IHVStatic>(L"remarkStatic");
  check_ = FindChild<IHVImage>(L"check");
  return S_OK;
}

void CChatMemberItem::SetNameText(std::wstring_view nickname, std::wstring_view remark) {
  if (nickname_) nickname_->SetText(nickname);
  if (remark_) remark_->SetText(remark);
}

void CChatMemberItem::SetAvatarInfo(framework::Variant* user_info) {
  if (!user_info) return;
  const hv::Ref<IHVFrame> frame = FindChild<IHVFrame>(L"avatarFrame");
  if (!frame) return;
  user_info->Set(contract::avatar::kBig, false);
  AvatarViewManager& avatars = AvatarViewManager::GetInstance();
  hv::Ref<IHVFrame> avatar = ::FindOptionalChild<IHVFrame>(frame, L"avatarView");
  if (!avatar) {
    user_info->Set(contract::avatar::kHoverShowsPreview, false);
    avatar = avatars.CreateAvatarFrame(frame, *user_info);
    if (avatar) avatar->SetName(L"avatarView");
  }
  avatars.UpdateAvatar(avatar, *user_info);
}

void CChatMemberItem::SetChecked(bool checked) {
  if (check_) check_->SetHidden(!checked);
}

HRESULT CChatAllMemberItem::Create(IHVElement* parent, IZRData* /*attributes*/) {
  if (FAILED(LoadSkin(L"platformxtml:ChatMemberSelectWnd.xml|ChatAllMemberItem", parent))) {
    return E_FAIL;
  }
  name_ = FindChild<IHVStatic>(L"allItemName");
  check_ = FindChild<IHVImage>(L"check");
  return S_OK;
}

void CChatAllMemberItem::SetNameText(std::wstring_view text) {
  if (name_) name_->SetText(text);
}

void CChatAllMemberItem::SetChecked(bool checked) {
  if (check_) check_->SetHidden(!checked);
}
