/*
 * Runs the window for removing members. The model's user list is stored and the list control told
 * to reload; its adapter asks GetItemCount and GetItemFrame for rows, which MakeRow makes or rows_
 * finds for reuse. Typing sends a search, entering or selecting a row sends its member, and a
 * click on remove sends the row's member and then the removal. The close button goes through the
 * page's controller.
 */
#include "ui/inmeeting/view/kick_out_members/kick_out_members_view.h"

#include "contract/pages.h"
#include "pages/controller_manager.h"
#include "ui/inmeeting/view/kick_out_members/kick_out_member_item_view.h"
#include "uikit/control/item_events.h"
#include "uikit/element/standard_wnd_impl.h"
#include "uikit/helper/hv_helper_func.h"
#include "uikit/view/topmost_windows.h"
#include "util/log.h"

namespace {

using namespace contract::kick_out;

constexpr hv::Color kRowHighlight = 0xFFF8F8F8;

}  // namespace

// Releases the row views in the body, while the list, the adapter and the other members still
// exist.
KickOutMembersView::~KickOutMembersView() { rows_.clear(); }

void KickOutMembersView::Show(const Variant& /*params*/) {
  if (!window()) {
    ORVANE_LOG(Error) << "view_wnd_ is nullptr.";
    return;
  }
  window()->Show(SW_SHOW);
  BringFrameWindowToTop(root_frame());
}

hv::Ref<IHVFrame> KickOutMembersView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  if (root_frame()) return root_frame();
  // Owned by the meeting window, which it stays above.
  IHVWin* owner =
      host ? nullptr
           : QueryPage(contract::page::kInMeeting, contract::query::kWindow).AsPtr<IHVWin>();
  // A host takes precedence as the parent; the meeting window is asked for just when there is
  // none.
  if (!AdoptFrame(CreateStandardWnd(L"platformxtml:KickOutMembersWnd.xml|KickOutMembersWnd",
                                    host ? host : owner))) {
    return nullptr;
  }
  hv::helper::CenterWindow(window(), owner);
  title_ = Find<IHVStatic>(L"title");
  not_found_ = Find<IHVStatic>(L"NotFoundStatic");
  search_edit_ = Find<IHVEdit>(L"SearchEdit");
  clear_button_ = Find<IHVButton>(L"ClearBtn");

  list_ = CreateElement<COVListView>(Find(L"contentPanel")).Get();
  list_->SetName(L"memberlistview");
  list_->SetMargin({});
  list_->SetFillParent();
  hv::Ref<IHVFrame>(list_->GetScrollBar(hv::Axis::kVertical))->SetStyle(L"vertscrollbar");
  list_->SetAdapter(adapter_);
  const auto highlight = hv::helper::CreateColorBackground(kRowHighlight);
  list_->SetItemBackgrounds(nullptr, highlight, highlight);
  return root_frame();
}

void KickOutMembersView::OnActivate() {
  // Goes through the page, so that the controller empties its own pointer to this view as it
  // disposes of it.
  OnClick(L"closebutton", [] { CallPage(contract::page::kKickOut, kCloseWindow); });
  On(search_edit_.Get(), hv::event::kFocusChanged, [this](IZRData* data) {
    search_edit_->SetStyle(data->GetInt(L"bFocus") ? L"frame-border-focus"
                                                   : L"frame-border-normal");
  });
  On(search_edit_.Get(), hv::event::kTextChanged, &KickOutMembersView::SearchEditChanged);
  OnClick(clear_button_.Get(), [this] { search_edit_->SetText(L""); });
  using namespace uikit::list_event;
  for (const int event : {kItemEntered, kItemLeft, kItemSelected, kItemDeselected, kRightClick}) {
    On(list_.Get(), event, &KickOutMembersView::OnListEvent);
  }
}

// With the list emptied, GetItemCount answers 0 until the model sends users again.
void KickOutMembersView::OnDeactivate() { user_list_ = {}; }

void KickOutMembersView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kTitle, &KickOutMembersView::OnTitleChanged);
  Subscribe(model, Property::kUserList, &KickOutMembersView::OnUserListChanged);
}

void KickOutMembersView::OnTitleChanged(const Variant& title) {
  if (title.IsNull() || !title_) return;
  title_->SetText(title.GetWStr(kTitleName));
  window()->SetTitle(title.GetWStr(kTitleName));
}

