/*
 * Shows an editable or read-only list of members and turns clicks, ticks and typed text into
 * actions for the model. BuildFrame reads the params and builds the controls, OnActivate binds the
 * handlers and sends kOpen, and OnUiDataUpdated redraws the controls from the model's state. list_
 * ties these together: it starts from the params, is replaced by each state update, feeds the rows
 * through GetItemCount and GetItemFrame, and goes out once through HandBackList when an editable
 * window closes.
 */
#include "ui/schedule/lattix/schedule_invite_lattix_view.h"

#include "contract/pages.h"
#include "pages/controller_manager.h"
#include "ui/schedule/lattix/lattix_picker.h"
#include "uikit/avatar/avatar_view_manager.h"
#include "uikit/control/item_events.h"
#include "uikit/element/element_helpers.h"
#include "uikit/helper/hv_helper_func.h"
#include "uikit/view/topmost_windows.h"
#include "util/app_text.h"
#include "util/log.h"

namespace {

using namespace contract::schedule_invite_lattix;

constexpr wchar_t kWindowSkin[] = L"platformxtml:InviteUserDetailsWnd.xml|InviteUserDetailsMainWnd";
constexpr wchar_t kRowSkin[] =
    L"platformxtml:ExternalUserWnd.xml|ExternalInvitedUserDetailListItem";
constexpr char kWhiteFallback[] = "#ffffff";
constexpr SIZE kReadOnlySearchSize = {300, 30};

}  // namespace

ScheduleInviteLattixView::~ScheduleInviteLattixView() {
  if (main_wnd_ && !main_wnd_->IsDestroyed()) {
    ORVANE_LOG(Error) << "schedule_invite_lattix_view_wnd_ is not nullptr.";
  }
}

void ScheduleInviteLattixView::Show(bool show) {
  if (!window()) {
    ORVANE_LOG(Error) << "schedule_invite_lattix_view_wnd_ is nullptr.";
    return;
  }
  if (!show) return window()->Show(SW_HIDE);
  window()->Show(SW_SHOW);
  BringFrameWindowToTop(root_frame());
}

void ScheduleInviteLattixView::BringToTop() {
  if (window()) BringFrameWindowToTop(root_frame());
}

void ScheduleInviteLattixView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kUiData, &ScheduleInviteLattixView::OnUiDataUpdated);
}

hv::Ref<IHVFrame> ScheduleInviteLattixView::BuildFrame(IHVFrame* host, const Variant& params) {
  ORVANE_LOG(Trace) << "params: " << framework::VariantToString(params);
  if (params.IsNull()) {
    ORVANE_LOG(Error) << "params is nullptr.";
    return nullptr;
  }
  // Must run before BuildWindow, which reads can_edit_ to decide what to hide and how large the
  // search frame is.
  ReadParams(params);
  if (!root_frame()) {
    // Owned by the window of the page that opened it, which the router names when the opener
    // does not.
    IHVFrame* parent = params.GetPtr<IHVFrame>(contract::param::kParentFrame);
    if (!parent) parent = params.GetPtr<IHVFrame>(contract::param::kFrame);
    BuildWindow(parent ? parent : host);
  }
  if (!root_frame()) return nullptr;
  SetChildStaticText(root_frame(), L"titleStatic", params.GetStr(kTitle));
  SetChildStaticText(root_frame(), L"NoUserStatic", params.GetStr(kNoMemberText));
  return root_frame();
}

void ScheduleInviteLattixView::ReadParams(const Variant& params) {
  // Without a contact list, list_ stays null in a new view: GetItemCount then gives zero rows, and
  // HandBackList returns nothing until a state update has brought a list.
  if (params.Has(kContactList)) list_ = params[kContactList][kInviteListArray];
  can_edit_ = params.GetBool(kCanEdit);
  user_type_ = params.GetInt32(kUserType);
  page_type_ = params.GetInt32(kPageType);
  from_personal_meeting_ = params.GetBool(kFromPersonalMeeting);
}

