/*
 * Builds the member panel from its skins and turns the model's published properties into what its
 * children show. BuildFrame loads the root frame, the two tabs and the two search sections;
 * OnActivate then wires clicks, keys and size messages. Member and waiting lists go to the tabs'
 * lists, while a search result is split into two sections, each collapsed to its first rows or
 * expanded. User input travels the other way, as actions. Tabs and results share one area, so a
 * change is an ordered run of hiding and showing, steered by current_tab_ and by each section's
 * display and count.
 */
#include "ui/inmeeting/view/members/members_view.h"

#include <algorithm>

#include "basalt/i18n.h"
#include "contract/host_control.h"
#include "contract/member_control.h"
#include "contract/pages.h"
#include "contract/waiting_members.h"
#include "hv/button.h"
#include "hv/edit.h"
#include "hv/events.h"
#include "hv/menu.h"
#include "hv/text.h"
#include "hv/window.h"
#include "ui/controller/page_route.h"
#include "ui/inmeeting/panel_system_buttons.h"
#include "ui/inmeeting/view/members/host_control_view.h"
#include "ui/inmeeting/view/members/in_meeting_members_list_view.h"
#include "ui/inmeeting/view/members/member_control_view.h"
#include "ui/inmeeting/view/members/members_layout.h"
#include "ui/inmeeting/view/members/waiting_host_control_view.h"
#include "uikit/control/menu_anchor.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"

using namespace contract::members;
using framework::Variant;

namespace {

constexpr wchar_t kRootSkin[] = L"platformxtml:InMeetingMemberView.xml|memberViewFrame";
constexpr wchar_t kInMeetingSkin[] =
    L"platformxtml:InMeetingMemberView.xml|inMeetingMemberViewFrame";
constexpr wchar_t kWaitingSkin[] = L"platformxtml:InMeetingMemberView.xml|waitingMemberViewFrame";
constexpr wchar_t kInMeetingSearchSkin[] =
    L"platformxtml:InMeetingMemberView.xml|inMeetingMemberSearchFrame";
constexpr wchar_t kWaitingSearchSkin[] =
    L"platformxtml:InMeetingMemberView.xml|WaitingMemberSearchFrame";
constexpr wchar_t kWindowMenuSkin[] = L"platformxtml:chat_panel.xml|WndCtrlMenu";
constexpr wchar_t kWindowMenuItemSkin[] = L"platformxtml:InMeetingMemberView.xml|WndCtrlMenuItm";

constexpr wchar_t kCheckedLeftTab[] = L"left_button_switch_tab_checked_opt";
constexpr wchar_t kCheckedRightTab[] = L"right_button_switch_tab_checked_opt";
constexpr wchar_t kUncheckedTab[] = L"member_button_switch_tab_unchecked_opt";

// The menu opens a little over the button's foot, as a drop-down of the title bar.
constexpr int kWindowMenuOverlap = 4;

const PageRoute<MembersController> kRoute(contract::page::kMembers);

void SetHidden(IHVFrame* frame, bool hidden) {
  // This and the two SetText helpers skip a null frame, so callers need no check of their own for
  // a child that the skin lacks or that is not built yet.
  if (frame) frame->SetHidden(hidden);
}

void SetText(IHVStatic* label, const Variant& text) {
  if (label) label->SetText(text.AsWStr());
}

void SetText(IHVButton* button, std::wstring_view text) {
  if (button) button->SetText(text);
}

unsigned CountOf(const Variant& list) { return static_cast<unsigned>(list.AsArray().size()); }

// `frame`'s rectangle in `ancestor`, which holds it.
RECT RectIn(IHVFrame* frame, IHVFrame* ancestor) {
  RECT rect = frame->GetRectInWindow();
  const RECT origin = ancestor->GetRectInWindow();
  // Both rectangles are in window coordinates, so the ancestor's corner is taken off. A frame at
  // (30, 200) in an ancestor at (10, 50) comes out at (20, 150).
  OffsetRect(&rect, -origin.left, -origin.top);
  return rect;
}

}  // namespace

MembersView::~MembersView() {
  // OnDeactivate drops this reference, so a frame still held here means that the view is going
  // without having been deactivated.
  if (member_view_frame_) ORVANE_LOG(Error) << "member_view_frame_ is not nullptr.";
}

unsigned MembersView::Section::max_count() const {
  // A negative limit becomes 0 before the cast, which would otherwise turn it into a huge count
  // and let every row through.
  return static_cast<unsigned>(std::max<int64_t>(0, info.GetInt64(kMaxCount)));
}

