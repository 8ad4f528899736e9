/*
 * Shows whatever array members_ holds as rows: the list asks GetItemCount and GetItemFrame through
 * the adapter, MakeRow builds a row when there is no frame to recycle, and rows_ finds the view
 * that belongs to a frame. Entering, choosing or clicking a row first sends kHover with its
 * member, because the later kOperate and kOpenMore name no member. The detail card and the more
 * menu follow the same row through card_row_ and last_hovered_row_. New arrays replace members_
 * before the list is told, and the card is brought into step last.
 */
#include "ui/inmeeting/view/members/waiting_members_list_view.h"

#include <algorithm>
#include <utility>

#include "hv/drawing.h"
#include "hv/theme.h"
#include "ui/inmeeting/view/members/member_card_placement.h"
#include "ui/inmeeting/view/members/members_layout.h"
#include "uikit/control/item_events.h"
#include "util/log.h"

namespace {

using namespace contract::waiting_members;

constexpr hv::Insets kListMargin = {0, 0, 2, 0};
constexpr SIZE kMoreMenuItemSize = {144, 34};
// The card waits so long before it hides, so that the pointer can move onto it.
constexpr int kHideDelayMs = 500;
// For a card that need not wait for the pointer: its row is gone, or the more menu is about to
// open.
constexpr int kQuickHideDelayMs = 100;
// MakeRow looks the same three names up to bind the clicks, so a renamed button must change in
// both places.
constexpr const wchar_t* kRowButtons[] = {L"removeActionBtn", L"allowActionBtn", L"moreItemBtn"};

// Tab stops at the buttons of the chosen row only, as in a list of the system.
void SetRowReachable(IHVFrame* row, bool reachable) {
  for (const wchar_t* name : kRowButtons) SetTabStop(FindChildFrame(row, name), reachable);
}

}  // namespace

WaitingMembersListView::WaitingMembersListView(IWaitingMemberActionDelegate* delegate)
    : delegate_(delegate) {}

// Releases nothing itself; it only logs when the view goes while its frame is still there.
WaitingMembersListView::~WaitingMembersListView() {
  if (root_frame()) ORVANE_LOG(Error) << "waiting_member_list_frame_ is not nullptr.";
}

void WaitingMembersListView::UpdateUserList(const Variant& members) {
  if (members.IsNull()) return;
  ORVANE_LOG(Trace) << members;
  members_ = members;
  // The list calls back for the count and the frames, so members_ must hold the new array by now.
  // Without a list the array is just kept, and OnActivate has the rows built from it.
  if (list_) list_->OnDataSetChanged(/*reset=*/false);
  FollowCardRow();
}

void WaitingMembersListView::UpdateSearchUserList(const Variant& members, unsigned max_count) {
  if (members.IsNull()) return;
  ORVANE_LOG(Trace) << members;
  const std::span<const Variant> all = members.AsArray();
  members_ = Variant::Array();
  // span::first must not be asked for more than there is, hence the minimum: 3 members with a
  // `max_count` of 50 give 3 rows, 80 members give 50.
  for (const Variant& member : all.first(std::min<size_t>(all.size(), max_count))) {
    members_.Append(member);
  }
  if (list_) list_->OnDataSetChanged(/*reset=*/true);
  FollowCardRow();
}

// The card belongs to its row, as the buttons do: when the row shows another member after the list
// changed, as when the member it named was let in or removed, the card names that one, and it goes
// with a row that is no longer laid out. It is the pointer's, or the keyboard's: once both have
// left the rows, a change does not bring it back while it hides.
void WaitingMembersListView::FollowCardRow() {
  if (!list_ || !member_detail_tips_ || !member_detail_tips_->is_due()) return;
  if (!pointer_on_row_ && !keyboard_.IsThereByKey()) return HideDetailTips();
  // The array may have shrunk since the card was shown: with card_row_ at 5 and 3 entries left
  // there is no row to ask for, the lookup below finds nothing, and the card hides.
  const hv::Ref<IHVFrame> row =
      card_row_ < GetItemCount() ? list_->GetVisibleItem(card_row_) : nullptr;
  const auto found = row ? rows_.find(row.Get()) : rows_.end();
  if (found == rows_.end()) return HideDetailTips();
  SetDetailTips(row, found->second->user_info());
}

