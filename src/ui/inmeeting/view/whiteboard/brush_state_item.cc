/*
 * Loads a cell's element from the skin and turns a click on its button into an event that carries
 * the item itself.
 */
#include "ui/inmeeting/view/whiteboard/brush_state_item.h"

#include <string>

#include "basalt/data.h"
#include "hv/button.h"

HRESULT BrushStateItem::Create(IHVElement* parent, IZRData* /*attributes*/) {
  const std::wstring skin = L"platformxtml:WhiteboardBrushStateWnd.xml|" + std::wstring(element_);
  if (FAILED(LoadSkin(skin, parent))) return E_FAIL;
  SetName(L"");
  // Attached after the skin is loaded, as the button is looked up among the loaded children.
  events_.AddEventHandler(button(), hv::event::kClick, &BrushStateItem::FireItemClick);
  return S_OK;
}

void BrushStateItem::FinalDestroy() {
  events_.Clear();
  CustomControl::FinalDestroy();
}

void BrushStateItem::FireItemClick() {
  const auto data = Util::Data::CreateZRData();
  data->SetInterface(kItemKey, static_cast<IZRBrushStateItem*>(this));
  hv::FireEvent(this, kClickEvent, data);
}
