/*
 * Fills one row from a member's values, and reports a press on either of its buttons as an event
 * of the row itself, so that a listener needs to know nothing of the skin. Create has to succeed
 * before the setters can find their elements. SetMember keeps the user id, from which a listener
 * learns whom the press concerns.
 */
#include "ui/inmeeting/view/handsup/handsup_view_item.h"

#include "contract/avatar.h"
#include "contract/handsup.h"
#include "uikit/avatar/avatar_view_manager.h"

using namespace contract::handsup;
using framework::Variant;

HRESULT CZRHandsupViewItem::Create(IHVElement* parent, IZRData* /*attributes*/) {
  const HRESULT result = LoadSkin(L"platformxtml:handsupControlWnd.xml|handsupViewItem", parent);
  // Without the skin there are no buttons to attach handlers to.
  if (FAILED(result)) return result;
  events_.AddEventHandler(FindChild(L"acceptButton"), hv::event::kClick,
                          [this] { hv::FireEvent(this, kAgreeEvent); });
  events_.AddEventHandler(FindChild(L"rejectButton"), hv::event::kClick,
                          [this] { hv::FireEvent(this, kRejectEvent); });
  return S_OK;
}

void CZRHandsupViewItem::SetMember(const Variant& member) {
  user_id_ = member.GetStr(kUserId);
  const std::string nickname = member.GetStr(kNickname);
  // An empty nickname gives way to the id just stored.
  SetChildStaticText(this, L"nickName", nickname.empty() ? user_id_ : nickname);
  UpdateAvatar(member);
}

void CZRHandsupViewItem::SetButtonTexts(const Variant& texts) {
  SetChildButtonTextFromVariant(this, texts, L"acceptButton", kAgreeText);
  SetChildButtonTextFromVariant(this, texts, L"rejectButton", kRejectText);
}

void CZRHandsupViewItem::UpdateAvatar(Variant member) {
  // Has to be set before the calls below, which both receive the member.
  member.Set(contract::avatar::kBig, false);
  AvatarViewManager& avatars = AvatarViewManager::GetInstance();
  avatars.UpdateAvatar(avatars.EnsureAvatarFrame(FindChild(L"headFrame"), member), member);
}
