/*
 * Shows one candidate as a row and reports its selection to the holder as an event that carries
 * the row itself. The select button holds the selected state, so setting, reading and reporting it
 * all go through that button.
 */
#include "ui/inmeeting/view/members/host_transfer_view_item.h"

#include "basalt/data.h"
#include "contract/avatar.h"
#include "uikit/avatar/avatar_view_manager.h"
#include "uikit/element/element_helpers.h"
#include "uikit/element/object_map.h"

REGISTER_CLASS(CZRHostTransferViewItem, IZRHostTransferViewItem::kClassId);

HRESULT CZRHostTransferViewItem::Create(IHVElement* parent, IZRData* /*attributes*/) {
  if (FAILED(LoadSkin(L"platformxtml:hostTransferWnd.xml|hostTransferViewItem", parent))) {
    return E_FAIL;
  }
  SetName(L"");
  events_.AddEventHandler(FindChild(L"selectButton"), hv::event::kToggled,
                          &CZRHostTransferViewItem::OnSelectToggled);
  return S_OK;
}

void CZRHostTransferViewItem::SetNickName(std::wstring_view name) {
  FindChild<IHVStatic>(L"nickName")->SetText(name);
}

void CZRHostTransferViewItem::SetAvatar(framework::Variant member) {
  // Set before the calls below, as both the frame and its update are given this data.
  member.Set(contract::avatar::kBig, false);
  AvatarViewManager& avatars = AvatarViewManager::GetInstance();
  avatars.UpdateAvatar(avatars.EnsureAvatarFrame(FindChild<IHVFrame>(L"headFrame"), member),
                       member);
}

void CZRHostTransferViewItem::SetSelected(bool selected) {
  FindChild<IHVButton>(L"selectButton")->SetToggled(selected);
}

bool CZRHostTransferViewItem::IsSelected() {
  return FindChild<IHVButton>(L"selectButton")->IsToggled();
}

void CZRHostTransferViewItem::OnSelectToggled() {
  // Only switching on is reported. When the holder unselects the previous row with
  // SetSelected(false), a toggle from that row ends here instead of passing for a new choice.
  if (!IsSelected()) return;
  const auto data = Util::Data::CreateZRData();
  data->SetInterface(kItemKey, static_cast<IZRHostTransferViewItem*>(this));
  hv::FireEvent(this, kSelectedEvent, data);
}