// The reference points into the section's info and must not be kept past the next search result,
// which replaces that info.
const Variant& MembersView::Section::list() const { return info[kSearchList]; }

void MembersView::Section::ShowCollapsedTexts() const {
  // Also undoes the expanded state, whose button text is the one for collapsing.
  SetText(title, info[kSectionDesc]);
  SetText(more, info[kShowMoreDesc].AsWStr());
}

void MembersView::SubscribeProperties(Model* model) {
  // Handlers here tolerate a null value and a child that does not exist, because the model may
  // publish before the frame is built or after the children are dropped.
  Subscribe(model, Property::kTitle, [this](const Variant& title) {
    if (!title.IsNull()) SetText(Find<IHVStatic>(L"titleStatic"), title);
  });
  Subscribe(model, Property::kDocked, &MembersView::OnDockStateChanged);
  Subscribe(model, Property::kSpeakers, &MembersView::OnSpeakingMembersChanged);
  Subscribe(model, Property::kLock, &MembersView::OnTitleLockTipChanged);
  Subscribe(model, Property::kWaitingRoomAvailable, &MembersView::OnWaitingRoomEnabledChanged);
  Subscribe(model, Property::kMembers, &MembersView::OnMemberListChanged);
  Subscribe(model, Property::kScrollToTop, [this](const Variant& flag) {
    if (in_meeting_list_) in_meeting_list_->ScrollToTop(flag);
  });
  Subscribe(model, Property::kWaitingMembers, &MembersView::OnWaitingListChanged);
  Subscribe(model, Property::kListedWaitingMembers, [this](const Variant& members) {
    if (waiting_list_) waiting_list_->ReportListedMembers(members);
  });
  Subscribe(model, Property::kScrollWaitingToTop, [this](const Variant& flag) {
    if (waiting_list_) waiting_list_->ScrollToTop(flag);
  });
  Subscribe(model, Property::kInMeetingTabText, [this](const Variant& text) {
    if (!text.IsNull()) SetText(in_meeting_tab_, text.AsWStr());
  });
  Subscribe(model, Property::kWaitingTabText, [this](const Variant& text) {
    if (!text.IsNull()) SetText(waiting_tab_, text.AsWStr());
  });
  Subscribe(model, Property::kSearchResult, &MembersView::OnSearchResultChanged);
  Subscribe(model, Property::kOrganisationsChanged, &MembersView::OnUserOrgInfoUpdate);
}

hv::Ref<IHVFrame> MembersView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  // A second call hands back the frame built before, so children are not created twice.
  if (member_view_frame_) return member_view_frame_;
  member_view_frame_ = LoadSkin(kRootSkin, host);
  if (!member_view_frame_) return nullptr;

  search_edit_ = Find<IHVEdit>(L"SearchEdit");
  not_found_ = Find(L"NotFoundStatic");
  clear_button_ = Find(L"ClearBtn");
  content_panel_ = Find(L"contentPanel");
  inner_member_panel_ = Find(L"innerMemberPanel");
  search_panel_ = Find(L"searchPanel");
  search_separator_ = Find(L"searchSeperator");
  // The separator belongs to the search results, and the panel starts with the tabs.
  SetHidden(search_separator_, true);
  switch_panel_ = Find(L"memberSwitchPanel");
  in_meeting_tab_ = Find<IHVButton>(L"inMeetingTabBtn");
  waiting_tab_ = Find<IHVButton>(L"waitingMemberTabBtn");
  speakers_panel_ = Find(L"SpeakingMembersPanel");

  BuildInMeetingTab();
  BuildWaitingTab();
  // This list gets no model id: its rows come from ShowInMeetingSearchResult. The waiting one
  // below has a model id and also gets this view, as the waiting tab's list does.
  in_meeting_search_list_ = MakeChild<InMeetingMembersListView>(
      nullptr, BuildSection(kInMeetingSearchSkin, inner_member_panel_, in_meeting_search_));
  waiting_search_list_ = MakeChild<WaitingMembersListView>(
      contract::waiting_members::kModelId,
      BuildSection(kWaitingSearchSkin, search_panel_, waiting_search_), {}, this);

  window_menu_.Reset(CreateByXtml<IHVMenu>(kWindowMenuSkin));
  // Both tab frames exist only now, so the tab chosen so far can be applied to them and the other
  // one hidden.
  SetCurrentTab(current_tab_);
  return member_view_frame_;
}

