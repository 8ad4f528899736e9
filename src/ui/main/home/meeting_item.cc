/*
 * Implements one meeting's row as a skin with three buttons, whose clicks, like the picks in its
 * menu, leave as one kind of row event carrying a RowAction. The setters write straight into named
 * children of the skin; apart from the buttons, the row itself remembers only which action the
 * common button stands for. Create must succeed before a setter is called, since it loads the skin
 * and finds the buttons.
 */
#include "ui/main/home/meeting_item.h"

#include "contract/theme.h"
#include "hv/owned.h"
#include "hv/theme.h"
#include "uikit/element/element_helpers.h"
#include "uikit/element/object_map.h"
#include "util/app_text.h"

REGISTER_CLASS(CMeetingItem, IMeetingItem::kClassId);

using home::RowAction;

namespace {

constexpr size_t kLongestSubject = 30;
// The least width of the body of a menu that lists a recurring meeting's commands.
constexpr int kWideMenuWidth = 150;

}  // namespace

HRESULT CMeetingItem::Create(IHVElement* parent, IZRData* /*attributes*/) {
  if (FAILED(LoadSkin(L"platformxtml:HomeView.xml|MeetingItemFrame", parent))) return E_FAIL;
  enter_button_ = FindChild<IHVButton>(L"enterBtn");
  common_button_ = FindChild<IHVButton>(L"commonBtn");
  more_button_ = FindChild<IHVButton>(L"moreBtn");

  using hv::event::kClick;
  events_.AddEventHandler(enter_button_, kClick, [this] { RaiseRowEvent(this, RowAction::kJoin); });
  // common_action_ is read when the click comes, so this one handler serves whichever action the
  // button was last given.
  events_.AddEventHandler(common_button_, kClick, [this] { RaiseRowEvent(this, common_action_); });
  events_.AddEventHandler(more_button_, kClick, [this] { RaiseRowEvent(this, RowAction::kMore); });
  return S_OK;
}

void CMeetingItem::SetSubject(std::wstring_view subject) {
  const std::wstring start = util::app::CutTextByWidth(subject, kLongestSubject);
  const auto label = FindChild<IHVStatic>(L"subject");
  label->SetToolTip(subject);
  // Equal lengths mean that nothing was cut, so a subject that fits gets no ellipsis.
  label->SetText(start.size() == subject.size() ? start : start + L"...");
}

void CMeetingItem::SetBeginTime(std::wstring_view text) {
  FindChild<IHVStatic>(L"beginTime")->SetText(text);
}

void CMeetingItem::SetEndTime(std::wstring_view text) {
  FindChild<IHVStatic>(L"endTime")->SetText(text);
}

void CMeetingItem::SetMeetingCode(std::wstring_view text) {
  FindChild<IHVStatic>(L"meetingCode")->SetText(text);
}

void CMeetingItem::SetTimeZone(std::wstring_view text) {
  const auto label = FindChild<IHVStatic>(L"meetingZone");
  label->SetText(text);
  // Rows are reused, so the label has to come back as well as go, depending on the text.
  label->SetHidden(text.empty());
}

void CMeetingItem::SetStateText(std::wstring_view text) {
  FindChild<IHVStatic>(L"meeting_state")->SetText(text);
}

void CMeetingItem::SetStateTextColor(hv::Color color) {
  FindChild<IHVStatic>(L"meeting_state")->SetTextColor(color);
}

// For other types the old text may stay, because the frame around it is hidden. A recurring
// meeting shows its tag only if `visible` is set too.
void CMeetingItem::SetMeetingType(std::wstring_view text, contract::home::MeetingType type,
                                  bool visible) {
  const bool tagged = type == contract::home::MeetingType::kRecurring;
  if (tagged) FindChild<IHVStatic>(L"meeting_type")->SetText(text);
  FindChild<IHVFrame>(L"meeting_type_frame")->SetHidden(!tagged || !visible);
}

hv::Ref<IHVButton> CMeetingItem::ButtonOf(RowAction action) const {
  switch (action) {
    case RowAction::kJoin:
      return enter_button_;
    case RowAction::kMore:
      return more_button_;
    case RowAction::kInvite:
    case RowAction::kEdit:
    case RowAction::kCancel:
    case RowAction::kRemove:
      return common_button_;
    default:
      return nullptr;
  }
}

void CMeetingItem::SetButtonText(RowAction action, std::wstring_view text) {
  ButtonOf(action)->SetText(text);
}

// The common button and kMore's exclude each other, and the one shown last wins: kInvite followed
// by kMore leaves only kMore's. Hiding one does not bring the other back.
void CMeetingItem::SetButtonVisible(RowAction action, bool visible) {
  const hv::Ref<IHVButton> button = ButtonOf(action);
  button->SetHidden(!visible);
  if (button.Get() == common_button_.Get()) {
    // Assigned on hiding too, so hiding kInvite makes the button stand for kInvite even if it
    // stood for kEdit.
    common_action_ = action;
    if (visible) more_button_->SetHidden(true);
  } else if (action == RowAction::kMore && visible) {
    common_button_->SetHidden(true);
  }
}

void CMeetingItem::ShowMoreMenu(std::span<const MeetingItemMenuEntry> entries) {
  // The list may let go of this row while the menu is open; this reference keeps the object alive
  // until the wait is over.
  const ATL::CComPtr<IHVFrame> self(this);
  const hv::OwnedMenu menu(
      CreateHVMenuByXtml(L"platformxtml:HomeView.xml|MeetingItemMoreMenu", this));
  if (!menu) return;
  for (const MeetingItemMenuEntry& entry : entries) AddMenuEntry(menu, entry);
  menu->PopupAt(more_button_, {}, hv::MenuPlacement::kBelowEnd);
  // `menu` owns the popup, so the method must not return while it is still up.
  menu->WaitUntilClosed();
}

void CMeetingItem::AddMenuEntry(IHVMenu* menu, const MeetingItemMenuEntry& entry) {
  const auto item =
      CreateHVMenuItemByXtml(L"platformxtml:HomeView.xml|MeetingItemMoreMenuItem", menu);
  item->SetName(std::to_wstring(static_cast<int>(entry.action_id)));
  item->SetText(entry.title);
  item->SetEnabled(entry.enabled);
  if (entry.destructive) item->SetTextColor(hv::theme::GetColor(contract::theme::kDanger));
  // The minimum applies to the whole menu, border included, so the insets are added to the body's
  // width: with 10 on either side, 150 becomes 170.
  if (entry.action_id == RowAction::kOccurrences) {
    const hv::Insets shadow = menu->GetBorderInsets();
    menu->SetMinSize({shadow.left + kWideMenuWidth + shadow.right, 0});
  }
  // The handler copies the action, because `entry` belongs to the caller.
  events_.AddEventHandler(item, hv::event::kMenuItemChosen,
                          [this, action = entry.action_id] { RaiseRowEvent(this, action); });
}
