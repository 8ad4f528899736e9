/*
 * Builds the three kinds of history row from skins and fills their named parts with texts and
 * states that the caller supplies. Each Create loads its skin first and then binds clicks by
 * element name, so the setters can be used only after Create has succeeded. A click does not
 * change the row: it goes through BindClick to RaiseItemEvent, which fires one common event with
 * an action id. The caller then decides what happens and sends the new state back through the
 * setters.
 */
#include "ui/history/history_items.h"

#include "contract/meeting_history.h"
#include "hv/text.h"
#include "uikit/element/object_map.h"
#include "uikit/helper/hv_helper_func.h"

// Ties each class to its class id, so that rows can be created by id.
REGISTER_CLASS(CMeetingHistoryItem, IMeetingHistoryItem::kClassId);
REGISTER_CLASS(CMeetingHistoryItemSplit, IMeetingHistoryItemSplit::kClassId);
REGISTER_CLASS(CMeetingHistoryItemGuid, IMeetingHistoryItemGuid::kClassId);

using contract::meeting_history::LineType;
using contract::meeting_history::MenuId;
using contract::meeting_history::Selection;
using history::ItemAction;

namespace {

// Added once to the width of the badge's text, so it covers both sides together.
constexpr int kBadgePadding = 12;
constexpr int kMeetingTextIndent = 24;
constexpr int kMeetingTextIndentEditing = 60;
constexpr int kDayIndent = 24;
constexpr int kDayIndentEditing = 44;

constexpr wchar_t kUnselectedImage[] = L"res:app\\UIKit\\Button\\check_button_unselected_icon.png";
constexpr wchar_t kSelectedImage[] = L"res:app\\UIKit\\Button\\check_button_select_icon.png";
constexpr wchar_t kSomeSelectedImage[] =
    L"res:app\\UIKit\\Button\\check_button_unselected_all_icon.png";

// Reads the whole margin and writes it back, so that the other three sides keep the skin's values.
// A missing frame is ignored.
void SetLeftMargin(IHVFrame* frame, int left) {
  if (!frame) return;
  hv::Insets margin = frame->GetMargin();
  margin.left = left;
  frame->SetMargin(margin);
}

// The handler captures the row as a plain pointer and the action by value. It is registered with
// the row's own events_ helper, so the row must be alive whenever it runs.
template <class Item>
void BindClick(Item* item, CHVEventListenerHelper<Item>& events, std::wstring_view button,
               ItemAction action) {
  events.AddEventHandlerByName(item, button, hv::event::kClick,
                               [item, action] { history::RaiseItemEvent(item, action); });
}

}  // namespace

namespace history {

// The row itself is the sender, which tells the listener which row was clicked. A tick, for
// instance, arrives as kItemEvent with 6 under kItemActionKey.
void RaiseItemEvent(IHVElement* row, ItemAction action) {
  const auto data = Util::Data::CreateZRData();
  data->SetInt(kItemActionKey, static_cast<int>(action));
  hv::FireEvent(row, kItemEvent, data);
}

}  // namespace history

HRESULT CMeetingHistoryItem::Create(IHVElement* parent, IZRData* /*attributes*/) {
  // Must come before the binding: the buttons are looked up by name and exist only once the skin
  // is loaded.
  if (FAILED(LoadSkin(L"platformxtml:HistoryWnd.xml|MeetingHistoryItemFrame", parent))) {
    return E_FAIL;
  }
  BindClick(this, events_, L"DetailBtn", ItemAction::kDetail);
  BindClick(this, events_, L"DeleteBtn", ItemAction::kDelete);
  BindClick(this, events_, L"HistoryItemCheckBoxBtn", ItemAction::kToggle);
  return S_OK;
}

// A long subject ends in an ellipsis; its tool tip has the whole.
void CMeetingHistoryItem::SetSubject(std::wstring_view text) {
  const auto label = FindChild<IHVStatic>(L"Subject");
  label->SetText(text);
  label->SetToolTip(text);
}

void CMeetingHistoryItem::SetBeginTime(std::wstring_view text) {
  FindChild<IHVStatic>(L"BeginTime")->SetText(text);
}

void CMeetingHistoryItem::SetInitiator(std::wstring_view text) {
  FindChild<IHVStatic>(L"Initiator")->SetText(text);
}

void CMeetingHistoryItem::SetMeetingCode(std::wstring_view text) {
  FindChild<IHVStatic>(L"MeetingCode")->SetText(text);
}

// FindChild is not const, hence the casts; the lookup changes nothing in the row. An id outside
// the enum gives null, and the two callers then do nothing.
hv::Ref<IHVButton> CMeetingHistoryItem::MenuButton(MenuId id) const {
  switch (id) {
    case MenuId::kDetail:
      return const_cast<CMeetingHistoryItem*>(this)->FindChild<IHVButton>(L"DetailBtn");
    case MenuId::kDelete:
      return const_cast<CMeetingHistoryItem*>(this)->FindChild<IHVButton>(L"DeleteBtn");
  }
  return nullptr;
}

void CMeetingHistoryItem::SetMenuTitle(MenuId id, std::wstring_view text) {
  if (const auto button = MenuButton(id)) button->SetText(text);
}

