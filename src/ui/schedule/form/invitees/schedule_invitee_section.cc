/*
 * Runs two matching strips of a meeting form, one for invitees and one for hosts, each fed either
 * by a search box or by a list picked in Lattix. Model properties arrive through the subscriptions
 * and update the strips, the boxes and the member-count texts; clicks, focus and box events go
 * back to the model as actions. Each strip's mode flag decides which source the request takes its
 * members from. A mode may arrive before the frame exists, so the avatar lists are created both on
 * a mode change and when the frame is built. Shared code takes a strip as its argument and finds
 * the elements through that strip's name table.
 */
#include "ui/schedule/form/invitees/schedule_invitee_section.h"

#include "ui/schedule/form/schedule_meeting_view.h"
#include "ui/schedule/lattix/lattix_picker.h"
#include "ui/schedule/search/schedule_host_search_view.h"
#include "ui/schedule/search/schedule_invite_search_view.h"
#include "ui/schedule/search/search_events.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/app_text.h"
#include "util/log.h"

using namespace contract::schedule_form;
using framework::Variant;
using ToOwner = schedule_search_event::ToOwner;

namespace {

// Both strips build their avatars with this number, and the mark below starts one above it, so
// change the two together.
constexpr int kMostAvatars = 7;
// The smallest member count that shows the "more" mark: a count of 7 hides it, a count of 8 shows
// it.
constexpr int kMoreMarkFrom = 8;
constexpr hv::Insets kStripMargin = {4, 0, 4, 0};
constexpr char kWhiteFallback[] = "#ffffff";

}  // namespace

// The element names that differ between the two strips. UpdateStrip, SwitchMode and
// EnsureStripList look elements up through this table, so a new strip element needs a name in both
// tables below.
struct ScheduleInviteeSection::StripNames {
  std::wstring_view mode_frame;
  std::wstring_view list_frame;
  std::wstring_view list_view;
  std::wstring_view detail_frame;
  std::wstring_view under_line;
  std::wstring_view title;
  std::wstring_view has_more;
  std::wstring_view limit_error;
};

const ScheduleInviteeSection::StripNames ScheduleInviteeSection::kInviteeNames = {
    .mode_frame = L"ExternalInviteMemberFrame",
    .list_frame = L"ExternalUserListFrame",
    .list_view = L"ExternalUserListView",
    .detail_frame = L"ExternalUserDetailFrame",
    .under_line = L"UnderLine",
    .title = L"ExternalInviteMemberTitleStatic",
    .has_more = L"HasMore",
    .limit_error = L"ExternalInviteMemberLimitErrorStatic",
};

const ScheduleInviteeSection::StripNames ScheduleInviteeSection::kHostNames = {
    .mode_frame = L"ExternalHostMemberFrame",
    .list_frame = L"ExternalHostUserListFrame",
    .list_view = L"ExternalHostUserListView",
    .detail_frame = L"ExternalHostUserDetailFrame",
    .under_line = L"HostUnderLine",
    .title = L"ExternalHostMemberTitleStatic",
    .has_more = L"HostHasMore",
    .limit_error = L"ExternalHostMemberLimitErrorStatic",
};

ScheduleInviteeSection::ScheduleInviteeSection(ScheduleMeetingView& form)
    : ScheduleFormSection(form),
      invitees_{.user_type = UserType::kInvitee, .names = kInviteeNames, .avatars{kMostAvatars}},
      hosts_{.user_type = UserType::kHost, .names = kHostNames, .avatars{kMostAvatars}} {}

ScheduleInviteeSection::~ScheduleInviteeSection() = default;

// The form's list is fetched in either mode, but ListOf passes it on only while the invitee
// strip's mode is off.
Variant ScheduleInviteeSection::GetInviteList() const {
  return ListOf(invitees_, form().GetInviteList());
}

Variant ScheduleInviteeSection::GetAppointedHostList() const {
  return ListOf(hosts_, form().GetAppointedHostList());
}

// Writes both keys each time, even when a list is null or empty, and uses the same getters that
// other callers see, so the request can't differ from them.
void ScheduleInviteeSection::CompleteRequest(Variant& request) {
  request.Set(kInviteList, GetInviteList()).Set(kAppointedHostList, GetAppointedHostList());
}

// With the mode off, the search box's list is the answer and the strip's own list is ignored, even
// if it still holds people. With the mode on, an empty array stays an empty array, while a strip
// that has received no array yields a null Variant.
Variant ScheduleInviteeSection::ListOf(const Strip& strip, const Variant& box_list) const {
  if (!strip.mode) return box_list;
  return strip.list.IsArray() ? strip.list : Variant();
}

