/*
 * Builds and runs the pop-up in which a receiver is searched for and picked. Model updates come in
 * through the subscribed handlers, which store the list, the receiver and the hint and then
 * refresh the rows or the size; typing, focus, clicks and keys go out as actions. The list control
 * pulls its rows through the adapter's callbacks, which read user_list_ by index, so that value
 * has to be replaced before the list is told to reload. Member rows are child views kept in rows_
 * under their frames, and Pick reads the chosen member back from there.
 */
#include "ui/inmeeting/im/private_chat/chat_member_select_view.h"

#include <algorithm>

#include "hv/dpi.h"
#include "pages/controller_manager.h"
#include "ui/inmeeting/im/private_chat/chat_member_item.h"
#include "ui/inmeeting/im/private_chat/chat_member_select_item_view.h"
#include "ui/inmeeting/im/private_chat/private_chat_event.h"
#include "uikit/control/item_events.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"

namespace {

using namespace contract::chat_member_select;

constexpr hv::Color kRowHighlight = 0xFFEDEFF2;
constexpr int kMemberRowType = 0;

// In logical pixels.
constexpr int kPadding = 12;
constexpr int kRowHeight = 26;
constexpr int kRowsShown = 5;
constexpr int kSearchHeight = 36;
constexpr int kHintHeight = 28;
// Exactly five rows with the search and no hint: 12 + 5 * 26 + 36 = 178. With the hint as well the
// sum is 206 and gets capped, so the list gives up the room.
constexpr int kMaxBodyHeight = 178;
constexpr int kWidth = 212;

int StatusOf(const framework::Variant& entry) { return entry.GetInt32(kStatus); }

}  // namespace

ChatMemberSelectView::~ChatMemberSelectView() { rows_.clear(); }

void ChatMemberSelectView::ShowAt(int x, int y) {
  if (!popup_) return;
  {
    // The corner is the body's; the shadow lies around it.
    const CDPIScaleIgnoreHelper device_pixels;
    const hv::Insets band = popup_->GetBorderInsets();
    // The window includes the shadow, so it starts further out than the body: with a band of 10
    // pixels, a body wanted at x = 100 puts the window at 90.
    popup_->SetPosition({x - band.left, y - band.top});
  }
  ShowWithKeyboard();
}

void ChatMemberSelectView::ShowBeside(const RECT& anchor) {
  if (!popup_) return;
  popup_->PlaceBeside(anchor, hv::MenuPlacement::kBelow);
  ShowWithKeyboard();
}

void ChatMemberSelectView::ShowWithKeyboard() {
  // SW_SHOWNA shows the window without activating it, so raising it and giving it the focus are
  // steps of their own.
  popup_->Show(SW_SHOWNA);
  popup_->BringToTop();
  // Typing goes to the search at once; the window keeps what it focused when the activation
  // comes back to it.
  if (search_edit_ && !search_disabled_) {
    search_edit_->SetFocus();
  } else {
    popup_->SetFocus();
  }
}

SIZE ChatMemberSelectView::GetPopupSize() {
  if (!popup_) return {};
  const CDPIScaleIgnoreHelper device_pixels;
  const hv::Insets band = popup_->GetBorderInsets();
  const SIZE size = popup_->GetSize();
  return {size.cx - band.Width(), size.cy - band.Height()};
}

void ChatMemberSelectView::ClosePopup() {
  if (popup_) popup_->Show(SW_HIDE);
  // Also runs when the window has hidden itself on losing the user's attention; hiding is then a
  // repeat, and this report is what tells the model.
  SendAction(Action::kClosed, flag_);
}

hv::Ref<IHVFrame> ChatMemberSelectView::BuildFrame(IHVFrame* /*host*/, const Variant& /*params*/) {
  // A second call keeps the window that exists and finds no elements anew.
  if (popup_) return root_frame();
  popup_ = LoadSkin<IHVPopupWin>(L"platformxtml:ChatMemberSelectWnd.xml|ChatMemberSelectWnd",
                                 parent_frame());
  if (!popup_) return nullptr;
  popup_->SetAutoHide(true);
  search_frame_ = Find(L"SearchFrame");
  search_edit_ = Find<IHVEdit>(L"SearchEdit");
  authority_hint_ = Find<IHVStatic>(L"AuthorityHintStatic");
  not_found_ = Find<IHVStatic>(L"NotFoundStatic");
  clear_button_ = Find<IHVButton>(L"ClearBtn");
  CreateMemberList();
  return root_frame();
}

