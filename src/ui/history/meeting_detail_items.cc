/*
 * Builds the rows of the meeting detail window: a key with a value, rows with one or two buttons,
 * a sub-list row with an icon tip, and a separator. Create loads the skin and binds the clicks,
 * and setters then fill the parts by name. Clicks leave a row as one common event that carries an
 * action and, for the row with two buttons, an index path to the button and its menu entry. That
 * path is positional, so the listener must keep its actions in the order in which it supplied
 * them.
 */
#include "ui/history/meeting_detail_items.h"

#include "hv/button.h"
#include "hv/events.h"
#include "hv/text.h"
#include "uikit/element/element_helpers.h"
#include "uikit/helper/hv_helper_func.h"
#include "uikit/tips/tips_bubble.h"
#include "util/app_text.h"

using meeting_detail::ButtonLook;
using meeting_detail::ItemAction;
using meeting_detail::MenuEntry;

namespace {

constexpr wchar_t kMenuSkin[] = L"platformxtml:MeetingDetailWnd.xml|DetailMoreMenu";
constexpr wchar_t kMenuItemSkin[] = L"platformxtml:MeetingDetailWnd.xml|DetailMoreMenuItem";

// The index is a path: {0} is the first button, {1} the second, and {1, 2} the third entry of the
// second button's menu. With an empty path the index key is left out altogether.
void RaiseItemEvent(IHVElement* row, ItemAction action, std::initializer_list<int> index = {}) {
  const auto data = Util::Data::CreateZRData();
  data->SetInt(meeting_detail::kActionKey, static_cast<int>(action));
  if (index.size() > 0) {
    const auto array = Util::Data::CreateZRArray();
    for (const int i : index) array->Append(basalt::Value::Int(i));
    data->SetArray(meeting_detail::kActionIndexKey, array);
  }
  hv::FireEvent(row, meeting_detail::kItemEvent, data);
}

// Sets only text and color; enabling, cursor and visibility differ from row to row and stay with
// the callers. Without a color the button keeps the one it has.
void ApplyLook(IHVButton* button, const ButtonLook& look) {
  if (!button) return;
  button->SetText(look.text);
  if (look.color) hv::helper::SetButtonTextColor(button, *look.color);
}

}  // namespace

namespace meeting_detail {

std::optional<hv::Color> ColorOf(std::string_view text) {
  // No color is not the same as a default one: nullopt lets ApplyLook leave the button's color
  // alone.
  if (text.empty()) return std::nullopt;
  return util::app::ColorFromUtf8(text, "#ffffff");
}

std::wstring ShortenedSubName(std::wstring_view name) {
  std::wstring cut = util::app::CutTextByWidth(name, kSubNameWidth);
  // The cut text is shorter only if something was removed, so a name that fits gets no dots. The
  // dots come on top of kSubNameWidth.
  if (cut.size() < name.size()) cut += L"...";
  return cut;
}

}  // namespace meeting_detail

HRESULT CMeetingDetailNormalItem::Create(IHVElement* parent, IZRData* /*attributes*/) {
  if (FAILED(LoadSkin(L"platformxtml:MeetingDetailWnd.xml|DetailItemNormalFrame", parent))) {
    return E_FAIL;
  }
  events_.AddEventHandlerByName(this, L"DetailItemValue", hv::event::kClick,
                                [this] { RaiseItemEvent(this, ItemAction::kOpen); });
  return S_OK;
}

void CMeetingDetailNormalItem::SetKey(std::wstring_view text) {
  FindChild<IHVStatic>(L"DetailItemKey")->SetText(text);
}

void CMeetingDetailNormalItem::SetKeyAlign(std::wstring_view alignment) {
  FindChild<IHVStatic>(L"DetailItemKey")->SetTextAlign(alignment);
}

void CMeetingDetailNormalItem::SetKeyPadding(const hv::Insets& padding) {
  FindChild<IHVStatic>(L"DetailItemKey")->SetPadding(padding);
}

// Only the plain value is a button: a green one is a state, not something to open.
void CMeetingDetailNormalItem::SetValue(std::wstring_view text, bool green) {
  // Of the three value parts exactly one stays visible. The plain one is hidden here because an
  // earlier SetPlainValue may have shown it.
  FindChild<IHVFrame>(L"DetailItemPlainValue")->SetHidden(true);
  FindChild<IHVFrame>(L"DetailItemValuePanel")->SetHidden(!green);
  FindChild<IHVFrame>(L"DetailItemValue")->SetHidden(green);
  FindChild<IHVStatic>(green ? L"DetailItemGreenValue" : L"DetailItemValue")->SetText(text);
}

