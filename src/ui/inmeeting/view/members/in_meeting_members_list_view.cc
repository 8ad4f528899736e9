#include "ui/inmeeting/view/members/in_meeting_members_list_view.h"

#include <algorithm>
#include <utility>

#include "contract/member_actions.h"
#include "contract/member_row.h"
#include "hv/events.h"
#include "hv/theme.h"
#include "ui/inmeeting/view/members/invite_view_item.h"
#include "ui/inmeeting/view/members/member_card_placement.h"
#include "ui/inmeeting/view/members/member_list_order.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/app_text.h"
#include "util/log.h"

namespace {

namespace invitee = contract::invitee;
using namespace uikit::list_event;
using member_list_order::IsSameEntry;

// Past the avatar, as the row's name starts.
constexpr int kKeyboardMenuIndent = 48;
constexpr hv::Insets kListMargin = {0, 0, 2, 0};
constexpr int kListEvents[] = {kItemEntered, kItemLeft, kItemSelected, kItemDeselected,
                               kRightClick};

}  // namespace

InMeetingMembersListView::~InMeetingMembersListView() {
  if (root_frame()) ORVANE_LOG(Error) << "in_meeting_member_view_frame_ is not nullptr.";
}

hv::Ref<IHVFrame> InMeetingMembersListView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (root_frame()) return root_frame();
  if (!LoadSkin(L"platformxtml:InMeetingMemberView.xml|MemberListFrameDefault", host)) {
    return nullptr;
  }
  CreateListView();
  item_action_view_ =
      MakeChild<MemberListItemActionView>(contract::member_actions::kModelId, nullptr);
  const auto tips = MakeChild<MemberDetailTips>(nullptr, nullptr);
  tips->SetMouseHoverCallback([this](hv::MessageId message) { OnDetailTipsHover(message); });
  member_detail_tips_ = tips;
  return root_frame();
}

void InMeetingMembersListView::CreateListView() {
  member_list_view_ = CreateElement<COVListView>(root_frame()).Get();
  member_list_view_->SetName(L"memberListView");
  member_list_view_->SetMargin(kListMargin);
  member_list_view_->SetFillParent();
  member_list_view_->SetScrollBarStyle(L"vertscrollbar");
  member_list_view_->SetAdapter(adapter_);
  member_list_view_->HighlightItems();
  member_list_view_->ReachByKeyboard();
  member_list_view_->HighlightChoiceOnlyWithKeyboard();
}

void InMeetingMembersListView::OnActivate() {
  for (const int event : kListEvents) {
    On(member_list_view_, event, &InMeetingMembersListView::OnMemberListViewEvent);
  }
  // The card that the keyboard brought to a row goes when the keyboard moves on, to a control of
  // the row or out of the list; one that the pointer holds stays with the pointer.
  messages_.AddListener(member_list_view_, [this](hv::Message& message) {
    if (!keyboard_.Follow(message)) return;
    if (pointed_row_ == uikit::kNoItem) HideDetailTips();
    // Where the keyboard goes next is known once the focus has moved.
    keyboard_moved_.Post();
  });
  // The list counts its rows and their buttons as inside.
  On(member_list_view_, hv::event::kPointerEnter, [this] { pointer_inside_ = true; });
  On(member_list_view_, hv::event::kPointerLeave, &InMeetingMembersListView::OnPointerLeftList);
}

// The buttons that the keyboard brought to a row go when it leaves the rows, unless the pointer
// holds them or a menu or dialog of theirs is open.
void InMeetingMembersListView::OnKeyboardMoved() {
  if (keyboard_.IsThereByKey() || pointed_row_ != uikit::kNoItem) return;
  if (item_action_view_ && !item_action_view_->IsHoldingMember()) DetachActionStrip();
}

// The order held while the pointer rested on the list gives way to the one last handed over.
void InMeetingMembersListView::OnPointerLeftList() {
  pointer_inside_ = false;
  if (pending_list_.IsNull()) return;
  UpdateMemberList(std::exchange(pending_list_, {}));
}

void InMeetingMembersListView::OnDispose() {
  DetachActionStrip();
  item_action_view_.Reset();
  member_detail_tips_.Reset();
  item_views_.clear();
  keyboard_.Reset();
  member_list_ = {};
  pending_list_ = {};
}