void ChatMemberSelectView::CreateMemberList() {
  list_ = CreateElement<COVListView>(Find(L"contentPanel")).Get();
  if (!list_) return;
  list_->SetName(L"SelectMemberListView");
  list_->SetMargin({1, 6, 1, 6});
  list_->SetFillParent();
  hv::Ref<IHVFrame>(list_->GetScrollBar(hv::Axis::kVertical))->SetStyle(L"vertscrollbar");
  list_->SetAdapter(adapter_);
  const auto highlight = hv::helper::CreateColorBackground(kRowHighlight);
  list_->SetItemBackgrounds(nullptr, highlight, highlight);
}

void ChatMemberSelectView::OnActivate() {
  On(root_frame(), hv::event::kPopupAutoHidden, &ChatMemberSelectView::ClosePopup);
  On(search_edit_.Get(), hv::event::kFocusChanged, &ChatMemberSelectView::OnSearchEditFocus);
  On(search_edit_.Get(), hv::event::kTextChanged, &ChatMemberSelectView::SearchEditChanged);
  OnClick(clear_button_.Get(), [this] { search_edit_->SetText(L""); });
  On(list_.Get(), uikit::list_event::kItemSelected, &ChatMemberSelectView::OnListItemClick);
  // The listener gets the keys ahead of the edit, so that Up, Down and Enter can steer the list
  // while the focus stays in the search.
  messages_.AddPreListener(search_edit_.Get(), &ChatMemberSelectView::OnSearchKey);
}

void ChatMemberSelectView::OnDeactivate() {
  messages_.Clear();
  // A value that is no array makes GetItemCount report zero rows from here on.
  user_list_ = {};
}

void ChatMemberSelectView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kMenu, &ChatMemberSelectView::OnUserListUpdate);
  Subscribe(model, Property::kReceiver, &ChatMemberSelectView::OnReceiverUpdate);
  Subscribe(model, Property::kAuthorityHint, &ChatMemberSelectView::OnAuthorityHintUpdate);
}

void ChatMemberSelectView::OnUserListUpdate(const Variant& menu) {
  // Only hides: unlike ClosePopup, it sends no kClosed, as the wish to close came from the model.
  if (menu.GetBool(kHideMenu) && popup_) popup_->Show(SW_HIDE);
  search_disabled_ = menu.GetBool(kDisableSearch);
  if (search_frame_) search_frame_->SetHidden(search_disabled_);
  const std::wstring not_found = menu.GetWStr(kNotFoundDesc);
  not_found_shown_ = !not_found.empty();
  if (not_found_) {
    not_found_->SetHidden(!not_found_shown_);
    if (not_found_shown_) not_found_->SetText(not_found);
  }
  // Must precede the reload, during which the list asks for rows by their index in this value.
  user_list_ = menu[kUserList];
  if (popup_ && list_) list_->OnDataSetChanged(/*reset=*/true);
  // Comes last, because the height depends on the search flag, the "not found" flag and the row
  // count set above.
  UpdateWndSize();
}

// The receiver may come after the list: the rows shown take their checks again.
void ChatMemberSelectView::OnReceiverUpdate(const Variant& receiver) {
  // Stored before the refresh, since IsChecked compares each row with it.
  selected_ = receiver;
  if (popup_ && list_) list_->OnDataSetChanged(/*reset=*/false);
}

void ChatMemberSelectView::OnAuthorityHintUpdate(const Variant& hint) {
  hint_hidden_ = hint.GetBool(kHidden);
  if (authority_hint_) {
    authority_hint_->SetHidden(hint_hidden_);
    authority_hint_->SetText(hint.GetWStr(kText));
  }
  UpdateWndSize();
}