// The counterpart of SetValue: it hides both parts that SetValue can show, so the two may be
// called in any order and the last one wins.
void CMeetingDetailNormalItem::SetPlainValue(std::wstring_view text) {
  FindChild<IHVFrame>(L"DetailItemValuePanel")->SetHidden(true);
  FindChild<IHVFrame>(L"DetailItemValue")->SetHidden(true);
  const auto plain = FindChild<IHVStatic>(L"DetailItemPlainValue");
  plain->SetHidden(false);
  plain->SetText(text);
}

HRESULT CMeetingDetailMoreItem::Create(IHVElement* parent, IZRData* /*attributes*/) {
  if (FAILED(LoadSkin(L"platformxtml:MeetingDetailWnd.xml|DetailItemMoreFrame", parent))) {
    return E_FAIL;
  }
  events_.AddEventHandlerByName(this, L"DetailItemMoreBtn", hv::event::kClick,
                                [this] { RaiseItemEvent(this, ItemAction::kOpen); });
  return S_OK;
}

void CMeetingDetailMoreItem::SetTitle(std::wstring_view text) {
  FindChild<IHVStatic>(L"DetailItemMoreName")->SetText(text);
}

void CMeetingDetailMoreItem::SetValue(std::wstring_view text) {
  FindChild<IHVStatic>(L"DetailItemMoreValue")->SetText(text);
}

void CMeetingDetailMoreItem::SetButton(const ButtonLook& look) {
  const auto button = FindChild<IHVButton>(L"DetailItemMoreBtn");
  ApplyLook(button, look);
  if (look.enabled) button->SetCursor(L"hand");
}

HRESULT CMeetingDetailMuchMoreItem::Create(IHVElement* parent, IZRData* /*attributes*/) {
  if (FAILED(LoadSkin(L"platformxtml:MeetingDetailWnd.xml|DetailItemMuchMoreFrame", parent))) {
    return E_FAIL;
  }
  // The two buttons share one action and differ only in the index: 0 here, 1 for the second, which
  // may open a menu instead.
  events_.AddEventHandlerByName(this, L"DetailItemMuchMoreBtn", hv::event::kClick,
                                [this] { RaiseItemEvent(this, ItemAction::kAction, {0}); });
  events_.AddEventHandlerByName(this, L"DetailItemMuchMoreBtn2", hv::event::kClick,
                                [this] { OnSecondButtonClick(); });
  return S_OK;
}

// The whole name is in its tool tip, since a long one ends in an ellipsis.
void CMeetingDetailMuchMoreItem::SetTitle(std::wstring_view text) {
  const auto label = FindChild<IHVStatic>(L"DetailItemMoreName");
  label->SetText(text);
  label->SetToolTip(text);
}

void CMeetingDetailMuchMoreItem::SetValue(std::wstring_view text) {
  FindChild<IHVStatic>(L"DetailItemMoreValue")->SetText(text);
}

void CMeetingDetailMuchMoreItem::SetFirstButton(const ButtonLook& look) {
  const auto button = FindChild<IHVButton>(L"DetailItemMuchMoreBtn");
  ApplyLook(button, look);
  button->SetEnabled(look.enabled);
}

void CMeetingDetailMuchMoreItem::SetSecondButton(const ButtonLook& look) {
  const auto button = FindChild<IHVButton>(L"DetailItemMuchMoreBtn2");
  ApplyLook(button, look);
  button->SetEnabled(look.enabled);
}

// nullopt and an empty list differ: with nullopt the second button raises its action directly,
// while an empty list still takes the menu path in OnSecondButtonClick.
void CMeetingDetailMuchMoreItem::SetMoreActions(std::optional<std::vector<MenuEntry>> entries) {
  more_actions_ = std::move(entries);
}

void CMeetingDetailMuchMoreItem::OnSecondButtonClick() {
  if (more_actions_) return ShowMoreMenu();
  RaiseItemEvent(this, ItemAction::kAction, {1});
}

// An entry's name is its index, which the choice sends back.
void CMeetingDetailMuchMoreItem::ShowMoreMenu() {
  // Hides a menu from an earlier click before its reference is replaced, so that two are not open
  // at once. more_actions_ must hold a list here, as it is dereferenced below; OnSecondButtonClick
  // checks that.
  if (menu_) menu_->Show(SW_HIDE);
  menu_ = CreateByXtml<IHVMenu>(kMenuSkin, GetInnerFrame());
  if (!menu_) return;
  for (size_t i = 0; i < more_actions_->size(); ++i) {
    const MenuEntry& entry = (*more_actions_)[i];
    const auto item = CreateByXtml<IHVMenuItem>(kMenuItemSkin, menu_);
    // A skipped entry does not shift the others, because name and index come from the list and not
    // from the place in the menu.
    if (!item) continue;
    item->SetText(entry.text);
    item->SetName(std::to_wstring(i));
    if (entry.color) item->SetTextColor(*entry.color);
    menu_->AppendItem(item);
    // The index is copied into the handler as j, since i is gone by the time an entry is chosen.
    events_.AddEventHandler(item, hv::event::kMenuItemChosen, [this, j = static_cast<int>(i)] {
      RaiseItemEvent(this, ItemAction::kAction, {1, j});
    });
  }
  const auto button = FindChild<IHVFrame>(L"DetailItemMuchMoreBtn2");
  menu_->PopupAt(button, {}, hv::MenuPlacement::kBelow);
}