void ScheduleInviteLattixView::BuildWindow(IHVFrame* parent) {
  if (!CreateMainWnd(kWindowSkin, parent)) return;
  select_all_ = Find<IHVCheckButton>(L"selectAllButton");
  search_edit_ = Find<IHVEdit>(L"SearchEdit");
  clear_button_ = Find<IHVButton>(L"ClearBtn");

  select_all_->SetHidden(!can_edit_);
  hv::helper::SetChildHidden(root_frame(), L"hostCtrlFrame", !can_edit_);
  if (!can_edit_) Find(L"SearchFrame")->SetSize(kReadOnlySearchSize);

  list_view_ = CreateElement<COVListView>(Find(L"ExternalUserListFrame")).Get();
  list_view_->SetName(L"UserListView");
  list_view_->SetMargin({0, 0, 4, 0});
  list_view_->SetFillParent();
  hv::Ref<IHVFrame>(list_view_->GetScrollBar(hv::Axis::kVertical))->SetStyle(L"vertscrollbar");
  list_view_->SetAdapter(adapter_);
  hv::helper::CenterWindow(window(), parent ? hv::helper::GetTopFrameWindow(parent) : nullptr);
}

void ScheduleInviteLattixView::OnActivate() {
  On(search_edit_.Get(), hv::event::kFocusChanged, [this](IZRData* data) {
    const bool focused = data->GetInt(L"bFocus");
    search_edit_->SetStyle(focused ? L"frame-border-focus" : L"frame-border-normal");
    // Only gaining the focus is reported, with no search text; losing it changes the border and
    // nothing else.
    if (focused) SendAction(Action::kSearch, Variant::Object({{kFirstFocus, true}}));
  });
  On(search_edit_.Get(), hv::event::kTextChanged, &ScheduleInviteLattixView::SearchEditChanged);
  // Only the text is emptied here. Hiding the button and telling the model belong to
  // SearchEditChanged, which is bound to the edit's text-changed event.
  OnClick(clear_button_.Get(), [this] { search_edit_->SetText(L""); });
  OnClick(select_all_.Get(), [this] {
    SendAction(select_all_->IsChecked() ? Action::kSelectAll : Action::kDeselectAll);
  });
  OnClick(L"cancelButton", &ScheduleInviteLattixView::CloseWindow);
  OnClick(L"delButton", [this] { SendAction(Action::kDelete); });
  OnClick(L"inviteButton", &ScheduleInviteLattixView::ClickInviteBtn);
  On(root_frame(), hv::event::kWindowClosing, &ScheduleInviteLattixView::HandBackList);
  On(list_view_.Get(), uikit::item_event::kClick, &ScheduleInviteLattixView::OnRowClicked);

  if (list_view_) list_view_->OnDataSetChanged(/*reset=*/true);
  // Sent last, once the handlers are bound, so that whatever the model changes in reply meets a
  // window that is ready for it.
  SendAction(Action::kOpen,
             Variant::Object(
                 {{kInviteListArray, list_}, {kUserType, user_type_}, {kPageType, page_type_}}));
}

// Clearing main_wnd_ here also keeps the destructor quiet: it logs only when a window is still
// referenced and not yet destroyed.
void ScheduleInviteLattixView::OnDeactivate() {
  select_all_ = nullptr;
  search_edit_ = nullptr;
  clear_button_ = nullptr;
  list_view_ = nullptr;
  main_wnd_ = nullptr;
}

void ScheduleInviteLattixView::OnUiDataUpdated(const Variant& data) {
  if (data.IsNull() || !root_frame()) return;
  ORVANE_LOG(Trace) << "ui data: " << framework::VariantToString(data);
  const bool has_user = data.GetBool(kHasUser);
  const bool nothing_found = data.GetBool(kNothingFound);
  select_all_->SetText(data.GetWStr(kSelectAllText));
  select_all_->SetEnabled(has_user);
  select_all_->SetChecked(data.GetInt32(kSelectAllStatus) == kSelected);
  // The two flags are independent. With users present but a search that matches none (has_user and
  // nothing_found both true), the list frame stays visible, the not-found text appears and the
  // count is hidden. With has_user false, the no-user panel replaces the list.
  hv::helper::SetChildHidden(root_frame(), L"NoUserPanel", has_user);
  hv::helper::SetChildHidden(root_frame(), L"ExternalUserListFrame", !has_user);
  hv::helper::SetChildHidden(root_frame(), L"SearchNotFoundStatic", !nothing_found);

  SetChildStaticText(root_frame(), L"inviteStatic", data.GetStr(kCountText));
  SetChildStaticTextColor(root_frame(), L"inviteStatic",
                          util::app::ColorFromUtf8(data.GetStr(kCountTextColor), kWhiteFallback));
  hv::helper::SetChildHidden(root_frame(), L"inviteStatic", !has_user || nothing_found);

  hv::helper::SetChildEnabled(root_frame(), L"delButton", data.GetBool(kDeleteEnabled));
  SetChildButtonText(root_frame(), L"delButton", data.GetStr(kDeleteText));
  hv::helper::SetChildEnabled(root_frame(), L"inviteButton", data.GetBool(kInviteEnabled));
  SetChildButtonText(root_frame(), L"inviteButton", data.GetStr(kInviteText));

  // The new list has to be in place before the refresh, because the adapter reads list_ by index
  // to make the rows.
  list_ = data[kInviteListArray];
  if (list_view_) list_view_->OnDataSetChanged(/*reset=*/true);
}