// The list shows up to five rows and scrolls beyond; while "not found" shows, the pop-up keeps
// the size it had. The sizes are the body's, without the shadow around it.
void ChatMemberSelectView::UpdateWndSize() {
  if (!popup_ || not_found_shown_) return;
  const int rows = std::min(GetItemCount(), kRowsShown);
  // Two rows with the search and no hint give 12 + 52 + 36 = 100.
  const int height =
      std::min(kPadding + kRowHeight * rows + (search_disabled_ ? 0 : kSearchHeight) +
                   (hint_hidden_ ? 0 : kHintHeight),
               kMaxBodyHeight);
  const float scale = hv::dpi::GetDPIScale();
  const CDPIScaleIgnoreHelper device_pixels;
  const hv::Insets band = popup_->GetBorderInsets();
  // The lower padding is added after the cap, so the tallest body is 190 logical pixels. A height
  // of 100 becomes 112, or 168 device pixels at a scale of 1.5, plus the shadow's band, which is
  // in device pixels already.
  popup_->SetSize({static_cast<int>(kWidth * scale) + band.Width(),
                   static_cast<int>((height + kPadding) * scale) + band.Height()});
}

void ChatMemberSelectView::SearchEditChanged() {
  const std::string text = hv::helper::GetEditText(search_edit_);
  clear_button_->SetHidden(text.empty());
  ORVANE_LOG(Trace) << "search_text: " << text;
  // Empty text is sent like any other, which is how the model learns that the search was cleared.
  SendAction(Action::kSearch, Variant::Object({{kSearchText, text}}));
}

void ChatMemberSelectView::OnSearchEditFocus(IZRData* data) {
  const bool focused = data->GetInt(L"bFocus") != 0;
  search_frame_->SetStyle(focused ? L"frame-border-focus" : L"frame-border-normal");
  if (focused) SendAction(Action::kSearchFocused);
}

void ChatMemberSelectView::OnListItemClick(IZRData* data) { Pick(uikit::ItemIndexOf(data)); }

void ChatMemberSelectView::OnSearchKey(hv::Message& message) {
  if (message.id != hv::MessageId::kKeyDown || !list_) return;
  const int count = GetItemCount();
  const int hot = list_->GetHotIndex();
  // The hot index may be negative or lie beyond a list that has since become shorter; both count
  // as no mark.
  const bool marked = hot >= 0 && hot < count;
  int next = hot;
  if (message.key == VK_DOWN) {
    // Down stops at the last row: with five rows and row 4 marked, min(5, 4) stays at 4. Without a
    // mark it starts at the first row.
    next = marked ? std::min(hot + 1, count - 1) : 0;
  } else if (message.key == VK_UP) {
    // Up stops at the first row, and without a mark starts at the last one.
    next = marked ? std::max(hot - 1, 0) : count - 1;
  } else if (message.key == VK_RETURN && marked) {
    // Enter counts as handled only with a row marked; otherwise it falls to the last branch and
    // goes on to the edit.
    message.handled = true;
    return Pick(hot);
  } else {
    return;
  }
  message.handled = true;
  if (next < 0) return;
  // Scrolling lays the rows out again, which clears the mark.
  list_->EnsureItemVisible(next);
  list_->SetHotIndex(next);
}

void ChatMemberSelectView::Pick(int index) {
  // Handlers of the actions below may drop the owner's pointer to this view, as the panel's
  // DisposePopup does. This one keeps the object until the function returns.
  const auto alive = weak_from_this().lock();
  if (popup_) popup_->Show(SW_HIDE);
  SendAction(Action::kClosed, flag_);
  // Tested after closing, so that an index outside the list still closes the pop-up but picks
  // nothing.
  if (index < 0 || index >= GetItemCount()) return;
  const Variant& entry = user_list_[index];
  switch (StatusOf(entry)) {
    case kStatusEveryone:
      // Everyone is sent as a value without content, which IsChecked also reads as everyone.
      SendAction(Action::kPick, Variant());
      break;
    case kStatusGroup:
      SendAction(Action::kPick, Variant::Object({{kStatus, kStatusGroup}}));
      break;
    default: {
      // The entry only points to its member by kUserIndex, while the row's view has the member's
      // data. A row that the list does not currently show has no frame to look up, and then
      // nothing is picked and kPicked is not sent either.
      const auto row = rows_.find(list_ ? list_->GetVisibleItem(index) : nullptr);
      if (row == rows_.end()) return;
      SendAction(Action::kPick, row->second->GetUserInfo());
      SendAction(Action::kMemberPicked, flag_);
    }
  }
  // Goes last, after the model has been told of the choice, so that the panel reacts to a finished
  // pick.
  SendViewEvent(PrivateChatEvent::kPicked);
}