// The boxes are looked up inside the callbacks, at the time a value arrives, because either may
// not exist then; a value that comes without its box is dropped.
void ScheduleInviteeSection::SubscribeProperties(Model* model) {
  ScheduleMeetingView& form = this->form();
  form.SubscribeProperty(model, Property::kMemberListChanged, [&form](const Variant& value) {
    if (auto* box = form.invite_search_view()) {
      box->UpdateMemberList(Variant::Object({{contract::schedule_search::kMemberList, value}}));
    }
  });
  // Despite the similar names, this property feeds the host box, while kMemberListChanged above
  // feeds the invitee box. Both wrap the value under the same key.
  form.SubscribeProperty(model, Property::kMemberList, [&form](const Variant& value) {
    if (auto* box = form.host_search_view()) {
      box->UpdateMemberList(Variant::Object({{contract::schedule_search::kMemberList, value}}));
    }
  });
  form.SubscribeProperty(model, Property::kWorkplaceInvitees,
                         [this](const Variant& value) { OnInviteListUiInternalMember(value); });
  form.SubscribeProperty(model, Property::kInviteListState,
                         [this](const Variant& state) { OnExternalInviteListUpdated(state); });
  form.SubscribeProperty(model, Property::kHostListState,
                         [this](const Variant& state) { OnExternalHostListUpdated(state); });
  form.SubscribeProperty(model, Property::kInviteeFrame, [this](const Variant& shown) {
    ShowElement(L"InviteMemberFrame", shown);
  });
  form.SubscribeProperty(model, Property::kHostFrame,
                         [this](const Variant& shown) { ShowElement(L"HostMemberFrame", shown); });
  form.SubscribeProperty(model, Property::kExternalInviteeFrame,
                         [this](const Variant& mode) { OnExternalInviteModeChanged(mode); });
  form.SubscribeProperty(model, Property::kExternalHostFrame,
                         [this](const Variant& mode) { OnExternalHostModeChanged(mode); });
  form.SubscribeProperty(model, Property::kInvitees, [&form](const Variant& shown) {
    auto* box = form.invite_search_view();
    if (box && shown.IsBool()) box->ShowSearchContactNewImage(shown.AsBool());
  });
  form.SubscribeProperty(model, Property::kExternalHostPanel, [this](const Variant& shown) {
    ShowElement(L"ExternalHostPanelNew", shown);
  });
  form.SubscribeProperty(model, Property::kMemberCount,
                         [this](const Variant& count) { OnMemberCountUpdated(count); });
  form.SubscribeProperty(model, Property::kMemberCountTips,
                         [this](const Variant& shown) { OnMemberCountTipsVisible(shown); });
  form.SubscribeProperty(model, Property::kMemberCountLearnMore,
                         [this](const Variant& tips) { OnMemberCountTipsContent(tips); });
}

void ScheduleInviteeSection::BuildFrame() {
  // Lists that Lattix became the source of before the frame existed.
  if (invitees_.mode) EnsureExternalInviteListView();
  if (hosts_.mode) EnsureExternalHostListView();
}

// Connects the boxes' focus and the buttons' clicks. The focus callbacks live in the boxes, so
// OnDeactivate has to take them out again.
void ScheduleInviteeSection::OnActivate() {
  ScheduleMeetingView& form = this->form();
  // The boxes tell of their edits' focus; the form may be gone when the keyboard moves.
  const std::weak_ptr<AppBaseView> alive = form.weak_from_this();
  // Makes one callback per user type. Losing focus reports nothing, and the expiry test must come
  // before form() is used, since `this` may be no longer valid once the form is gone.
  const auto focus_reporter = [this, alive](UserType user_type) {
    return [this, alive, user_type](bool focused) {
      if (!focused || alive.expired()) return;
      this->form().SendAction(Action::kMemberBoxFocused, Variant::Object({{kUserType, user_type}}));
    };
  };
  if (auto* box = form.invite_search_view()) {
    box->SetFocusCallback(focus_reporter(UserType::kInvitee));
  }
  if (auto* box = form.host_search_view()) box->SetFocusCallback(focus_reporter(UserType::kHost));
  form.OnElementEvent(L"inviteExternalUserButton", hv::event::kClick,
                      [this] { OnInviteUserButtonClick(); });
  form.OnElementEvent(L"HostExternalUserButton", hv::event::kClick,
                      [this] { OnHostUserButtonClick(); });
  form.OnElementEvent(L"editInviteExternalUserButton", hv::event::kClick,
                      [this] { OnEditInviteExternalUserClick(); });
  form.OnElementEvent(L"editHostExternalUserButton", hv::event::kClick,
                      [this] { OnEditHostExternalUserClick(); });
  form.OnElementEvent(L"MemberCountTipsButton", hv::event::kClick,
                      [this] { OnMemberCountTipsButtonClick(); });
  // The value is read at the click, not when the handler is set, so the latest one from
  // OnMemberCountTipsContent is sent.
  form.OnElementEvent(L"MemberCountLearnMore", hv::event::kClick, [this] {
    this->form().SendAction(Action::kMemberCountLearnMore, learn_more_value_);
  });
}

