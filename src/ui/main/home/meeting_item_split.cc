/*
 * Fills the named parts of a day heading's skin and reports a click on its history link as a
 * kHistory row event. Create must succeed first, since the setters look up children of the skin it
 * loads.
 */
#include "ui/main/home/meeting_item_split.h"

#include "hv/text.h"
#include "ui/main/home/row_action.h"
#include "uikit/element/object_map.h"

REGISTER_CLASS(CMeetingItemSplit, IMeetingItemSplit::kClassId);

HRESULT CMeetingItemSplit::Create(IHVElement* parent, IZRData* /*attributes*/) {
  if (FAILED(LoadSkin(L"platformxtml:HomeView.xml|MeetingItemSplitFrame", parent))) return E_FAIL;
  events_.AddEventHandlerByName(this, L"historyListBtn", hv::event::kClick,
                                [this] { home::RaiseRowEvent(this, home::RowAction::kHistory); });
  return S_OK;
}

void CMeetingItemSplit::SetDay(std::wstring_view text) {
  FindChild<IHVStatic>(L"day")->SetText(text);
}

void CMeetingItemSplit::SetWeek(std::wstring_view text) {
  FindChild<IHVStatic>(L"dayOfWeek")->SetText(text);
}

void CMeetingItemSplit::SetMonth(std::wstring_view text) {
  FindChild<IHVStatic>(L"month")->SetText(text);
}

// `hidden` is the reverse of the flag in the list view's own SetHistory, which says whether the
// link is shown.
void CMeetingItemSplit::SetHistory(bool hidden, std::wstring_view text) {
  FindChild<IHVFrame>(L"historyListBtn")->SetHidden(hidden);
  FindChild<IHVStatic>(L"historyListText")->SetText(text);
}