void CMeetingHistoryItem::SetMenuVisible(MenuId id, bool show) {
  if (const auto button = MenuButton(id)) button->SetHidden(!show);
}

void CMeetingHistoryItem::SetCheckBoxVisible(bool show) {
  FindChild<IHVFrame>(L"HistoryItemCheckBoxBtn")->SetHidden(!show);
}

void CMeetingHistoryItem::SetCheckState(int state) {
  const auto box = FindChild<IHVCheckButton>(L"HistoryItemCheckBoxBtn");
  // Both kAll and kSome tick the box here. The day row differs: there only kAll counts as checked.
  if (box) box->SetChecked(static_cast<Selection>(state) != Selection::kClear);
}

// Exactly one of the two lines is visible afterwards; any type other than kLong gets the short
// one.
void CMeetingHistoryItem::SetLineType(int type) {
  const bool is_long = static_cast<LineType>(type) == LineType::kLong;
  FindChild<IHVFrame>(L"LongSplitLine")->SetHidden(!is_long);
  FindChild<IHVFrame>(L"ShortSplitLine")->SetHidden(is_long);
}

// Moves the text from 24 to 60, which leaves room for the check box. The box is switched apart
// from this by SetCheckBoxVisible, so both calls are needed when edit mode changes.
void CMeetingHistoryItem::SetEditLayout(bool editing) {
  SetLeftMargin(FindChild(L"CenterArea"), editing ? kMeetingTextIndentEditing : kMeetingTextIndent);
}

void CMeetingHistoryItem::SetMeetingType(std::wstring_view text, bool show) {
  const auto label = FindChild<IHVStatic>(L"MeetingType");
  const auto badge = FindChild<IHVFrame>(L"MeetingTypeFrame");
  // The text has to be set before it is measured below.
  if (label) label->SetText(text);
  if (badge) badge->SetHidden(!show);
  if (!label || !badge) return;
  const SIZE size = hv::helper::CalcLabelTextSize(label);
  // Only the width is padded: a text of 40 by 16 gives a badge of 52 by 16. A hidden badge is
  // sized too, so it fits when it is shown later.
  badge->SetSize({size.cx + kBadgePadding, size.cy});
}

HRESULT CMeetingHistoryItemSplit::Create(IHVElement* parent, IZRData* /*attributes*/) {
  if (FAILED(LoadSkin(L"platformxtml:HistoryWnd.xml|MeetingHistoryItemSplitFrame", parent))) {
    return E_FAIL;
  }
  BindClick(this, events_, L"HistoryCheckBoxBtn", ItemAction::kToggle);
  return S_OK;
}

void CMeetingHistoryItemSplit::SetDate(std::wstring_view text) {
  FindChild<IHVStatic>(L"Date")->SetText(text);
}

void CMeetingHistoryItemSplit::SetYear(std::wstring_view text) {
  FindChild<IHVStatic>(L"Year")->SetText(text);
}

void CMeetingHistoryItemSplit::SetCheckBoxVisible(bool show) {
  FindChild<IHVFrame>(L"HistoryCheckBoxBtn")->SetHidden(!show);
}

// The picture tells a day of which only some meetings are ticked from one of none.
void CMeetingHistoryItemSplit::SetSelectState(int state) {
  const auto box = FindChild<IHVCheckButton>(L"HistoryCheckBoxBtn");
  if (!box) return;
  const wchar_t* image = nullptr;
  // The picture is chosen before the box is touched, so an unknown state returns with both the
  // check and the pictures unchanged.
  switch (static_cast<Selection>(state)) {
    case Selection::kClear:
      image = kUnselectedImage;
      break;
    case Selection::kAll:
      image = kSelectedImage;
      break;
    case Selection::kSome:
      image = kSomeSelectedImage;
      break;
    default:
      return;
  }
  box->SetChecked(static_cast<Selection>(state) == Selection::kAll);
  // A button has one picture for each pointer state. All three get the same one, or the old
  // selection would show again under the pointer.
  for (const auto pointer :
       {hv::PointerState::kNormal, hv::PointerState::kHover, hv::PointerState::kPressed}) {
    box->SetStateImage(pointer, image);
  }
}

// The day's text moves by 20, from 24 to 44, and not by the 36 of a meeting row.
void CMeetingHistoryItemSplit::SetEditLayout(bool editing) {
  SetLeftMargin(FindChild(L"HeaderArea"), editing ? kDayIndentEditing : kDayIndent);
}

HRESULT CMeetingHistoryItemGuid::Create(IHVElement* parent, IZRData* /*attributes*/) {
  if (FAILED(LoadSkin(L"platformxtml:HistoryWnd.xml|MeetingHistoryItemGuidFrame", parent))) {
    return E_FAIL;
  }
  // Only the left text is bound; a click on the right one raises nothing.
  BindClick(this, events_, L"GuidItemLeftText", ItemAction::kGuide);
  return S_OK;
}

void CMeetingHistoryItemGuid::SetLeftText(std::wstring_view text) {
  FindChild<IHVStatic>(L"GuidItemLeftText")->SetText(text);
}

void CMeetingHistoryItemGuid::SetRightText(std::wstring_view text) {
  FindChild<IHVStatic>(L"GuidItemRightText")->SetText(text);
}