void ScheduleInviteeSection::OnDeactivate() {
  // The casts give both pointers the common base type that the braced list needs. A missing box
  // stays null through the cast and is skipped.
  for (auto* box : {static_cast<SearchMemberBaseView*>(form().invite_search_view()),
                    static_cast<SearchMemberBaseView*>(form().host_search_view())}) {
    if (box) box->SetFocusCallback(nullptr);
  }
}

// Returning true marks the event as handled. Events of another kind, and the search tip, return
// false.
bool ScheduleInviteeSection::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event,
                                         const Variant& argument, Variant* /*reply*/) {
  const auto from_box = event.As<ToOwner>();
  if (!from_box) return false;
  switch (*from_box) {
    case ToOwner::kHostListUpdate:
      // The host box sends a bare list, so the user type is added here; the event below already
      // carries an argument in the form that the action takes.
      form().SendAction(Action::kPickMembers,
                        Variant::Object({{kUserType, UserType::kHost}, {kInviteList, argument}}));
      return true;
    case ToOwner::kMemberListChanged:
      // While the form isn't active the change is not sent to the model, yet it still counts as
      // handled.
      if (form().is_active()) form().SendAction(Action::kPickMembers, argument);
      return true;
    case ToOwner::kSearchTipShown:
      return false;
  }
  return false;
}

// Applies one state from the model to a strip. A null state changes nothing. Visibility, title,
// mark and limit error are set from every other state, whereas the line color, title color and
// list change only when the state brings them.
void ScheduleInviteeSection::UpdateStrip(Strip& strip, const Variant& state) {
  if (state.IsNull()) return;
  const StripNames& names = strip.names;
  const hv::Ref<IHVFrame> root = form().form_frame();
  const bool visible = state.GetBool(kInviteListVisibility);
  hv::helper::SetChildHidden(root, names.detail_frame, !visible);
  hv::helper::SetChildHidden(root, names.under_line, !visible);
  SetChildStaticText(root, names.title, state.GetStr(kInviteCountText));
  // The mark goes by the count in the state, not by the length of the list: a count of 12 shows it
  // even if the state has no list.
  hv::helper::SetChildHidden(root, names.has_more,
                             state.GetInt32(kInviteListCounts) < kMoreMarkFrom);
  hv::helper::SetChildHidden(root, names.limit_error, !state.GetBool(kInviteCountsOverLimit));
  SetChildStaticText(root, names.limit_error, state.GetStr(kInviteLimitCountText));
  // The host button's text is taken from the invitee strip's state alone. The address comparison
  // tells which of the two strips this is.
  if (&strip == &invitees_ && state.Has(kHostPickText)) {
    SetChildButtonText(root, L"HostExternalUserButton", state.GetStr(kHostPickText));
  }
  const auto line = form().FindElement(names.under_line);
  if (line && state.Has(kUnderLineColor)) {
    hv::helper::SetBackgroundColor(line, state.GetUint32(kUnderLineColor));
  }
  const std::string color = state.GetStr(kInviteCountTextColor);
  // An empty color keeps the title's present one; white is the fallback handed to the conversion.
  if (!color.empty()) {
    SetChildStaticTextColor(root, names.title, util::app::ColorFromUtf8(color, kWhiteFallback));
  }
  // Stored even while the strip is hidden, because ListOf sends this list whenever the mode is on.
  // A state without the key keeps the earlier list.
  if (state.Has(kInviteListArray)) strip.list = state[kInviteListArray];
  // A hidden strip keeps the avatars that it showed; shown again, it shows the list sent.
  if (visible) strip.avatars.SetPeople(strip.list);
}