void ScheduleInviteLattixView::SearchEditChanged() {
  const std::string text = hv::helper::GetEditText(search_edit_);
  clear_button_->SetHidden(text.empty());
  SendAction(Action::kSearch, Variant::Object({{kSearchText, text}}));
  ORVANE_LOG(Trace) << "search_text: " << text;
}

void ScheduleInviteLattixView::ClickInviteBtn() {
  SendAction(Action::kInvite);
  // The callbacks capture a bare this and are valid only while the view lives; the weak reference
  // passed along gives the picker a means to check that. On success the contacts go to the model
  // before the final code.
  PickLattixContacts(
      weak_from_this(),
      {.session_failed = [this](int code) { SendAction(Action::kSessionFailed, code); },
       .pick_failed = [this](int64_t code) { SendAction(Action::kPickFailed, code); },
       .picked =
           [this](const Variant& contacts, int64_t code) {
             SendAction(Action::kPicked, contacts);
             SendAction(Action::kPickDone, code);
           }});
}

void ScheduleInviteLattixView::CloseWindow() {
  HandBackList();
  // Stays the last statement: the close command makes the controller reset its holder of this
  // view, so the list must already be handed back.
  CallPage(contract::page::kEditLattixInvitees, contract::command::kClose);
}

void ScheduleInviteLattixView::HandBackList() {
  // std::exchange is evaluated last, so a call turned away for a read-only window or a null list
  // does not use up the one hand-back. When the cancel button closes the window, its call sets the
  // flag, and a closing event that follows stops here.
  if (!can_edit_ || list_.IsNull() || std::exchange(handed_back_, true)) return;
  // Drops the search filter before the result is built, so that a state update arriving during
  // this action is already in list_ when it is read below.
  SendAction(Action::kSearch, Variant::Object({{kSearchText, ""}}));
  const Variant result = Variant::Object({{kInviteListArray, list_}, {kUserType, user_type_}});
  if (from_personal_meeting_) {
    CallPage(contract::page::kPersonalMeetingSetting, kUpdateLattixHostList, result);
    return;
  }
  SendAction(Action::kClosed, result);
}

void ScheduleInviteLattixView::OnRowClicked(IZRData* data) {
  const int index = uikit::ItemIndexOf(data);
  if (index == uikit::kNoItem || index >= GetItemCount() || !can_edit_) return;
  const hv::Ref<IHVFrame> row = list_view_->GetVisibleItem(index);
  const hv::Ref<IHVCheckButton> button = FindChildCheckButton(row, L"selectButton");
  if (!button) return;
  // The tick itself lets the pointer through, so that a click anywhere on the row ticks it.
  button->SetChecked(!button->IsChecked());
  // Names the member by kAppUid alone. The tick just set is provisional: the next state update
  // refills the rows from each member's kSelectStatus.
  const Variant member = Variant::Object({{kAppUid, list_[index][kAppUid]}});
  SendAction(button->IsChecked() ? Action::kSelect : Action::kDeselect, member);
}

int ScheduleInviteLattixView::GetItemCount() const {
  return list_.IsArray() ? static_cast<int>(list_.size()) : 0;
}

ATL::CComPtr<IHVFrame> ScheduleInviteLattixView::GetItemFrame(const uikit::ItemRequest& request) {
  if (request.index < 0 || request.index >= GetItemCount()) return nullptr;
  const hv::Ref<IHVFrame> row = request.ReuseOrLoad(kRowSkin);
  if (!row) return nullptr;
  const Variant& member = list_[request.index];
  const auto button = FindChildCheckButton(row, L"selectButton");
  // A reused row may still carry another member's tick, avatar and name, so each of them is set
  // again on every request.
  button->SetChecked(member.GetInt32(kSelectStatus) == kSelected);
  button->SetHidden(!can_edit_);
  AvatarViewManager& avatars = AvatarViewManager::GetInstance();
  avatars.UpdateAvatar(avatars.EnsureAvatarFrame(FindChildFrame(row, L"HeadFrame")), member);
  SetChildStaticText(row, L"nickNameStatic", member.GetStr(kLocalName));
  return row.Get();
}