void MembersView::BuildInMeetingTab() {
  in_meeting_frame_ = CreateByXtml<IHVFrame>(kInMeetingSkin, inner_member_panel_);
  const auto content = FindChild<IHVFrame>(in_meeting_frame_, L"contentPanel");
  // The list and both control views share the content panel of the tab's own skin, which is a
  // different one from the root frame's panel of the same name. OnMemberListChanged hands the list
  // its rows.
  in_meeting_list_ = MakeChild<InMeetingMembersListView>(nullptr, content);
  host_control_ = MakeChild<HostControlView>(contract::host_control::kModelId, content);
  member_control_ = MakeChild<MemberControlView>(contract::member_control::kModelId, content);
}

void MembersView::BuildWaitingTab() {
  waiting_frame_ = CreateByXtml<IHVFrame>(kWaitingSkin, inner_member_panel_);
  no_waiting_ = FindChild<IHVFrame>(waiting_frame_, L"NoWaitingMembersStatic");
  const auto content = FindChild<IHVFrame>(waiting_frame_, L"contentPanel");
  waiting_list_ =
      MakeChild<WaitingMembersListView>(contract::waiting_members::kModelId, content, {}, this);
  waiting_host_control_ =
      MakeChild<WaitingHostControlView>(contract::host_control::kModelId, content);
}

hv::Ref<IHVFrame> MembersView::BuildSection(std::wstring_view skin, IHVFrame* parent,
                                            Section& section) {
  // Clears the info, count and display left from an earlier build before the new children are
  // looked up.
  section = {};
  section.frame = CreateByXtml<IHVFrame>(skin, parent);
  section.title = FindChild<IHVStatic>(section.frame, L"MemberState");
  section.more = FindChild<IHVButton>(section.frame, L"MoreBtn");
  // Stays hidden until a search result has more rows than the section shows at first.
  SetHidden(section.more, true);
  return FindChild<IHVFrame>(section.frame, L"contentPanel");
}

void MembersView::OnActivate() {
  OnClick(in_meeting_tab_, &MembersView::OnInMeetingTabBtnClick);
  OnClick(waiting_tab_, &MembersView::OnWaitingMemberTabBtnClick);
  OnClick(in_meeting_search_.more, &MembersView::OnInMeetingSearchMoreClick);
  OnClick(waiting_search_.more, &MembersView::OnInWaitingRoomSearchMoreClick);
  OnClick(L"wndCtrlMenuBtn", &MembersView::OnWndCtrlMenuBtnClick);
  // Its own window merges back into the meeting window, as the chat's does.
  OnClick(L"WndControlBtn", [this] { SendAction(Action::kDockIn); });
  for (const int event : {hv::event::kSysMinimize, hv::event::kSysMaximize, hv::event::kSysClose,
                          hv::event::kSysRestore}) {
    // The event is captured by value, as the loop variable is gone when the button is pressed.
    // Closing is passed in as a callback, so that it goes through Close and its action.
    On(L"sysButton", event, [this, event](IZRData* command) {
      in_meeting::AnswerPanelSystemButton(window(), event, command, [this] { Close(); });
    });
  }
  On(search_edit_, hv::event::kFocusChanged, &MembersView::OnSearchEditFocusChanged);
  On(search_edit_, hv::event::kTextChanged, &MembersView::SearchEditChanged);
  OnClick(clear_button_, &MembersView::OnClearBtnClick);
  messages_.AddMessageHandler(search_edit_, hv::MessageId::kKeyDown,
                              [this](hv::Message& message) { OnSearchKey(message); });
  // Listens on the whole section, so that keys pressed on the rows and their buttons reach
  // OnFoundRowKey too; that method does its own filtering.
  for (IHVFrame* const section : {in_meeting_search_.frame.Get(), waiting_search_.frame.Get()}) {
    messages_.AddListener(section, [this](hv::Message& message) { OnFoundRowKey(message); });
  }
  messages_.AddMessageHandler(member_view_frame_, hv::MessageId::kSizeChanged,
                              [this] { AdjustLayout(); });
  // The title row lays itself out anew as its buttons come and go, not only with the panel.
  messages_.AddMessageHandler(Find(L"SpeakingMembers"), hv::MessageId::kSizeChanged,
                              [this] { FitSpeakers(); });
  // The handlers above hear of later size changes only, so the first layout is run by hand.
  LayOutAnew();
}