void WaitingMembersListView::ReportListedMembers(const Variant& members) {
  if (members.IsNull() || !delegate_) return;
  for (const Variant& listed : members_.AsArray()) {
    const std::string user_id = listed.GetStr(kUserId);
    // Entries without an id are nobody in particular.
    if (user_id.empty()) continue;
    for (const Variant& named : members.AsArray()) {
      if (named.GetStr(kUserId) != user_id) continue;
      // Called once for each match, with an object that holds the id alone and none of the entry's
      // other values.
      delegate_->OnWaitingMemberAction(Variant::Object({{kUserId, user_id}}));
    }
  }
}

void WaitingMembersListView::ScrollToTop(const Variant& flag) {
  if (!flag.AsBool() || GetItemCount() == 0 || !list_) return;
  list_->ScrollToItem(0);
}

void WaitingMembersListView::HideDetailTips() {
  if (member_detail_tips_) member_detail_tips_->Hide(kQuickHideDelayMs);
}

// Only the wording of the more menu comes from the model. The entries themselves are handed in
// through UpdateUserList and UpdateSearchUserList.
void WaitingMembersListView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kMenuGroups, &WaitingMembersListView::OnInitUIData);
}

hv::Ref<IHVFrame> WaitingMembersListView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  // A second call hands back the frame already built, so that the list and the card are not
  // created twice.
  if (root_frame()) return root_frame();
  if (!LoadSkin(L"platformxtml:InMeetingMemberView.xml|MemberListFrameDefault_Waiting", host)) {
    return nullptr;
  }
  list_ = CreateElement<COVListView>(root_frame()).Get();
  if (!list_) return root_frame();
  list_->SetName(L"waitingMemberListView");
  list_->SetMargin(kListMargin);
  list_->SetFillWidth(true);
  list_->SetFillHeight(true);
  list_->SetHidden(false);
  list_->SetScrollBarStyle(L"vertscrollbar");
  list_->SetAdapter(adapter_);
  list_->HighlightItems();
  list_->ReachByKeyboard();
  list_->HighlightChoiceOnlyWithKeyboard();

  const auto tips = MakeChild<MemberDetailTips>(nullptr, nullptr);
  // The card reports its own hover, as a pointer that moves from the row onto the card has left
  // the row and so started the hiding.
  tips->SetMouseHoverCallback([this](hv::MessageId message) { OnDetailTipsHover(message); });
  member_detail_tips_ = tips;
  return root_frame();
}

void WaitingMembersListView::OnActivate() {
  using namespace uikit::list_event;
  On(list_, kItemEntered, [this](IZRData* data) {
    // Set here and cleared in kItemLeft, and by no keyboard event, so that FollowCardRow can tell
    // whether the pointer still holds the card.
    pointer_on_row_ = true;
    OnRowEntered(data);
  });
  // Choosing a row does for the keyboard what entering does for the pointer: the model hears of
  // the member and the card appears. pointer_on_row_ stays as it was, since the pointer may be
  // elsewhere.
  On(list_, kItemSelected, [this](IZRData* data) {
    OnRowChosen(data, /*chosen=*/true);
    OnRowEntered(data);
  });
  On(list_, kItemDeselected, [this](IZRData* data) { OnRowChosen(data, /*chosen=*/false); });
  // A right click, the context-menu key or Shift+F10 opens the row's More menu, as on a member's.
  On(list_, uikit::item_event::kRightClick, [this](IZRData* data) {
    IHVFrame* const row = list_->GetVisibleItem(uikit::ItemIndexOf(data));
    if (!row || IsMoreMenuOpen()) return;
    // Must precede the call below, which opens the menu at last_hovered_row_ and would otherwise
    // use the row entered before.
    FollowClickedRow(row);
    OnMoreActionBtnClicked();
  });
  On(list_, kItemLeft, [this] {
    pointer_on_row_ = false;
    if (member_detail_tips_) member_detail_tips_->Hide(kHideDelayMs);
  });
  // Lets FollowCardRow ask whether the keyboard is what keeps the card on a row.
  messages_.AddListener(list_, [this](hv::Message& message) { keyboard_.Follow(message); });
  list_->OnDataSetChanged(/*reset=*/false);
  // The panel shares the dock with the chat, which leaves the list whatever height is over.
  const auto fit = [this] { FitToWholeRows(); };
  messages_.AddMessageHandler(root_frame(), hv::MessageId::kSizeChanged, fit);
  messages_.AddMessageHandler(list_->GetContentView(), hv::MessageId::kSizeChanged, fit);
  FitToWholeRows();
}