void KickOutMembersView::OnUserListChanged(const Variant& list) {
  if (list.IsNull()) return;
  const Variant& users = list[kUserList];
  // The notice needs both a search and an empty result: an empty list without a search doesn't
  // show it, and a search with one match hides it.
  not_found_->SetHidden(!(list.GetBool(kInSearching) && users.empty()));
  // Stored before the reload below, because GetItemCount and GetItemFrame read from it.
  user_list_ = users;
  if (window()) list_->OnDataSetChanged(/*reset=*/true);
}

void KickOutMembersView::SearchEditChanged() {
  const std::string text = hv::helper::GetEditText(search_edit_);
  clear_button_->SetHidden(text.empty());
  ORVANE_LOG(Trace) << "search_text: " << text;
  // An empty text is sent as well, so the model also learns that the search field was cleared.
  SendAction(Action::kSearch, Variant::Object({{kSearchText, text}}));
}

void KickOutMembersView::OnListEvent(int id, IHVFrame* sender, IZRData* data) {
  using namespace uikit::list_event;
  // Entering a row and selecting it both point the model at a member; the other events registered
  // in OnActivate end here.
  if (id != kItemEntered && id != kItemSelected) return;
  const int index = uikit::ItemIndexOf(data);
  const hv::Ref<IOVListView> list = ATL::QueryAs<IOVListView>(sender);
  // The index comes from the event, so it is checked against the current list: with three members,
  // index 3 sends nothing.
  if (list && list->GetVisibleItem(index) && index < GetItemCount()) {
    SendAction(Action::kPointAt, user_list_[index]);
  }
}

int KickOutMembersView::GetItemCount() const {
  return user_list_.IsArray() ? static_cast<int>(user_list_.size()) : 0;
}

ATL::CComPtr<IHVFrame> KickOutMembersView::GetItemFrame(const uikit::ItemRequest& request) {
  // Outside 0 to count - 1 there is no member to show, and an empty list refuses every index.
  if (request.index < 0 || request.index >= GetItemCount()) return nullptr;
  const Variant& member = user_list_[request.index];
  // Null when there is no row item to reuse, in which case a new row is made.
  const ATL::CComPtr<IKickOutMemberViewItem> key =
      ATL::QueryAs<IKickOutMemberViewItem>(request.recycled);
  if (!key) {
    const auto row = MakeRow(member, request.parent);
    return row ? row->root_frame().Get() : nullptr;
  }
  const auto found = rows_.find(key.Get());
  // Sends the new member to the row's own model, whose user info then changes the name and avatar;
  // the recycled frame itself goes back as it is.
  if (found != rows_.end()) found->second->SetMember(member);
  return request.recycled;
}

std::shared_ptr<KickOutMemberItemView> KickOutMembersView::MakeRow(const Variant& member,
                                                                   IHVFrame* parent) {
  if (!parent) return nullptr;
  const auto row =
      MakeChild<KickOutMemberItemView>(contract::kick_out_row::kModelId, parent, {}, member);
  const ATL::CComPtr<IKickOutMemberViewItem> key =
      ATL::QueryAs<IKickOutMemberViewItem>(row->root_frame().Get());
  if (!key) return nullptr;
  // Keeps the view alive after this call and lets GetItemFrame find it again by its item's
  // address.
  rows_[key.Get()] = row;
  for (const wchar_t* name : {L"kickout_btn", L"kickout_wording"}) {
    // The button and its text are separate children, so both get the handler. It holds the row
    // weakly, since a strong pointer in a handler on the row's own frame could keep the row alive
    // through itself.
    OnClick(FindChildFrame(row->root_frame(), name),
            [this, weak = std::weak_ptr(row)] { RemoveMemberOf(weak); });
  }
  return row;
}

void KickOutMembersView::RemoveMemberOf(const std::weak_ptr<KickOutMemberItemView>& row) {
  const auto shown = row.lock();
  if (!shown) return;
  // kRemove carries no member, so kPointAt has to go first. If the model was last pointed at the
  // fourth row and the click is on the second, the second row's member is sent before the removal.
  SendAction(Action::kPointAt, shown->member());
  SendAction(Action::kRemove);
}
