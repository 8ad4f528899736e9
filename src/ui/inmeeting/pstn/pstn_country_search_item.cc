/*
 * Shows one country as a row and turns a click on it into a kRowChosen event that carries the
 * index last given to SetIndex.
 */
#include "ui/inmeeting/pstn/pstn_country_search_item.h"

#include "contract/theme.h"
#include "hv/theme.h"
#include "uikit/helper/hv_helper_func.h"

HRESULT CPstnCountrySearchItem::Create(IHVElement* parent, IZRData* /*attributes*/) {
  return LoadSkin(L"platformxtml:PstnCountrySearchListWnd.xml|PstnCountrySearchListItem", parent);
}

void CPstnCountrySearchItem::HandleMessage(hv::Message& message) {
  CustomControl::HandleMessage(message);
  if (message.id != hv::MessageId::kClick) return;
  const auto data = Util::Data::CreateZRData();
  data->SetInt(country_list_event::kRowIndex, index_);
  FireEvent(country_list_event::kRowChosen, data);
}

void CPstnCountrySearchItem::SetSelected(bool selected) {
  // Both states set a colour, so a row that loses the selection goes back to kSurface instead of
  // staying highlighted.
  hv::helper::SetBackgroundColor(
      FindChild(L"root"),
      hv::theme::GetColor(selected ? contract::theme::kRowPressed : contract::theme::kSurface));
}

void CPstnCountrySearchItem::SetCountryName(std::wstring_view name) {
  FindChild<IHVStatic>(L"CountryName")->SetText(name);
}

void CPstnCountrySearchItem::SetCountryCode(std::wstring_view code) {
  FindChild<IHVStatic>(L"CountryCode")->SetText(code);
}