int ChatMemberSelectView::GetItemCount() const {
  return user_list_.IsArray() ? static_cast<int>(user_list_.size()) : 0;
}

int ChatMemberSelectView::GetItemType(int index) const {
  if (index < 0 || index >= GetItemCount()) return kMemberRowType;
  const int status = StatusOf(user_list_[index]);
  // Everyone and group entries use their status as the row type; all other statuses share one
  // type, because BuildMemberItem makes the row for each of them.
  return status == kStatusEveryone || status == kStatusGroup ? status : kMemberRowType;
}

ATL::CComPtr<IHVFrame> ChatMemberSelectView::GetItemFrame(const uikit::ItemRequest& request) {
  if (request.index < 0 || request.index >= GetItemCount()) return nullptr;
  const Variant& entry = user_list_[request.index];
  if (!entry.IsObject()) return nullptr;
  const int status = StatusOf(entry);
  if (status == kStatusEveryone || status == kStatusGroup) return BuildGroupItem(entry, request);
  return BuildMemberItem(entry, request);
}

ATL::CComPtr<IHVFrame> ChatMemberSelectView::BuildGroupItem(const Variant& entry,
                                                            const uikit::ItemRequest& request) {
  const auto item = request.ReuseOrCreate<CChatAllMemberItem>();
  if (!item) return nullptr;
  // While the list only measures, the row is returned without new text or check.
  if (!request.measuring) {
    item->SetNameText(entry.GetWStr(kAllMemberDesc));
    item->SetChecked(IsChecked(entry));
  }
  return item.Get();
}

ATL::CComPtr<IHVFrame> ChatMemberSelectView::BuildMemberItem(const Variant& entry,
                                                             const uikit::ItemRequest& request) {
  ATL::CComPtr<IHVFrame> frame;
  // A recycled frame is used again only if it is a member row; otherwise a new child view is made.
  if (ATL::QueryAs<IChatMemberItem>(request.recycled)) {
    frame = request.recycled;
  } else {
    if (!request.parent) return nullptr;
    const auto row = MakeChild<ChatMemberSelectItemView>(contract::chat_member_row::kModelId,
                                                         request.parent, {}, entry[kUserIndex]);
    if (!row->root_frame()) return nullptr;
    frame = row->root_frame().Get();
    // The view is found again by its frame when the list recycles the row; without this entry it
    // could be neither updated nor picked.
    rows_[frame.Get()] = row;
  }
  const auto row = rows_.find(frame.Get());
  if (!request.measuring && row != rows_.end()) {
    // Has to come before GetUserInfo: a recycled row still stands for its former member, whose id
    // would otherwise decide the check.
    row->second->SetUserIndex(entry[kUserIndex]);
    if (const auto item = ATL::QueryAs<IChatMemberItem>(frame.Get())) {
      item->SetChecked(IsChecked(row->second->GetUserInfo()));
    }
  }
  return frame;
}

bool ChatMemberSelectView::IsChecked(const Variant& entry) const {
  // No receiver, or an empty one, means everyone, and then no group or member row is checked.
  const bool everyone = !selected_.IsObject() || selected_.empty();
  switch (StatusOf(entry)) {
    case kStatusEveryone:
      return everyone;
    case kStatusGroup:
      return !everyone && StatusOf(selected_) == kStatusGroup;
    default:
      // A group receiver has no user id, so the id's presence is tested before the two are
      // compared.
      return !everyone && selected_.Has(kUserId) &&
             selected_.GetStr(kUserId) == entry.GetStr(kUserId);
  }
}