void InMeetingMembersListView::UpdateMemberList(const Variant& members) {
  if (members.IsNull()) return;
  // Under the pointer nothing moves by itself: the rows keep their order until it leaves.
  if (pointer_inside_ && GetItemCount() > 0) {
    pending_list_ = members;
    Replace(member_list_order::HoldOrder(member_list_, members));
  } else {
    pending_list_ = {};
    Replace(members);
  }
  member_list_view_->OnDataSetChanged(/*reset=*/false);
  FollowChosenRow();
}

bool InMeetingMembersListView::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event,
                                           const Variant& /*argument*/, Variant* /*reply*/) {
  if (!event.Is(MemberListItemActionView::Event::kReleased)) return false;
  OnStripReleased();
  return true;
}

// The rows may have moved while the strip held its member: it serves the pointer's row again. With
// the pointer gone meanwhile, as when a dialog closes, it stays only for the keyboard.
void InMeetingMembersListView::OnStripReleased() {
  if (!item_action_view_ || item_action_view_->IsHoldingMember()) return;
  if (pointed_row_ == uikit::kNoItem || pointed_row_ >= GetItemCount()) {
    if (!keyboard_.IsThereByKey()) DetachActionStrip();
    return;
  }
  if (IHVFrame* const row = member_list_view_->GetVisibleItem(pointed_row_)) {
    OnRowEntered(pointed_row_, row, /*with_card=*/false);
  }
}

// A reload binds the rows anew and keeps the choice by its place. The pointer finds its row again
// by itself. The choice of a click or of the keyboard goes along with the member chosen, to the
// row where they are now. While the keyboard is on the rows, the strip on the chosen row goes on
// serving them; when they have gone, it is put back on the chosen place, for whoever it shows
// now. Without the keyboard, the choice moves in silence: the strip and the card are the pointer's.
void InMeetingMembersListView::FollowChosenRow() {
  const int chosen = member_list_view_->GetSelectedIndex();
  const bool chosen_shown = chosen >= 0 && chosen < GetItemCount();
  // While the strip holds its member, as their menu is open, the choice shows whom it concerns.
  if (item_action_view_ && item_action_view_->IsHoldingMember()) {
    if (chosen_shown) ChooseServedRow(chosen);
    return PutStripOnServedRow();
  }
  if (pointed_row_ != uikit::kNoItem || !chosen_shown) return;
  if (!keyboard_.IsThereByKey()) {
    const bool quiet = std::exchange(choosing_quietly_, true);
    ChooseServedRow(chosen);
    choosing_quietly_ = quiet;
    return;
  }
  if (ChooseServedRow(chosen)) return;
  if (IHVFrame* const row = member_list_view_->GetVisibleItem(chosen)) {
    OnRowEntered(chosen, row, /*with_card=*/false);
  }
}

bool InMeetingMembersListView::ChooseServedRow(int chosen) {
  const auto& entries = member_list_.AsArray();
  if (served_.IsNull() || IsSameEntry(entries[chosen], served_)) return false;
  const auto served = std::ranges::find_if(
      entries, [this](const Variant& entry) { return IsSameEntry(entry, served_); });
  if (served == entries.end()) return false;
  member_list_view_->SetSelectedIndex(static_cast<int>(served - entries.begin()));
  return true;
}

void InMeetingMembersListView::UpdateMemberList(const Variant& members, uint32_t max_count) {
  if (members.IsNull()) return;
  pending_list_ = {};
  Replace(members);
  if (member_list_.AsArray().size() > max_count) member_list_.MutableArray().resize(max_count);
  member_list_view_->OnDataSetChanged(/*reset=*/true);
}

void InMeetingMembersListView::Replace(const Variant& members) {
  CloseMenuOfGoneInvitee(members);
  CloseMenuOfGoneMember(members);
  member_list_ = members;
}

// Whoever left, their menu can do nothing more about them.
void InMeetingMembersListView::CloseMenuOfGoneMember(const Variant& members) {
  if (served_.IsNull() || !item_action_view_ || !item_action_view_->IsActionMenuOpen()) return;
  const bool present = std::ranges::any_of(
      members.AsArray(), [this](const Variant& entry) { return IsSameEntry(entry, served_); });
  if (!present) item_action_view_->CloseActionMenu();
}

void InMeetingMembersListView::CloseMenuOfGoneInvitee(const Variant& members) {
  if (hover_user_id_.empty()) return;
  const bool present = std::ranges::any_of(members.AsArray(), [this](const Variant& entry) {
    return entry.IsObject() && entry.GetStr(invitee::kUserId) == hover_user_id_;
  });
  if (!present && item_action_view_) item_action_view_->CloseActionMenu();
}

