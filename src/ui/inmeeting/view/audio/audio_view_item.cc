/*
 * Turns the values given to its setters into texts, icons, outlines and visibility of the named
 * elements in one skin. Create loads that skin and has to come first, since the setters look their
 * elements up by name on each call. Apart from a flag for the phone text the class keeps no
 * values, so a tile takes on another member when the setters are called again.
 */
#include "ui/inmeeting/view/audio/audio_view_item.h"

#include <array>

#include "contract/audio_layout.h"
#include "contract/avatar.h"
#include "uikit/avatar/avatar_view_manager.h"
#include "uikit/helper/hv_helper_func.h"
#include "uikit/mic/mic_view_manager.h"
#include "util/log.h"

namespace {

using namespace contract::audio_item;
using hv::helper::SetChildHidden;

constexpr float kOutlineWidth = 2;

// Those of the states from 1 up.
constexpr std::array kNetworkIcons = {
    L"res:app\\conf_Wnd\\video_icon_network_quality_great.png",
    L"res:app\\conf_Wnd\\video_icon_network_quality_normal.png",
    L"res:app\\conf_Wnd\\video_icon_network_quality_bad.png",
    L"res:app\\conf_Wnd\\video_icon_network_quality_disconnect.png",
};

// The order of the tests is the rank: a host who also interprets gets the host's icon. The empty
// path for a member without a role is what makes SetRole hide the element.
std::wstring_view RoleIcon(bool host, bool co_host, bool interpreter) {
  if (host) return L"res:app\\conf_Wnd\\host_icon.png";
  if (co_host) return L"res:app\\conf_Wnd\\co_host_icon.png";
  return interpreter ? L"res:app\\conf_Wnd\\sim_icon.png" : L"";
}

}  // namespace

HRESULT CZRAudioViewItem::Create(IHVElement* parent, IZRData* /*attributes*/) {
  return LoadSkin(L"platformxtml:InMeetingWnd.xml|AudioViewItem", parent);
}

void CZRAudioViewItem::SetNickname(std::wstring_view text) {
  FindChild<IHVStatic>(L"nickName")->SetText(text);
}

void CZRAudioViewItem::UpdateAvatar(framework::Variant member) {
  const bool calling = member.GetBool(kPhoneCalling);
  const auto phone_label = FindChild<IHVStatic>(L"phoneCalling");
  // The exchange is reached only while the member is calling, so the flag is not used up by a
  // member without a call. The first call sets the text; after that the label is only shown or
  // hidden.
  if (calling && !std::exchange(has_phone_text_, true)) {
    phone_label->SetText(member.GetWStr(kPhoneCallingText));
  }
  phone_label->SetHidden(!calling);

  // Set before the two calls below that receive the member, so that both see the same size.
  member.Set(contract::avatar::kBig, true);
  AvatarViewManager& avatars = AvatarViewManager::GetInstance();
  // The frame has to exist before the phone state and the picture can be put on it.
  const hv::Ref<IHVFrame> avatar = avatars.EnsureAvatarFrame(FindChild(L"headFrame"), member);
  avatars.SetPhoneCalling(avatar, calling);
  avatars.UpdateAvatar(avatar, member);
}

void CZRAudioViewItem::UpdateMic(const framework::Variant& member) {
  ShowMicView(FindChild(L"micFrame"), member, MicStyle::kTile);
  // The mic view is updated in either case, and its whole frame is then hidden for a member
  // without a mic.
  SetChildHidden(this, L"micFrame", !member.GetBool(kHasMic));
}

void CZRAudioViewItem::SetRole(bool host, bool co_host, bool interpreter) {
  const std::wstring_view icon = RoleIcon(host, co_host, interpreter);
  SetChildImagePath(this, L"hostIcon", icon);
  SetChildHidden(this, L"hostIcon", icon.empty());
}

void CZRAudioViewItem::SetRoleTooltip(std::wstring_view text) {
  hv::helper::SetChildToolTip(this, L"hostIcon", text);
}

void CZRAudioViewItem::SetHighlight(bool on, hv::Color color) {
  const auto outline = FindChild<IHVFrame>(L"hightlight");
  // The border is renewed even when the outline is off; only the hidden flag decides whether it is
  // seen.
  outline->SetBorder(hv::MakeBorderDrawing(color, kOutlineWidth));
  outline->SetHidden(!on);
}

void CZRAudioViewItem::SetNetworkQualityState(int state) {
  ORVANE_LOG(Trace) << " network state : " << state;
  // State 1 takes kNetworkIcons[0] and state 4 takes kNetworkIcons[3]. For 0, 5 or a negative
  // state both frames are hidden and the icon is left as it was, so the index below stays within
  // the array.
  const bool known = state >= 1 && state <= std::ssize(kNetworkIcons);
  SetChildHidden(this, L"networkFrame", !known);
  SetChildHidden(this, L"emptyFrame", !known);
  if (known) SetChildImagePath(this, L"networkQualityIcon", kNetworkIcons[state - 1]);
}
