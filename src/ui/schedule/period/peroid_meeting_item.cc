/*
 * Implements the two kinds of row in the list of dates: a date with its texts and more button, and
 * a header with a left and a right text. A date row decides nothing itself: a click on its more
 * button and a choice in its menu both go through RaiseItemEvent as an action id, which the owner
 * of the list interprets. The owner answers a more-button click by calling ShowMoreMenu with the
 * entries to offer.
 */
#include "ui/schedule/period/peroid_meeting_item.h"

#include <string>

#include "basalt/strings.h"
#include "contract/theme.h"
#include "hv/menu.h"
#include "hv/owned.h"
#include "hv/theme.h"
#include "uikit/element/element_helpers.h"
#include "uikit/element/object_map.h"
#include "util/log.h"

REGISTER_CLASS(CPeroidMeetingItem, IPeroidMeetingItem::kClassId);
REGISTER_CLASS(CPeroidMeetingItemSplit, IPeroidMeetingItemSplit::kClassId);

namespace {

constexpr wchar_t kItemSkin[] = L"platformxtml:PeroidMeetingInfoWnd.xml|PeroidMeetingItemFrame";
constexpr wchar_t kSplitSkin[] =
    L"platformxtml:PeroidMeetingInfoWnd.xml|PeroidMeetingItemSplitFrame";
constexpr wchar_t kMenuSkin[] = L"platformxtml:PeroidMeetingInfoWnd.xml|PeroidMeetingItemMoreMenu";
constexpr wchar_t kMenuItemSkin[] =
    L"platformxtml:PeroidMeetingInfoWnd.xml|PeroidMeetingItemMoreMenuItem";

void RaiseItemEvent(IHVElement* row, int action_id) {
  const auto data = Util::Data::CreateZRData();
  data->SetInt(period_meeting::kItemActionKey, action_id);
  hv::FireEvent(row, period_meeting::kItemEvent, data);
}

}  // namespace

HRESULT CPeroidMeetingItem::Create(IHVElement* parent, IZRData* /*attributes*/) {
  if (FAILED(LoadSkin(kItemSkin, parent))) return E_FAIL;
  state_ = FindChild<IHVStatic>(L"state");
  // Read before anyone can change it, so that ResetStateTextColor can give a recycled row the
  // skin's own colour again.
  if (state_) skin_state_color_ = state_->GetTextColor();
  more_button_ = FindChild<IHVButton>(L"moreBtn");
  events_.AddEventHandler(more_button_, hv::event::kClick, &CPeroidMeetingItem::OnMoreButtonClick);
  return S_OK;
}

// The label is looked up by name on each call. If the skin lacks it, missing is logged and the
// rest of the row is still filled.
void CPeroidMeetingItem::SetText(std::wstring_view name, std::wstring_view text,
                                 std::string_view missing) {
  const auto label = FindChild<IHVStatic>(name);
  if (!label) {
    ORVANE_LOG(Error) << missing;
    return;
  }
  label->SetText(text);
}

void CPeroidMeetingItem::SetDate(std::wstring_view text) {
  SetText(L"date", text, "date elem is null");
}

void CPeroidMeetingItem::SetWeekDay(std::wstring_view text) {
  SetText(L"weekday", text, "weekday elem is null");
}

void CPeroidMeetingItem::SetTime(std::wstring_view text) {
  SetText(L"time", text, "time elem is null");
}

void CPeroidMeetingItem::SetState(std::wstring_view text) {
  SetText(L"state", text, "state elem is null");
}

bool CPeroidMeetingItem::SetStateTextColor(hv::Color color) {
  if (!state_) {
    ORVANE_LOG(Error) << "state elem is null";
    return false;
  }
  state_->SetTextColor(color);
  return true;
}

void CPeroidMeetingItem::ResetStateTextColor() {
  if (state_) state_->SetTextColor(skin_state_color_);
}

void CPeroidMeetingItem::ShowMoreButton(bool show) { more_button_->SetHidden(!show); }

// Beside the more button, to its left, so that the menu stays over the window.
void CPeroidMeetingItem::ShowMoreMenu(std::span<const PeroidMeetingItemMenuEntry> entries) {
  // The row may be released by its list while the menu is open, so it holds itself until this
  // method is done with its members.
  const ATL::CComPtr<IHVFrame> self(this);
  const hv::OwnedMenu menu(CreateHVMenuByXtml(kMenuSkin, this));
  if (!menu) return;
  for (const PeroidMeetingItemMenuEntry& entry : entries) AddMenuEntry(menu, entry);
  RECT anchor = more_button_->GetScreenRect();
  // Moves the anchor left by the menu's width less the button's. With a button from 500 to 530 and
  // a menu 180 wide, the shift is 150 and the anchor runs from 350 to 380; a menu starting at 350
  // ends at 530, level with the button's right edge. The entries are added first, so the width is
  // that of the filled menu.
  const int width = menu->GetWidth() - (anchor.right - anchor.left);
  anchor.left -= width;
  anchor.right -= width;
  menu->PopupAt(more_button_, anchor, hv::MenuPlacement::kBelow);
  // The menu belongs to a local owner, so returning earlier would end it while the user is still
  // choosing.
  menu->WaitUntilClosed();
}

// The item's name is the decimal action id, which its choice reports.
void CPeroidMeetingItem::AddMenuEntry(IHVMenu* menu, const PeroidMeetingItemMenuEntry& entry) {
  const auto item = CreateHVMenuItemByXtml(kMenuItemSkin, menu);
  if (!item) return;
  item->SetText(entry.title);
  item->SetName(std::to_wstring(entry.action_id));
  if (entry.destructive) item->SetTextColor(hv::theme::GetColor(contract::theme::kDanger));
  // The handler takes a bare pointer to the item, so it does not itself keep the item alive.
  events_.AddEventHandler(item, hv::event::kMenuItemChosen,
                          [this, item = item.Get()] { OnMoreMenuItemSelected(item); });
}

void CPeroidMeetingItem::OnMoreButtonClick() { RaiseItemEvent(this, period_meeting::kMoreButton); }

void CPeroidMeetingItem::OnMoreMenuItemSelected(IHVMenuItem* item) {
  const auto id = basalt::ParseInteger(item->GetName());
  // A name that is not a number becomes 0, which stands for no command.
  RaiseItemEvent(this, static_cast<int>(id.value_or(0)));
}

HRESULT CPeroidMeetingItemSplit::Create(IHVElement* parent, IZRData* /*attributes*/) {
  if (FAILED(LoadSkin(kSplitSkin, parent))) return E_FAIL;
  left_ = FindChild<IHVStatic>(L"LValue");
  right_ = FindChild<IHVStatic>(L"RValue");
  return S_OK;
}

void CPeroidMeetingItemSplit::SetLValue(std::wstring_view text) { left_->SetText(text); }

void CPeroidMeetingItemSplit::SetRValue(std::wstring_view text) { right_->SetText(text); }