void MembersView::OnDeactivate() {
  waiting_list_ = nullptr;
  waiting_host_control_ = nullptr;
  in_meeting_list_ = nullptr;
  host_control_ = nullptr;
  member_control_ = nullptr;
  window_menu_.Reset();
  // With this null, BuildFrame loads the skin anew next time, and AdjustLayout and LayOutAnew
  // return at once.
  member_view_frame_ = nullptr;
  in_meeting_frame_ = nullptr;
  waiting_frame_ = nullptr;
}

// ---- Layout and tabs ----------------------------------------------------------------------------

void MembersView::AdjustLayout() {
  if (!member_view_frame_ || !content_panel_) return;
  const RECT panel = member_view_frame_->GetRect();
  // Only the panel's size counts, not where it lies: 300 by 600 gives a content from (0, 80) to
  // (300, 600).
  content_panel_->SetRect(
      members_layout::ContentRect({panel.right - panel.left, panel.bottom - panel.top}));
  LayoutTabButtons();
}

void MembersView::LayoutTabButtons() {
  if (!switch_panel_ || !in_meeting_tab_ || !waiting_tab_) return;
  // Works from the switch's current rectangle, so it has to follow any layout that moves or
  // resizes the switch.
  const auto buttons = members_layout::SplitTabButtons(switch_panel_->GetRect());
  in_meeting_tab_->SetRect(buttons.in_meeting);
  waiting_tab_->SetRect(buttons.waiting);
}

void MembersView::OnInMeetingTabBtnClick() {
  ORVANE_LOG(Trace) << "[UI Click] The in-meeting tab";
  SetCurrentTab(Tab::kInMeeting);
}

void MembersView::OnWaitingMemberTabBtnClick() {
  ORVANE_LOG(Trace) << "[UI Click] The waiting-room tab";
  SetCurrentTab(Tab::kWaiting);
}

void MembersView::SetCurrentTab(Tab tab) {
  // Stored first, so that a choice made before the frame is built is still applied by BuildFrame,
  // and later again by OnMemberListChanged.
  current_tab_ = tab;
  const bool in_meeting = tab == Tab::kInMeeting;
  if (!in_meeting && tab != Tab::kWaiting) return;
  SetHidden(in_meeting_frame_, !in_meeting);
  SetHidden(waiting_frame_, in_meeting);
  // The checked style differs by side, while the unchecked one serves both buttons.
  if (in_meeting_tab_) in_meeting_tab_->SetStyle(in_meeting ? kCheckedLeftTab : kUncheckedTab);
  if (waiting_tab_) waiting_tab_->SetStyle(in_meeting ? kUncheckedTab : kCheckedRightTab);
}

void MembersView::OnSwitchTab(const Variant& index) {
  // During a search SetCurrentTab would bring a tab's frame back into the area where the results
  // lie.
  if (index.IsNull() || IsSearchShown()) return;
  switch (index.AsInt64()) {
    case 0:
      return SetCurrentTab(Tab::kInMeeting);
    case 1:
      return SetCurrentTab(Tab::kWaiting);
  }
}

bool MembersView::IsSearchShown() const {
  // ShowMemberLists sets both back to kNone, which is what lets OnSwitchTab work again.
  return in_meeting_search_.display != Display::kNone || waiting_search_.display != Display::kNone;
}

// ---- What the model publishes -------------------------------------------------------------------

void MembersView::OnDockStateChanged(const Variant& docked) {
  if (docked.IsNull()) return;
  // The menu button shows while docked; the system buttons and the button for merging back show
  // while the panel has its own window.
  hv::helper::SetChildHidden(member_view_frame_, L"wndCtrlMenuBtn", !docked.AsBool());
  hv::helper::SetChildHidden(member_view_frame_, L"sysButton", docked.AsBool());
  hv::helper::SetChildHidden(member_view_frame_, L"WndControlBtn", docked.AsBool());
  if (host_control_) host_control_->SetDocked(docked.AsBool());
  if (member_control_) member_control_->SetStubHidden(docked.AsBool());
  if (waiting_host_control_) waiting_host_control_->SetDocked(docked.AsBool());
  if (waiting_list_) waiting_list_->SetDocked(docked.AsBool());
}

void MembersView::OnWaitingRoomEnabledChanged(const Variant& available) {
  if (available.IsNull()) return;
  waiting_room_available_ = available.AsBool();
  SetHidden(switch_panel_, !waiting_room_available_);
  // Without the switch the user could not leave the waiting tab, so the panel goes back to the
  // meeting's one.
  if (!waiting_room_available_) SetCurrentTab(Tab::kInMeeting);
  // The rows take the switch's band, or give it back, at once.
  LayOutAnew();
}

