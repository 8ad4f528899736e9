/*
 * Fills an invitee's row in the member list from setters that look up the skin's named children on
 * each call, so Create must have loaded the skin first.
 */
#include "ui/inmeeting/view/members/invite_view_item.h"

#include "contract/avatar.h"
#include "uikit/avatar/avatar_view_manager.h"

HRESULT CZRInviteViewItem::Create(IHVElement* parent, IZRData* /*attributes*/) {
  const HRESULT result = LoadSkin(L"platformxtml:InMeetingMemberView.xml|InviteViewItem", parent);
  if (SUCCEEDED(result)) SetName(L"");
  return result;
}

void CZRInviteViewItem::SetStatusText(std::wstring_view text, hv::Color color) {
  const auto status = FindChild<IHVStatic>(L"statusStatic");
  status->SetText(text);
  status->SetTextColor(color);
}

void CZRInviteViewItem::SetNickname(std::wstring_view text) {
  const auto nickname = FindChild<IHVStatic>(L"nickName");
  nickname->SetText(text);
  nickname->SetToolTip(text);
}

void CZRInviteViewItem::SetAvatar(framework::Variant invitee) {
  // Set before both calls below, so that the frame is chosen and filled from the same entry.
  invitee.Set(contract::avatar::kBig, false);
  AvatarViewManager& avatars = AvatarViewManager::GetInstance();
  avatars.UpdateAvatar(avatars.EnsureAvatarFrame(FindChild(L"headFrame"), invitee), invitee);
}