void InMeetingMembersListView::ScrollToTop(const Variant& flag) {
  if (flag.AsBool() && GetItemCount() > 0) member_list_view_->ScrollToItem(0);
}

void InMeetingMembersListView::HideDetailTips() {
  if (member_detail_tips_) member_detail_tips_->Hide(kQuickHideDelayMs);
}

int InMeetingMembersListView::GetItemCount() const {
  return static_cast<int>(member_list_.AsArray().size());
}

int InMeetingMembersListView::GetItemType(int index) const {
  return static_cast<int>(member_list_[index].IsObject() ? ItemType::kInvitee : ItemType::kMember);
}

ATL::CComPtr<IHVFrame> InMeetingMembersListView::GetItemFrame(const uikit::ItemRequest& request) {
  if (request.index >= GetItemCount()) return nullptr;
  const Variant& element = member_list_[request.index];
  return element.IsObject() ? GetInviteMemberItemFrame(request, element)
                            : GetMemberItemFrame(request, element);
}

ATL::CComPtr<IHVFrame> InMeetingMembersListView::GetMemberItemFrame(
    const uikit::ItemRequest& request, const Variant& element) {
  ATL::CComPtr<IHVFrame> row = request.recycled;
  if (!row) {
    const auto view =
        MakeChild<MeetingItemView>(contract::member_row::kModelId, request.parent, {}, element);
    row = view->root_frame().Get();
    if (!row) return nullptr;
    item_views_[row] = view;
  }
  if (MeetingItemView* const view = FindItemView(row); view && !request.measuring) {
    view->UpdateElement(element);
  }
  return row;
}

ATL::CComPtr<IHVFrame> InMeetingMembersListView::GetInviteMemberItemFrame(
    const uikit::ItemRequest& request, const Variant& entry) {
  const auto row = request.ReuseOrCreate<CZRInviteViewItem>();
  if (!row || request.measuring) return row;
  row->SetNickname(entry.GetWStr(invitee::kNickname));
  row->SetParticipationStatus(entry.GetInt32(invitee::kStatus));
  row->SetStatusText(entry.GetWStr(invitee::kStatusText),
                     util::app::ColorFromUtf8(entry.GetStr(invitee::kStatusTextColor), "#ffffff"));
  row->SetAvatar(entry);
  return row;
}

MeetingItemView* InMeetingMembersListView::FindItemView(IHVFrame* row) const {
  const auto found = item_views_.find(row);
  return found == item_views_.end() ? nullptr : found->second.get();
}

void InMeetingMembersListView::OnMemberListViewEvent(int event, IHVFrame* /*sender*/,
                                                     IZRData* data) {
  const int index = uikit::ItemIndexOf(data);
  // Leaving needs no entry: the row left may be one that a shorter list has just dropped, as when
  // a member leaves the meeting under the pointer.
  switch (event) {
    case kItemLeft:
      pointed_row_ = uikit::kNoItem;
      LeaveRow();
      // A reload leaves and enters the rows again, and the pointer leaves for the menu: the
      // invitee whose menu is open stays known meanwhile.
      if (!item_action_view_ || !item_action_view_->IsHoldingMember()) hover_user_id_.clear();
      if (member_detail_tips_) member_detail_tips_->Hide(kHideDelayMs);
      return;
    case kItemDeselected:
      return LeaveRow();
  }
  if (event == kItemEntered) pointed_row_ = index;
  if (index < 0 || index >= GetItemCount()) return;
  IHVFrame* const row = member_list_view_->GetVisibleItem(index);
  switch (event) {
    case kRightClick:
      return OnRightClick(index, row, data->GetBool(uikit::item_key::kByKeyboard));
    case kItemEntered:
      // Also when the rows moved under a still pointer: the buttons and the card go to the member
      // whose row came under it, so that a press acts on the member whose row it lands on.
      return OnRowEntered(index, row);
    case kItemSelected:
      if (choosing_quietly_) return;
      return OnRowEntered(index, row);
  }
}

// The menu acts on whom the strip serves, so the row's own person is chosen first, and a member
// whose record has not arrived gets no menu at all. From the keyboard, the menu opens under the
// row's name, where the eyes are.
void InMeetingMembersListView::OnRightClick(int index, IHVFrame* row, bool by_keyboard) {
  if (!row || !item_action_view_) return;
  if (const MeetingItemView* const view = FindItemView(row)) {
    const Variant record = view->GetUserInfo();
    if (record.IsNull()) {
      ORVANE_LOG(Error) << "an error occurred.";
      return;
    }
    Serve(member_list_[index], record);
  } else {
    Serve(member_list_[index], member_list_[index]);
  }
  if (!by_keyboard) return item_action_view_->ShowRightClickMenu();
  const RECT row_rect = row->GetScreenRect();
  item_action_view_->ShowRightClickMenu(
      POINT{row_rect.left + Util::HV::DPI::Scaled(kKeyboardMenuIndent), row_rect.bottom});
}