void MembersView::OnMemberListChanged(const Variant& list) {
  if (list.IsNull()) return;
  // A published member list also ends the display of search results. The order matters:
  // ShowMemberLists may unhide both tab frames, and SetCurrentTab then hides the one that is not
  // current.
  ShowMemberLists();
  SetCurrentTab(current_tab_);
  // Kept so that OnUserOrgInfoUpdate can hand the same rows to the list again.
  member_list_ = list;
  if (in_meeting_list_) in_meeting_list_->UpdateMemberList(list);
}

void MembersView::ShowMemberLists() {
  SetHidden(inner_member_panel_, false);
  SetHidden(search_separator_, true);
  // With a waiting room both tab frames are visible when this method ends, so its caller has to
  // choose one with SetCurrentTab.
  if (waiting_room_available_) {
    SetHidden(switch_panel_, false);
    SetHidden(waiting_frame_, false);
  }
  SetHidden(in_meeting_frame_, false);
  SetHidden(not_found_, true);
  SetHidden(search_panel_, true);
  SetHidden(in_meeting_search_.frame, true);
  SetHidden(waiting_search_.frame, true);
  // The sections are hidden without a mouse move, so tips open on their rows are closed by hand.
  if (in_meeting_search_list_) in_meeting_search_list_->HideDetailTips();
  if (waiting_search_list_) waiting_search_list_->HideDetailTips();
  // Back at the tabs, the dock may choose one again.
  in_meeting_search_.display = Display::kNone;
  waiting_search_.display = Display::kNone;
}

void MembersView::OnWaitingListChanged(const Variant& list) {
  if (list.IsNull()) return;
  // The same emptiness steers the placeholder and the host's controls, so both follow each
  // published list.
  SetHidden(no_waiting_, !list.AsArray().empty());
  if (waiting_host_control_) waiting_host_control_->SetAnyoneWaiting(!list.AsArray().empty());
  if (waiting_list_) waiting_list_->UpdateUserList(list);
}

void MembersView::OnSpeakingMembersChanged(const Variant& speakers) {
  if (speakers.IsNull()) return;
  speakers_text_ = speakers[kText].AsWStr();
  speakers_names_ = speakers[kMembersText].AsWStr();
  // Beside the count, the strip comes and goes without moving a row under the pointer.
  SetHidden(speakers_panel_, !speakers.GetBool(kVisible));
  // Runs after the panel's visibility is set, since the fitting measures the label and the mark as
  // laid out.
  FitSpeakers();
}

// Where the room runs short, "Speaking: " gives way first and then the mark, so that the names
// keep what room there is. The mark's room, with the gap after it, is measured while it shows, so
// the choice is the same whether it shows now or not.
void MembersView::FitSpeakers() {
  const auto label = Find<IHVStatic>(L"SpeakingMembers");
  const auto mark = Find(L"SpeakingMark");
  if (!label || !mark) return;
  label->SetToolTip(speakers_names_);
  const bool mark_shown = !mark->IsHidden();
  if (mark_shown && mark->GetWidth() > 0) {
    // Measured from the mark's left edge to the label's, which takes in the gap as well. While the
    // mark is hidden the last measured value stays in use.
    speaking_mark_room_ = label->GetScreenRect().left - mark->GetScreenRect().left;
  }
  // A hidden mark leaves its room to the label, so it is taken off again: a label of 200 with a
  // mark's room of 20 counts as 180, the same as when the mark shows. Without this the mark could
  // flicker on and off.
  const int room_with_mark = label->GetWidth() - (mark_shown ? 0 : speaking_mark_room_);
  const auto fits = [&](const std::wstring& text) {
    return hv::helper::CalcTextSize(label->GetFont(), text).cx <= room_with_mark;
  };
  // Without names there is nothing shorter to fall back on, so the full text stays even if it is
  // too wide.
  const bool full = fits(speakers_text_) || speakers_names_.empty();
  label->SetText(full ? speakers_text_ : speakers_names_);
  // The mark goes only when even the names alone are too wide beside it.
  SetHidden(mark, !full && !fits(speakers_names_));
}

void MembersView::LayOutAnew() {
  if (!member_view_frame_) return;
  // The frame is laid out first, because AdjustLayout reads the rectangles that result from it.
  member_view_frame_->UpdateLayout();
  AdjustLayout();
}