// A value that isn't a bool leaves the mode as it was. Turning the mode off hides the frame but
// keeps the list and its avatars, so turning it on again finds them; from then on ListOf goes back
// to the box's list.
void ScheduleInviteeSection::SwitchMode(Strip& strip, const Variant& mode) {
  if (!mode.IsBool()) return;
  strip.mode = mode.AsBool();
  hv::helper::SetChildHidden(form().form_frame(), strip.names.mode_frame, !strip.mode);
  if (strip.mode) EnsureStripList(strip);
}

// Safe to repeat: once the avatars are created, later calls return at once. SwitchMode calls it
// each time the mode is turned on.
void ScheduleInviteeSection::EnsureStripList(Strip& strip) {
  if (strip.avatars.created()) return;
  strip.avatars.Create(form().FindElement(strip.names.list_frame), kStripMargin,
                       strip.names.list_view);
}

// For hosts the focus action goes out before the pick action, so the model hears of the user type
// first; for invitees no such action is sent here.
void ScheduleInviteeSection::PickFromLattix(UserType user_type) {
  ScheduleMeetingView& form = this->form();
  if (user_type == UserType::kHost) {
    form.SendAction(Action::kMemberBoxFocused, Variant::Object({{kUserType, user_type}}));
  }
  form.SendAction(Action::kLattixPick);
  // The answers may come after the form has gone, and are dropped then.
  PickLattixContacts(
      form.weak_from_this(),
      {.session_failed = [&form](int code) { form.SendAction(Action::kLattixSessionFailed, code); },
       .pick_failed = [&form](int64_t code) { form.SendAction(Action::kLattixPickFailed, code); },
       .picked =
           [&form, user_type](const Variant& contacts, int64_t code) {
             // The contacts are sent before the closing code, so the model has the list by the
             // time it hears that the pick is done. The user type tells it which strip they belong
             // to.
             form.SendAction(Action::kLattixPicked,
                             Variant::Object({{kInviteList, contacts}, {kUserType, user_type}}));
             form.SendAction(Action::kLattixPickDone, code);
           }});
}

void ScheduleInviteeSection::EditLattixList(UserType user_type) {
  form().SendAction(Action::kEditLattixList, Variant::Object({{kUserType, user_type}}));
}

void ScheduleInviteeSection::OnInviteListUiInternalMember(const Variant& value) {
  // The model's own record of the members; nothing shows it.
  if (value.IsNull()) ORVANE_LOG(Error) << "param is nullptr.";
}

void ScheduleInviteeSection::OnMemberCountTipsVisible(const Variant& shown) {
  ShowElement(L"MemberCountTipsPanel", shown);
}

// This button only closes the panel; the model opens it through OnMemberCountTipsVisible.
void ScheduleInviteeSection::OnMemberCountTipsButtonClick() {
  ShowElement(L"MemberCountTipsPanel", false);
}

void ScheduleInviteeSection::OnMemberCountUpdated(const Variant& count) {
  if (count.IsNull()) return;
  const hv::Ref<IHVFrame> root = form().form_frame();
  hv::helper::SetChildHidden(root, L"MemberCount", !count.GetBool(kVisibility));
  SetChildStaticText(root, L"MemberCount", count.GetStr(kTextDesc));
}

// Null tips leave the panel as it is. With a click span, the link gets its text and the value that
// its click will send; without one, the link's margin is set to zero. The tip text is set in both
// cases.
void ScheduleInviteeSection::OnMemberCountTipsContent(const Variant& tips) {
  if (tips.IsNull()) return;
  const hv::Ref<IHVFrame> root = form().form_frame();
  const Variant& span = tips[kClickSpan];
  if (!span.IsNull()) {
    SetChildButtonText(root, L"MemberCountLearnMore", span.GetStr(kSpan));
    learn_more_value_ = span.GetStr(kUrl);
  } else if (const auto link = form().FindElement(L"MemberCountLearnMore")) {
    link->SetMargin({});
  }
  SetChildStaticText(root, L"MemberCountTipsContent", tips.GetStr(kTipsText));
}

// Values that aren't bools, null among them, leave the element's visibility alone. The helper
// takes "hidden", hence the negation: shown = true passes false.
void ScheduleInviteeSection::ShowElement(std::wstring_view name, const Variant& shown) {
  if (shown.IsBool()) hv::helper::SetChildHidden(form().form_frame(), name, !shown.AsBool());
}