// A row cut at the foot of the list looks like a fault rather than a list that scrolls.
void WaitingMembersListView::FitToWholeRows() {
  if (!list_ || !root_frame()) return;
  const int rows = GetItemCount();
  // Takes the rows to be equally high: a content of 340 with 10 rows gives 34. An empty list gives
  // 0 instead of dividing by zero.
  const int row_height = rows > 0 ? list_->GetContentRect().bottom / rows : 0;
  const int available = root_frame()->GetHeight();
  list_->SetHeight(members_layout::WholeRowsHeight(available, row_height, rows));
}

// With the array emptied, a row event that still arrives stops at the index check of OnRowEntered.
void WaitingMembersListView::OnDeactivate() {
  members_ = {};
  more_menu_.Reset();
  last_hovered_row_ = nullptr;
  keyboard_.Reset();
  member_detail_tips_.Reset();
}

// The adapter's source of rows. An index outside the array gives null; otherwise the recycled
// frame is used if there is one, and a new row is made if not.
ATL::CComPtr<IHVFrame> WaitingMembersListView::GetItemFrame(const uikit::ItemRequest& request) {
  const std::span<const Variant> members = members_.AsArray();
  if (request.index < 0 || request.index >= std::ssize(members)) return nullptr;
  const Variant& entry = members[request.index];

  hv::Ref<IHVFrame> frame = request.recycled;
  if (!frame) {
    const std::shared_ptr<WaitingItemView> row = MakeRow(entry, request.parent);
    if (!row) return nullptr;
    frame = row->root_frame();
  }
  // Measuring needs the frame only, so a recycled one keeps its former member and its tab stops
  // here.
  if (request.measuring) return frame.Get();

  // A recycled frame brings the tab stops of its former row along. One that last showed the chosen
  // row would otherwise keep its buttons reachable at an index that is not chosen.
  SetRowReachable(frame, request.index == list_->GetSelectedIndex());
  if (const auto found = rows_.find(frame.Get()); found != rows_.end()) {
    // The view takes the entry as well as the visible item does, because FollowClickedRow sends
    // its data() and the card shows its user_info().
    found->second->UpdateData(entry);
    UpdateItemView(found->second->item(), entry);
  }
  return frame.Get();
}

std::shared_ptr<WaitingItemView> WaitingMembersListView::MakeRow(const Variant& entry,
                                                                 IHVFrame* parent) {
  const auto row =
      MakeChild<WaitingItemView>(contract::waiting_member::kModelId, parent, {}, entry);
  const hv::Ref<IHVFrame> frame = row->root_frame();
  if (!frame) return nullptr;
  rows_[frame.Get()] = row;
  // The clicks capture the frame and not an index or a member: a recycled frame shows different
  // members in turn, and the current one is looked up in rows_ at the time of the click.
  IHVFrame* const key = frame.Get();
  OnClick(FindChildFrame(frame.Get(), L"allowActionBtn").Get(), [this, key] {
    FollowClickedRow(key);
    SendAction(Action::kOperate, Operation::kAllow);
  });
  OnClick(FindChildFrame(frame.Get(), L"removeActionBtn").Get(), [this, key] {
    FollowClickedRow(key);
    SendAction(Action::kOperate, Operation::kRemove);
  });
  OnClick(FindChildFrame(frame.Get(), L"moreItemBtn").Get(), [this, key] {
    FollowClickedRow(key);
    OnMoreActionBtnClicked();
  });
  return row;
}

// A button pressed from the keyboard belongs to a row that the pointer may never have entered.
void WaitingMembersListView::FollowClickedRow(IHVFrame* row) {
  // The row reported last is not sent again, which is the usual case when the pointer clicks a
  // button of the row it has entered.
  if (row == last_hovered_row_.Get()) return;
  const auto found = rows_.find(row);
  if (found == rows_.end()) return;
  last_hovered_row_ = row;
  // Sent before the caller's own action, so that the model applies that action to this row's
  // member.
  SendAction(Action::kHover, found->second->data());
}

bool WaitingMembersListView::IsMoreMenuOpen() const { return more_menu_ && more_menu_->IsOpen(); }

void WaitingMembersListView::UpdateItemView(CWaitingMemberViewItem* item, const Variant& entry) {
  if (!item) return;
  // An entry that is no object has no name or buttons to offer, so the row shows the busy wording
  // and the name it had is not touched.
  if (!entry.IsObject()) {
    item->SetOperationState(contract::waiting_member::OperationState::kBusy);
    return;
  }
  // The empty organisation keeps its line, since `keep_organization` is true.
  item->SetNickName(entry.GetWStr(kNickname), L"", /*keep_organization=*/true);
  item->UpdateAvatar(entry);
  item->ShowActionButtons(entry);
}