void MembersView::OnTitleLockTipChanged(const Variant& lock) {
  if (!lock.IsObject()) return;
  const int command = lock.GetBool(kFlag) ? SW_SHOW : SW_HIDE;
  const auto text = Find(L"titleStaticLockTip");
  const auto image = Find(L"titleImageLockTip");
  if (text) text->Show(command);
  // The text is already handled here, so a skin without the image still shows or hides the text.
  if (!image) return;
  image->Show(command);
  if (command == SW_SHOW) image->SetToolTip(lock[kTips].AsWStr());
}

void MembersView::OnUserOrgInfoUpdate(const Variant& value) {
  if (value.IsNull()) {
    ORVANE_LOG(Error) << "error: new_value is nulllptr !!!";
    return;
  }
  ORVANE_LOG(Trace) << framework::VariantToString(value);
  // The value serves only as a signal. The rows are the same, so the last list is handed over
  // again for the list view to draw with the changed organisations.
  if (in_meeting_list_ && !member_list_.IsNull()) in_meeting_list_->UpdateMemberList(member_list_);
}

void MembersView::OnWaitingMemberAction(const Variant& member) {
  // Passes the member on unchanged, so the model decides what follows.
  SendAction(Action::kListedWaitingMember, member);
}

// ---- The title bar ------------------------------------------------------------------------------

void MembersView::OnWndCtrlMenuBtnClick() {
  const auto button = Find(L"wndCtrlMenuBtn");
  if (!window_menu_ || !button) return;
  window_menu_->Show(SW_HIDE);
  // The entries are appended anew on each click; without this they would pile up.
  window_menu_->RemoveAllItems();
  const std::pair<const wchar_t*, Action> entries[] = {{L"IDS_IM_CLOSE", Action::kClose},
                                                       {L"IDS_IM_POPUP_WND", Action::kPopOut}};
  // The table's order is the menu's order. An item that cannot be created is skipped and the
  // others still appear.
  for (const auto& [text, action] : entries) {
    const auto item = CreateByXtml<IHVMenuItem>(kWindowMenuItemSkin, window_menu_);
    if (!item) continue;
    item->SetText(ZRLoadString(text));
    window_menu_->AppendItem(item);
    // The action is captured by value, since the item is chosen after this method has returned.
    On(item, hv::event::kMenuItemChosen, [this, action] { SendAction(action); });
  }
  uikit::PopupBelowButton(window_menu_, button, 0, kWindowMenuOverlap);
}

// Only asks for the closing; no frame or child is released here.
void MembersView::Close() { SendAction(Action::kClose); }

// ---- Search -------------------------------------------------------------------------------------

void MembersView::SearchEditChanged() {
  const std::string text = hv::helper::GetEditText(search_edit_);
  SetHidden(clear_button_, text.empty());
  ORVANE_LOG(Trace) << "search_text: " << text;
  // Sent on each change, an empty text included, which is how the model learns that the search is
  // over.
  SendAction(Action::kSearch, Variant::Object({{kSearchText, text}}));
}

// The edit raises its change for the emptied text, as for a typed one, so the search ends there.
void MembersView::OnClearBtnClick() {
  if (search_edit_) search_edit_->SetText(L"");
}

void MembersView::OnSearchKey(hv::Message& message) {
  // Escape is consumed only while there is text to clear. In an empty edit it stays unhandled and
  // can go on to whoever comes next.
  if (message.key == VK_ESCAPE && !hv::helper::GetEditText(search_edit_).empty()) {
    search_edit_->SetText(L"");
    message.handled = true;
  } else if (message.key == VK_DOWN) {
    // The first list that accepts the focus ends the chain, and the results come before the tabs'
    // lists. When none accepts it, the key stays unhandled.
    message.handled = (in_meeting_search_list_ && in_meeting_search_list_->FocusRows()) ||
                      (waiting_search_list_ && waiting_search_list_->FocusRows()) ||
                      (in_meeting_list_ && in_meeting_list_->FocusRows()) ||
                      (waiting_list_ && waiting_list_->FocusRows());
  }
}

// Escape on a found row, or on a button of one, takes the keyboard back to the search, whose next
// Escape empties it.
void MembersView::OnFoundRowKey(hv::Message& message) {
  // The listener gets the section's messages of all kinds, so anything but Escape going down
  // passes through untouched.
  if (message.id != hv::MessageId::kKeyDown || message.key != VK_ESCAPE || !search_edit_) return;
  hv::FocusByKeyboard(search_edit_);
  message.handled = true;
}

