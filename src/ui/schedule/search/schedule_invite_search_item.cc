/*
 * Turns a click on the row into an event that carries the row's index, and colours its background
 * by its selected state. The list must set the index when it makes the row and again when it
 * reuses it, or a click would name another member.
 */
#include "ui/schedule/search/schedule_invite_search_item.h"

#include "hv/text.h"
#include "uikit/element/object_map.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/variant_data.h"

REGISTER_CLASS(CScheduleInviteSearchItem, CScheduleInviteSearchItem::kClassId);

namespace {

constexpr wchar_t kBasicRowSkin[] = L"platformxtml:BasicSearchDef.xml|BasicSearchListItem";
constexpr hv::Color kSelected = 0xFFE4E4E4;
constexpr hv::Color kNormal = 0xFFFFFFFF;

}  // namespace

HRESULT CScheduleInviteSearchItem::Create(IHVElement* parent, IZRData* attributes) {
  std::wstring skin = attributes ? attributes->GetString(L"xmluri") : std::wstring();
  // Null attributes and an empty "xmluri" both end up with the basic skin.
  if (skin.empty()) skin = kBasicRowSkin;
  return SUCCEEDED(LoadSkin(skin, parent)) ? S_OK : E_FAIL;
}

void CScheduleInviteSearchItem::HandleMessage(hv::Message& message) {
  // The base sees each message first; a click is then reported as well.
  CustomControl::HandleMessage(message);
  if (message.id != hv::MessageId::kClick) return;
  const auto data = Util::Data::CreateZRData();
  data->SetInt(invite_search_event::kRowIndex, index_);
  FireEvent(invite_search_event::kRowClicked, data);
}

void CScheduleInviteSearchItem::SetSelected(bool selected) {
  selected_ = selected;
  hv::helper::SetBackgroundColor(FindChild(L"root"), selected ? kSelected : kNormal);
}

void CScheduleInviteSearchItem::SetNickName(std::wstring_view name) {
  FindChild<IHVStatic>(L"NickName")->SetText(name);
}