void WaitingMembersListView::OnRowChosen(IZRData* data, bool chosen) {
  // A row that is not laid out has no frame to change; GetItemFrame sets its tab stops from the
  // selected index once it is.
  if (IHVFrame* const row = list_->GetVisibleItem(uikit::ItemIndexOf(data))) {
    SetRowReachable(row, chosen);
  }
}

void WaitingMembersListView::OnRowEntered(IZRData* data) {
  const int index = uikit::ItemIndexOf(data);
  const std::span<const Variant> members = members_.AsArray();
  // The event brings an index only, and the array may have become shorter since the list laid out
  // its rows.
  if (index < 0 || index >= std::ssize(members)) return;
  const hv::Ref<IHVFrame> row = list_->GetVisibleItem(index);
  // The menu's entry is for the member whose row opened it, wherever the pointer passes meanwhile.
  if (!row || IsMoreMenuOpen()) return;

  last_hovered_row_ = row;
  SendAction(Action::kHover, members[index]);
  const auto found = rows_.find(row.Get());
  if (found == rows_.end()) return;
  // Has to come before user_info() is read below, so that the card describes the entry now at this
  // index.
  found->second->UpdateData(members[index]);
  card_row_ = index;
  SetDetailTips(row, found->second->user_info());
}

void WaitingMembersListView::SetDetailTips(IHVFrame* row, const Variant& user_info) {
  if (!member_detail_tips_) {
    ORVANE_LOG(Error) << "member_detail_tips_ is null!!!";
    return;
  }
  if (!row || user_info.IsNull()) {
    ORVANE_LOG(Error) << (row ? "user_info is null!!!" : "member_item is null!!!");
    return;
  }
  // The array of a list that is not showing can change too, and FollowCardRow then leads here; the
  // card must not appear over whatever is shown instead.
  if (!list_->IsVisible()) {
    ORVANE_LOG(Trace) << "list is not at the front";
    return;
  }
  ShowCardBesideRow(*member_detail_tips_.get(), row, user_info);
}

// The card's hover messages use the same delay as leaving a row, so the way back from the card to
// the row is as forgiving.
void WaitingMembersListView::OnDetailTipsHover(hv::MessageId message) {
  if (member_detail_tips_) FollowCardHover(*member_detail_tips_.get(), message, kHideDelayMs);
}

void WaitingMembersListView::OnMoreActionBtnClicked() {
  if (!last_hovered_row_) {
    ORVANE_LOG(Error) << "last selected frame null";
    return;
  }
  SendAction(Action::kOpenMore);
  // The card would lie over the menu.
  HideDetailTips();

  // Built anew at each opening, so the entry has the title known at that moment. A title that
  // changes while the menu is open shows at the next opening.
  more_menu_.Reset(
      CreateHVMenuByXtml(L"platformxtml:InMeetingMemberView.xml|actionMoreMenu", root_frame()));
  if (!more_menu_) return;
  const hv::Ref<IHVMenuItem> item = CreateHVMenuItemByXtml(
      L"platformxtml:InMeetingMemberView.xml|actionMoreMenuItem", more_menu_);
  if (item) {
    item->SetSize(kMoreMenuItemSize);
    item->SetText(more_menu_title_);
    On(item, hv::event::kMenuItemChosen,
       [this] { SendAction(Action::kOperate, Operation::kMoreEntry); });
  }
  const hv::Ref<IHVFrame> anchor =
      FindChildFrame(last_hovered_row_, docked_ ? L"moreItemBtn" : L"allowActionBtn");
  if (anchor) more_menu_->PopupAt(anchor, {}, hv::MenuPlacement::kBelow);
}

void WaitingMembersListView::OnInitUIData(const Variant& groups) {
  for (const Variant& group : groups.AsArray()) {
    for (const Variant& item : group[kItems].AsArray()) {
      // The id is read as an Operation only once it is known to be an integer. The first item with
      // kMoreEntry decides; when there is none, the former title stays.
      if (!item[kId].IsInteger() || item.GetEnum<Operation>(kId) != Operation::kMoreEntry) {
        continue;
      }
      more_menu_title_ = item.GetWStr(kTitle);
      if (more_menu_title_.empty()) ORVANE_LOG(Error) << "allow all action title empty";
      return;
    }
  }
}

bool WaitingMembersListView::FocusRows() {
  if (!list_ || !list_->IsVisible()) return false;
  list_->FocusItems();
  return true;
}