CMeetingDetailSubItem::CMeetingDetailSubItem() = default;
CMeetingDetailSubItem::~CMeetingDetailSubItem() = default;

HRESULT CMeetingDetailSubItem::Create(IHVElement* parent, IZRData* /*attributes*/) {
  if (FAILED(LoadSkin(L"platformxtml:MeetingDetailWnd.xml|SubListItem", parent))) return E_FAIL;
  // Kept as a member because the pointer handlers, SetShowIcon and the tip's placing all use it.
  icon_ = FindChild<IHVFrame>(L"TranscodeIcon");
  events_.AddEventHandler(icon_, hv::event::kPointerEnter, [this] { OnIconPointer(true); });
  events_.AddEventHandler(icon_, hv::event::kPointerLeave, [this] { OnIconPointer(false); });
  return S_OK;
}

void CMeetingDetailSubItem::FinalDestroy() {
  // The order matters: first no pointer event can open a new tip, then the tip goes, and the base
  // is destroyed last. The exchange empties bubble_ before Dispose, so nothing called from there
  // finds a bubble that is going away.
  events_.Clear();
  if (const auto bubble = std::exchange(bubble_, nullptr)) bubble->Dispose();
  THVCustomControl<IMeetingDetailSubItem>::FinalDestroy();
}

void CMeetingDetailSubItem::SetTitle(std::wstring_view text) {
  FindChild<IHVStatic>(L"SubListItemName")->SetText(meeting_detail::ShortenedSubName(text));
}

void CMeetingDetailSubItem::SetShowIcon(bool show) {
  icon_shown_ = show;
  icon_->SetHidden(!show);
  // The pointer may be resting on the icon as it is hidden, so the tip is not left to a leave
  // event.
  if (!show) HideIconTip();
}

// Used when a tip is next built; the text is copied, so the caller's view need not last.
void CMeetingDetailSubItem::SetIconTip(std::wstring_view text) { tip_ = text; }

void CMeetingDetailSubItem::SetValue(std::wstring_view text) {
  FindChild<IHVStatic>(L"SubListItemValue")->SetText(text);
}

void CMeetingDetailSubItem::SetOperation(int index, const ButtonLook& look) {
  // An index beyond the fixed set of buttons is ignored.
  if (index < 0 || index >= static_cast<int>(std::size(kOperationButtons))) return;
  const auto button = FindChild<IHVButton>(kOperationButtons[index]);
  ApplyLook(button, look);
  button->SetEnabled(look.enabled);
  // An empty text is how a caller removes an operation from the row.
  button->SetHidden(look.text.empty());
  if (look.enabled) button->SetCursor(L"hand");
}

// Once for each visit of the pointer, and only over an icon that is shown.
void CMeetingDetailSubItem::OnIconPointer(bool inside) {
  if (!inside || !icon_shown_) {
    tip_shown_ = false;
    return HideIconTip();
  }
  if (tip_shown_) return;
  // Set even if ShowIconTip then shows nothing, for instance because the text is empty. A text
  // that arrives during the visit therefore waits for the next one.
  tip_shown_ = true;
  ShowIconTip();
}

// Above the icon where there is room, its arrow pointing down at the icon's middle.
void CMeetingDetailSubItem::ShowIconTip() {
  if (tip_.empty() || !TipsBubble::CanShowAt(icon_)) return;
  const auto bubble = MakeView<TipsBubble>(nullptr);
  // The new bubble takes the member's place before the old one is disposed, so a row has at most
  // one.
  if (const auto previous = std::exchange(bubble_, bubble)) previous->Dispose();
  bubble_ = TipsBubble::BuildBeside(bubble, {.host = GetInnerFrame(), .text = tip_}, icon_);
  // It leaves the activation with the detail window: handed to the tip and back as it hides, the
  // activation can be lost to no window on the way.
  bubble_->SetActivateOnShow(false);
  bubble_->ShowAt(icon_);
}

void CMeetingDetailSubItem::HideIconTip() {
  // Only hidden, not released: the bubble stays until the next tip replaces it or FinalDestroy
  // disposes it.
  if (bubble_) bubble_->Hide();
}

// A plain line: it binds no events and passes on the result of the skin's loading.
HRESULT CMeetingDetailSplitItem::Create(IHVElement* parent, IZRData* /*attributes*/) {
  return LoadSkin(L"platformxtml:MeetingDetailWnd.xml|LineSplitFrame", parent);
}