void MembersView::OnSearchEditFocusChanged(IZRData* data) {
  if (!search_edit_ || !data) return;
  // Focus changes nothing but the border's style; the text and the results stay as they are.
  const bool focused = data->GetInt(L"bFocus") != 0;
  search_edit_->SetStyle(focused ? L"frame-border-focus" : L"frame-border-normal");
}

void MembersView::OnSearchResultChanged(const Variant& result) {
  if (result.IsNull()) return;
  // Both sections are filled before either is shown, because showing one reads the other's count
  // to place and unhide its frames.
  for (auto [section, key] : {std::pair{&in_meeting_search_, kInMeetingSearch},
                              std::pair{&waiting_search_, kWaitingSearch}}) {
    // A part missing from the result becomes an empty object, so its list counts no rows and its
    // frame is hidden below.
    section->info = result[key].IsObject() ? result[key] : Variant::Object();
    section->count = CountOf(section->list());
    // A section shows its more button only while it has more than its first rows.
    SetHidden(section->more, section->count <= section->max_count());
    // Only hides. A section with rows is unhidden further down, after its list has been updated.
    if (section->count == 0) SetHidden(section->frame, true);
  }
  if (in_meeting_search_.count == 0 && waiting_search_.count == 0) return ShowSearchNotFound();
  if (waiting_search_.count == 0) {
    SetHidden(search_panel_, true);
    SetHidden(search_separator_, true);
  }
  if (in_meeting_search_.count != 0) {
    // A new result starts collapsed even if the user had expanded the section for the previous
    // one.
    in_meeting_search_.display = Display::kCollapsed;
    ShowInMeetingSearchResult(Display::kCollapsed);
  }
  // Comes after the in-meeting section, whose showing hides the search panel and the separator
  // that this step places and shows.
  if (waiting_search_.count != 0) {
    waiting_search_.display = Display::kCollapsed;
    ShowWaitingSearchResult(Display::kCollapsed);
  }
}

void MembersView::ShowSearchNotFound() {
  SetHidden(switch_panel_, true);
  // This panel holds the tab frames and the in-meeting section, and the search panel holds the
  // waiting section, so hiding the two clears the whole area for the message.
  SetHidden(inner_member_panel_, true);
  SetHidden(search_panel_, true);
  SetHidden(search_separator_, true);
  SetHidden(not_found_, false);
  HideDetailTips();
}

void MembersView::HideDetailTips() {
  // Covers the tabs' lists as well as the results, since a search may start while a tip is open
  // over a tab's row.
  if (in_meeting_list_) in_meeting_list_->HideDetailTips();
  if (waiting_list_) waiting_list_->HideDetailTips();
  if (in_meeting_search_list_) in_meeting_search_list_->HideDetailTips();
  if (waiting_search_list_) waiting_search_list_->HideDetailTips();
}

void MembersView::ShowInMeetingSearchResult(Display display) {
  Section& section = in_meeting_search_;
  switch (display) {
    case Display::kCollapsed:
      section.ShowCollapsedTexts();
      HideDetailTips();
      if (in_meeting_search_list_) {
        // The limit cuts the list to the section's first rows; the expanded case below passes the
        // list without one.
        in_meeting_search_list_->UpdateMemberList(section.list(), section.max_count());
      }
      ShowInMeetingSearchFrame();
      // Must follow ShowInMeetingSearchFrame, which hides the search panel and the separator. On a
      // return from the expanded state this brings the waiting section back.
      if (waiting_search_.count != 0) {
        SetHidden(search_separator_, false);
        SetHidden(waiting_search_.frame, false);
        SetHidden(search_panel_, false);
      }
      return;
    case Display::kExpanded:
      // The whole section takes the content: the waiting section's panel would lie over its rows.
      SetHidden(waiting_search_.frame, true);
      SetHidden(search_panel_, true);
      HideDetailTips();
      if (in_meeting_search_list_) in_meeting_search_list_->UpdateMemberList(section.list());
      // The next click collapses the section again, and ShowCollapsedTexts then restores the
      // button's own text.
      SetText(section.more, ZRLoadString(L"IDS_COLLAPSE_ALL"));
      SetHidden(search_separator_, true);
      return;
    case Display::kNone:
      return;
  }
}