// While the strip holds its member (a button pressed, a menu or the rename dialog open), it stays
// with that member: rows that move under the pointer as people speak must not hand the press or
// the menu to whoever comes to lie there.
void InMeetingMembersListView::OnRowEntered(int index, IHVFrame* row, bool with_card) {
  if (!item_action_view_) return;
  const bool holding = item_action_view_->IsHoldingMember();
  if (!row) return holding ? PutStripOnServedRow() : DetachActionStrip();
  // Copies: the models answer inside these calls.
  const Variant element = member_list_[index];
  if (MeetingItemView* const view = FindItemView(row)) {
    view->UpdateElement(element);
    const Variant record = view->GetUserInfo();
    if (record.IsNull()) {
      ORVANE_LOG(Error) << "an error occurred.";
    } else {
      if (!holding) Serve(element, record);
      if (with_card) SetDetailTips(true, row, record);
    }
  } else if (!holding) {
    Serve(element, element);
  }
  if (holding) return PutStripOnServedRow();
  MoveActionStrip(row);
  hover_user_id_ = element.GetStr(invitee::kUserId);
}

// The strip leaves the row, unless it holds its member: then it stays where that member is.
void InMeetingMembersListView::LeaveRow() {
  if (item_action_view_ && item_action_view_->IsHoldingMember()) return PutStripOnServedRow();
  DetachActionStrip();
}

void InMeetingMembersListView::Serve(const Variant& element, const Variant& member) {
  served_ = element;
  item_action_view_->SelectMember(member);
}

void InMeetingMembersListView::PutStripOnServedRow() {
  const auto& entries = member_list_.AsArray();
  const auto served = std::ranges::find_if(
      entries, [this](const Variant& entry) { return IsSameEntry(entry, served_); });
  IHVFrame* const row =
      served_.IsNull() || served == entries.end()
          ? nullptr
          : member_list_view_->GetVisibleItem(static_cast<int>(served - entries.begin()));
  row ? MoveActionStrip(row) : DetachActionStrip();
}

// A strip that is where it should be stays there: taking it off would end a press on its buttons.
void InMeetingMembersListView::MoveActionStrip(IHVFrame* row) {
  const hv::Ref<IHVFrame> panel = FindChildFrame(row, L"actionPanel");
  const hv::Ref<IHVFrame> strip = item_action_view_->root_frame();
  if (panel && strip && uikit::IsSameElement(strip->GetParent(), panel)) return;
  DetachActionStrip();
  if (!panel || !strip) return;
  panel->AddFrame(strip, nullptr);
  panel->UpdateLayout();
}

void InMeetingMembersListView::DetachActionStrip() {
  const hv::Ref<IHVFrame> strip = item_action_view_ ? item_action_view_->root_frame() : nullptr;
  const hv::Ref<IHVFrame> parent = strip ? strip->GetParent() : nullptr;
  if (!parent) return;
  parent->DelFrame(strip);
  parent->UpdateLayout();
}

void InMeetingMembersListView::SetDetailTips(bool show, IHVFrame* row, const Variant& info) {
  if (!member_detail_tips_) {
    ORVANE_LOG(Error) << "member_detail_tips_ is null!!!";
    return;
  }
  if (!show) return member_detail_tips_->Hide(kHideDelayMs);
  if (!row || info.IsNull()) {
    ORVANE_LOG(Error) << (row ? "user_info is null!!!" : "member_item is null!!!");
    return;
  }
  if (!member_list_view_->IsVisible()) {
    ORVANE_LOG(Trace) << "list is not at the front";
    return;
  }
  ShowCardBesideRow(*member_detail_tips_.get(), row, info);
}

void InMeetingMembersListView::OnDetailTipsHover(hv::MessageId message) {
  if (!member_detail_tips_) return;
  if (message == hv::MessageId::kPointerEnter) member_detail_tips_->MoveToTips();
  if (message == hv::MessageId::kPointerLeave) member_detail_tips_->Hide(kHideDelayMs);
}

bool InMeetingMembersListView::FocusRows() {
  if (!member_list_view_ || !member_list_view_->IsVisible()) return false;
  member_list_view_->FocusItems();
  return true;
}