void MembersView::ShowWaitingSearchResult(Display display) {
  Section& section = waiting_search_;
  switch (display) {
    case Display::kCollapsed:
      section.ShowCollapsedTexts();
      HideDetailTips();
      if (waiting_search_list_) {
        waiting_search_list_->UpdateSearchUserList(section.list(), section.max_count());
      }
      // The in-meeting section first, so that the waiting one is placed under its rows.
      if (in_meeting_search_.count != 0) {
        SetHidden(in_meeting_search_.frame, false);
        SetHidden(inner_member_panel_, false);
      }
      // Run on each collapse, since expanding stretches the search panel over the whole content.
      PlaceWaitingSection();
      SetHidden(search_separator_, false);
      ShowWaitingSearchFrame();
      return;
    case Display::kExpanded: {
      SetHidden(in_meeting_search_.frame, true);
      HideDetailTips();
      // Unlike the collapsed case, the full list goes in without a limit.
      if (waiting_search_list_) waiting_search_list_->UpdateUserList(section.list());
      // The in-meeting section is hidden by now, so the panel may cover its place too.
      if (search_panel_ && content_panel_) search_panel_->SetRect(content_panel_->GetRect());
      SetText(section.more, ZRLoadString(L"IDS_COLLAPSE_ALL"));
      SetHidden(search_separator_, true);
      return;
    }
    case Display::kNone:
      return;
  }
}

void MembersView::ShowInMeetingSearchFrame() {
  SetHidden(not_found_, true);
  SetHidden(switch_panel_, true);
  SetHidden(in_meeting_frame_, true);
  SetHidden(waiting_frame_, true);
  // The waiting results are hidden here even if they have rows; the callers bring them back
  // afterwards.
  SetHidden(search_panel_, true);
  SetHidden(search_separator_, true);
  SetHidden(inner_member_panel_, false);
  SetHidden(in_meeting_search_.frame, false);
}

void MembersView::ShowWaitingSearchFrame() {
  // Leaves the inner panel and the in-meeting section alone, as their rows may be standing above
  // this section.
  SetHidden(not_found_, true);
  SetHidden(switch_panel_, true);
  SetHidden(in_meeting_frame_, true);
  SetHidden(waiting_frame_, true);
  SetHidden(waiting_search_.frame, false);
  SetHidden(search_panel_, false);
}

// Under the in-meeting rows that are really shown: the collapsed section's first rows.
void MembersView::PlaceWaitingSection() {
  if (!member_view_frame_ || !search_panel_ || !search_separator_ || !content_panel_) return;
  // Seven found with a limit of three show three rows, so the waiting section starts 20 + 3 * 44 =
  // 152 under the in-meeting one's top.
  const unsigned shown = std::min(in_meeting_search_.count, in_meeting_search_.max_count());
  // Without in-meeting rows the waiting section starts at the top of the content.
  RECT in_meeting = content_panel_->GetRect();
  if (shown != 0 && in_meeting_search_.frame) {
    // The section lies in a nested panel, while the rectangles set below count from the root
    // frame, so it is converted first.
    in_meeting = RectIn(in_meeting_search_.frame, member_view_frame_);
    // The section's own frame may end elsewhere; the waiting section runs to the content's foot.
    in_meeting.bottom = content_panel_->GetRect().bottom;
  }
  const auto place = members_layout::PlaceWaitingSection(in_meeting, shown);
  search_separator_->SetRect(place.separator);
  search_panel_->SetRect(place.panel);
}

void MembersView::OnInMeetingSearchMoreClick() {
  ORVANE_LOG(Trace) << "[UI Click] The more button of the meeting's results";
  // Toggled first, so that the display passed on is the new state.
  in_meeting_search_.Toggle();
  ShowInMeetingSearchResult(in_meeting_search_.display);
}

void MembersView::OnInWaitingRoomSearchMoreClick() {
  ORVANE_LOG(Trace) << "[UI Click] The more button of the waiting room's results";
  // Also toggled before showing; the collapsed case then places the section anew under the
  // in-meeting rows.
  waiting_search_.Toggle();
  ShowWaitingSearchResult(waiting_search_.display);
}

void MembersView::Section::Toggle() {
  // A section at kNone stays there, so a click cannot open one that no search result has shown.
  if (display == Display::kCollapsed)
    display = Display::kExpanded;
  else if (display == Display::kExpanded)
    display = Display::kCollapsed;
}

// ---- The controller
// -------------------------------------------------------------------------------

void MembersController::Call(std::string_view /*action*/, Variant /*params*/) {}

Variant MembersController::Query(std::string_view key, Variant /*params*/) {
  // An unknown key, and a view that is missing or has no frame yet, give an empty value, so a
  // caller has to check before using the handle.
  if (key != kWindowHandleQuery || !view_ || !view_->root_frame()) return {};
  return Variant(static_cast<const void*>(view_->root_frame()->GetHwnd()));
}
