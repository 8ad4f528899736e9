/*
 * Runs the schedule form: it holds five sections and two member boxes, passes each lifecycle step
 * to the sections, and turns the Schedule button into a request. The steps come in the order
 * SubscribeProperties, BuildFrame, OnActivate and OnDeactivate. Model properties fill the texts
 * and switches, while input goes into schedule_param_ or to the model as actions. On a click the
 * form writes its own keys, the sections then complete or replace theirs, and modify_mode_ decides
 * whether a new meeting or a change is sent. Show and UpdateModifyInfo switch the form to an
 * existing meeting, and is_loading_ shuts out input while a request runs.
 */
#include "ui/schedule/form/schedule_meeting_view.h"

#include <array>

#include "basalt/i18n.h"
#include "contract/pages.h"
#include "contract/schedule.h"
#include "contract/schedule_search.h"
#include "contract/watermark.h"
#include "hv/events.h"
#include "pages/controller_manager.h"
#include "ui/controller/route_tables.h"
#include "ui/document/document_controller.h"
#include "ui/schedule/cards/schedule_complete_view.h"
#include "ui/schedule/form/interpretation/schedule_interpretation_section.h"
#include "ui/schedule/form/invitees/schedule_invitee_section.h"
#include "ui/schedule/form/options/schedule_options_section.h"
#include "ui/schedule/form/recurrence/schedule_recurrence_section.h"
#include "ui/schedule/form/time/schedule_time_section.h"
#include "ui/schedule/search/schedule_host_search_view.h"
#include "ui/schedule/search/schedule_invite_search_view.h"
#include "ui/schedule/search/search_events.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"
#include "util/outlook.h"
#include "util/text.h"

using namespace contract::schedule_form;
using framework::Variant;
using schedule_search_event::ToBox;
using schedule_search_event::ToOwner;
namespace page = contract::page;
namespace command = contract::command;

namespace {

constexpr wchar_t kFormRoot[] = L"ScheduleView";
constexpr wchar_t kScheduleButton[] = L"ScheduleButton";
constexpr wchar_t kWaitingFrame[] = L"waitingFrame";
constexpr wchar_t kScrollView[] = L"ScheduleScrollView";
constexpr wchar_t kOutlookButton[] = L"calendarOutlookButton";
constexpr wchar_t kOtherCalendarButton[] = L"calendarOtherButton";

// What identifies this client to the scheduling service.
constexpr char kAppId[] = "1400143280";

constexpr StaticTextKey kLabels[] = {
    {L"SubjectTitleStatic", kTextSubject},
    {L"StartTitleStatic", kTextStartTime},
    {L"EndTitleStatic", kTextEndTime},
    {L"DocTitleStatic", kTextDocsTitle},
    {L"PasswordTitleStatic", kTextPasswordTitle},
    {L"CalendarTitleStatic", kTextCalendarTitle},
    {L"CheckCalendarTipsContent", kTextCheckCalendar},
    {L"LocationTitleStatic", kTextLocation},
    {L"SettingsTitleStatic", kTextSettings},
    {L"MeetingMemberStatic", kTextMembershipLimit},
    {L"VoteStatic", kVoteLabel},
    {L"TimeZoneStatic", kTextTimeZone},
    {L"PeroidMeetingSubTime", kTextPeriodSubTime},
    {L"PeroidMeetingEditTips", kTextPeriodEditTips},
    {L"InternalMeetingTitle", kInternalMeetingTitle},
};

// Pairs a check button with a key, used in two directions: for captions the key is read from the
// model's texts, and for request flags the button's state is written under it.
struct CheckButtonKey {
  const wchar_t* element;
  const char* key;
};

constexpr CheckButtonKey kSwitchCaptions[] = {
    {L"PasswordButton", kTextPasswordSwitch},
    {L"DocumentUpdateBtn", kTextUploadDocs},
    {L"muteBtn", kTextJoinMute},
    {L"watermarkBtn", kTextWatermark},
    {L"loginUserOnlyBtn", kTextLoginUsersOnly},
    {L"allowAutoEnterWaitingRoomBtn", kTextWaitingRoom},
    {L"allowEnterBeforeHost", kTextEnterBeforeHost},
    {L"allMemberRadioButton", kTextMembershipAll},
    {L"EnterpriseRadioButton", kTextMembershipInternal},
    {L"InternalMeetingButton", kInternalMeetingText},
};

// Who may join, in the order of its values.
constexpr std::array<const wchar_t*, 3> kMembershipRadios = {
    L"allMemberRadioButton", L"OnlyLoginRadioButton", L"EnterpriseRadioButton"};

// The check buttons whose states the request carries, with their keys.
constexpr CheckButtonKey kRequestFlags[] = {
    {L"watermarkBtn", kWatermark},
    {L"MeetingLiveBtn", kLiveEnable},
    {L"loginUserOnlyBtn", kLoginUsersOnly},
    {L"allowAutoEnterWaitingRoomBtn", kWaitingRoom},
    {L"allowEnterBeforeHost", kEnterBeforeHost},
    {L"SimultaneousBtn", kSiEnable},
    {L"InternalMeetingButton", kInternalMeeting},
};

// The meeting's own keys that a modification sends back, to say which meeting it changes.
constexpr const char* kIdentityKeys[] = {kMeetingId, kMeetingCode, kMeetingUrl, kNeedAuth,
                                         kHostUid};

// The edits in which Up and Down step the value.
constexpr const wchar_t* kSteppingEdits[] = {L"StartHourEdit", L"StartMinEdit", L"EndHourEdit",
                                             L"EndMinEdit"};

// The parent for pages that have to stay when the schedule window closes.
IHVFrame* MainWindowFrame() {
  return QueryPage(page::kMain, contract::query::kWindow).AsPtr<IHVWin>();
}

// The only keys that OnFormMessage deals with; others go on to their elements untouched.
bool IsNavigationKey(UINT key) { return key == VK_UP || key == VK_DOWN || key == VK_RETURN; }

// The lists that drop down from the form's buttons, which take their keys themselves.
constexpr const wchar_t* kDropDownLists[] = {
    L"TimeListView", L"TimeZoneListView", L"PeroidRepeatRateListView", L"PeriodUntilRuleListView"};

// The buttons that those lists drop down from, which take the arrows while the list is closed.
constexpr const wchar_t* kDropDownBoxes[] = {L"TimeZoneSelectBtn", L"PeriodEndTimeSelectBtn",
                                             L"PeriodUntilRuleBtn", L"FromLangBtn", L"ToLangBtn"};

// Compares the element's own name only, whereas IsInDropDownList looks at the ancestors too.
bool IsDropDownBox(IHVElement* element) {
  const auto frame = ATL::QueryAs<IHVFrame>(element);
  if (!frame) return false;
  return std::ranges::any_of(kDropDownBoxes,
                             [&](const wchar_t* name) { return frame->GetName() == name; });
}

// Climbs from the element to the root, so a label or a row inside a list counts as being in it.
bool IsInDropDownList(IHVElement* element) {
  for (IHVFrame* frame = ATL::QueryAs<IHVFrame>(element); frame; frame = frame->GetParent()) {
    for (const wchar_t* name : kDropDownLists) {
      if (frame->GetName() == name) return true;
    }
  }
  return false;
}

}  // namespace

// Each section receives a reference to a form still under construction. A section's constructor
// may keep it, but must not ask the form for elements or for another section yet.
ScheduleMeetingView::ScheduleMeetingView(int modify_from)
    : options_(std::make_unique<ScheduleOptionsSection>(*this)),
      interpretation_(std::make_unique<ScheduleInterpretationSection>(*this)),
      time_(std::make_unique<ScheduleTimeSection>(*this)),
      recurrence_(std::make_unique<ScheduleRecurrenceSection>(*this)),
      invitees_(std::make_unique<ScheduleInviteeSection>(*this)),
      modify_from_(modify_from) {}

// Defined here, where the sections' headers are included, because deleting through the unique
// pointers needs complete types.
ScheduleMeetingView::~ScheduleMeetingView() = default;

// Fixes the order in which sections take each step: time, recurrence, options, invitees,
// interpretation. It matters where two touch the same thing; in CompleteRequest, for instance, a
// later section's value replaces an earlier one's for the same key. The constructor makes all
// five, so no pointer is null here.
template <typename Function>
void ScheduleMeetingView::ForEachSection(Function function) const {
  ScheduleFormSection* const sections[] = {time_.get(), recurrence_.get(), options_.get(),
                                           invitees_.get(), interpretation_.get()};
  for (ScheduleFormSection* section : sections) function(*section);
}

// Runs before the frame exists. A null value means that the property has nothing to say, and
// leaves the form as it is.
void ScheduleMeetingView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kDocumentsText, [this](const Variant& text) {
    if (!text.IsNull()) SetChildButtonText(root_frame(), L"ScheduleDocumentBtn", text.AsStr());
  });
  Subscribe(model, Property::kMeetingInfo, &ScheduleMeetingView::OnMeetingInfoUpdated);
  Subscribe(model, Property::kCalendarShare, &ScheduleMeetingView::OnCalendarShare);
  Subscribe(model, Property::kUiData, &ScheduleMeetingView::OnUiDataUpdated);
  Subscribe(model, Property::kHostSearchNew, [this](const Variant& value) {
    if (!value.IsNull() && host_search_view_) {
      host_search_view_->ShowSearchContactNewImage(value.AsBool());
    }
  });
  Subscribe(model, Property::kScheduleButtonText, [this](const Variant& text) {
    if (!text.IsNull()) SetChildButtonText(root_frame(), kScheduleButton, text.AsStr());
  });
  // Kept for later use; nothing on the form changes when it arrives.
  Subscribe(model, Property::kMaxSubjectLength, [this](const Variant& value) {
    if (!value.IsNull()) max_subject_length_ = value.AsInt64();
  });
  Subscribe(model, Property::kVoteNew, [this](const Variant& value) {
    if (!value.IsNull())
      hv::helper::SetChildHidden(parent_frame(), L"voteNewImage", !value.AsBool());
  });
  Subscribe(model, Property::kCalendarAppName, [this](const Variant& name) {
    if (!name.IsNull()) calendar_app_name_ = name.AsWStr();
  });
  Subscribe(model, Property::kCalendarRequest, [this](const Variant& request) {
    if (!request.IsNull()) calendar_request_ = request;
  });
  Subscribe(model, Property::kWatermarkTypeShown,
            [this](const Variant& shown) { ShowElement(L"ScheduleWaterMarkBtn", shown); });
  ForEachSection([model](ScheduleFormSection& section) { section.SubscribeProperties(model); });
  // Starts the working params over with a default for each key, so MakeRequest can copy times,
  // subject, location and password even if the user touched none of them. kMeetingLock is left out
  // on purpose of its lookup: MakeRequest tests whether it is there.
  schedule_param_ = Variant::Object({{kMeetingId, uint64_t{0}},
                                     {kBeginTime, uint64_t{0}},
                                     {kEndTime, uint64_t{0}},
                                     {kSubject, ""},
                                     {kLocation, ""},
                                     {kPassword, ""},
                                     {kNeedPassword, false},
                                     {kMeetingType, 0},
                                     {kCurrentPeriodId, 0},
                                     {kRecurringType, 0},
                                     {kRecurringDays, 0},
                                     {kUntilType, 0},
                                     {kUntilDate, 0},
                                     {kUntilTimes, 0}});
}

// Looks for the form in `host`, or in the parent frame when there is no host. Without the root
// element nothing is built and null is returned.
hv::Ref<IHVFrame> ScheduleMeetingView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  const hv::Ref<IHVFrame> form = FindChildFrame(host ? host : parent_frame().Get(), kFormRoot);
  if (!form) return nullptr;
  // Comes before the sections' BuildFrame, since they look up their elements through the form.
  AdoptFrame(form);
  // The member boxes' models are asked for first, the hosts' before the invitees'.
  auto host_model = orvane::GetAppViewModel(contract::schedule_search::kModelId);
  auto invite_model = orvane::GetAppViewModel(contract::schedule_search::kModelId);
  ForEachSection([](ScheduleFormSection& section) { section.BuildFrame(); });
  // The enabled state set here is read again by SelectCalendar, which does not ask about Outlook
  // itself.
  hv::helper::SetChildEnabled(form, kOutlookButton, util::outlook::IsOutlookInstalled());
  // Each box is known to the form while it is built: what it tells of its tips counts at once.
  MakeChild<ScheduleInviteSearchView>(invite_search_view_, std::move(invite_model), form)
      ->OpenSelectContact();
  MakeChild<ScheduleHostSearchView>(host_search_view_, std::move(host_model), form)
      ->OpenSelectContact();
  return form;
}

// Events are bound before the default states are set, so that the handlers see those changes. The
// kActivated action goes last, when the form can take the model's answers; here it carries an
// empty object, and OnMeetingInfoUpdated sends it again with a meeting.
void ScheduleMeetingView::OnActivate() {
  BindElements();
  ForEachSection([](ScheduleFormSection& section) { section.OnActivate(); });
  // Paired with the unregistering in OnDeactivate; the router holds a pointer to this view in
  // between.
  GetMainSchemeRouterManager().RegisterRouterEvent(this, this);
  OnPreMessage(root_frame(), [this](hv::Message& message) { OnFormMessage(message); });
  OnPreMessage(parent_frame(), [this](hv::Message& message) { OnHostMessage(message); });
  activated_once_ = true;
  SelectCalendar();
  // Uploading starts allowed for a new meeting. UpdateModifyInfo replaces this with the meeting's
  // own setting.
  SetCheckButtonChecked(L"DocumentUpdateBtn", true);
  SendAction(Action::kActivated, Variant::Object());
}

// Binds the events that belong to no section; the sections bind theirs in their own OnActivate,
// right after this.
void ScheduleMeetingView::BindElements() {
  OnClick(L"ScheduleButton", [this] { OnCompleteButtonClick(); });
  OnElementEvent(L"FaceRecpgnitiontBtn", hv::event::kClick, [this] {
    CallPage(page::kSchedule, contract::schedule::kDoModal, true);
    SendAction(Action::kFaceRecognition);
  });
  // Pop-ups are placed under their buttons when they open, so they would stay behind while the
  // rows move.
  OnElementEvent(kScrollView, hv::event::kScrolled, [this] {
    ClosePopups(nullptr);
    CloseSuggestions();
  });
  OnElementEvent(L"SimTipBtn", hv::event::kPointerEnter,
                 [this] { SendAction(Action::kSimTipEntered); });
  OnElementEvent(L"SimTipBtn", hv::event::kPointerLeave,
                 [this] { SendAction(Action::kSimTipLeft); });
  // The keyboard reads the tip where the pointer does.
  OnElementEvent(L"SimTipBtn", hv::event::kFocusChanged, [this](IZRData* data) {
    SendAction(data->GetInt(L"bFocus") ? Action::kSimTipEntered : Action::kSimTipLeft);
  });
  for (const wchar_t* name : {L"CapacityCardText", L"CapacityCardBtnChange"}) {
    OnElementEvent(name, hv::event::kClick, [this] { SendAction(Action::kCapacityCardChange); });
  }
  OnElementEvent(L"CapacityCardBtnCancel", hv::event::kClick,
                 [this] { SendAction(Action::kCapacityCardCancel); });
  OnElementEvent(L"VoteInfoBtn", hv::event::kClick, [this] { SendAction(Action::kVote); });
  // The lambda copies a pointer to a string literal, which lives as long as the program, so it may
  // outlast the loop.
  for (const wchar_t* name : kMembershipRadios) {
    OnElementEvent(name, hv::event::kCheckChanged, [this, name](IZRData* data) {
      OnMembershipChecked(name, data->GetBool(L"bChecked"));
    });
  }
}

// The sections let go of their elements before the member boxes are destroyed. After the resets
// both boxes are null, which is why their users test them. Clearing modify_mode_ makes the next
// activation start with a new meeting.
void ScheduleMeetingView::OnDeactivate() {
  ForEachSection([](ScheduleFormSection& section) { section.OnDeactivate(); });
  DocumentController::GetInstance().CloseAllViews();
  invite_search_view_.Reset();
  host_search_view_.Reset();
  modify_mode_ = false;
  GetMainSchemeRouterManager().UnregisterRouterEvent(this);
}

// The calendar that the user chose last, if it is there; Outlook when none was chosen.
void ScheduleMeetingView::SelectCalendar() {
  // With Outlook's button enabled, an empty name or "Outlook" chooses it, and another name chooses
  // the other calendar. With the button disabled the other calendar is taken whatever the name.
  // The two buttons then get opposite states, so exactly one is asked to be checked.
  const bool outlook = hv::helper::IsChildEnabled(root_frame(), kOutlookButton) &&
                       (calendar_app_name_.empty() || calendar_app_name_ == L"Outlook");
  SetCheckButtonChecked(outlook ? kOutlookButton : kOtherCalendarButton, true);
  SetCheckButtonChecked(outlook ? kOtherCalendarButton : kOutlookButton, false);
}

// Decides by the keys in `params` what is being shown. Null shows or hides the form as it stands;
// an invite list is passed on and changes nothing else; a meeting id switches to modifying that
// meeting; other params leave the form on a new meeting.
void ScheduleMeetingView::Show(bool visible, const Variant& params) {
  if (!parent_frame()) {
    ORVANE_LOG(Error) << "parent_frame_ is nullptr.";
    return;
  }
  if (params.IsNull()) {
    // Shown again without a meeting while it modifies one, as from home's Schedule, the form
    // stays as the user left it and still changes that meeting: it would otherwise schedule a
    // copy of it under the title "Modify meeting".
    if (!visible) modify_mode_ = false;
    if (visible && !modify_mode_) FocusSubject();
    return;
  }
  // Returns before the mode is touched, so members can be added to a new meeting and to one being
  // modified alike.
  if (params.Has(kInviteListArray)) {
    SendAction(Action::kInviteList, params);
    return;
  }
  // Set before the meeting is filled in and taken back below when there is no id. Params with just
  // a watermark type thus pass through true and end at false.
  modify_mode_ = true;
  // Each meeting opened brings its own members into the boxes, also in a window that showed
  // another meeting before.
  if (params.Has(kMeetingId)) first_fill_ = true;
  // A subject marks the params as a whole meeting item, which can fill the form at once. With an
  // id alone the form waits until the model publishes the meeting and OnMeetingInfoUpdated fills
  // it.
  if (params.Has(kSubject)) UpdateModifyInfo(params);
  if (params.Has(kModifyScene) && modify_from_ == 3) SendAction(Action::kModifyScene, params);
  if (params.Has(kMeetingId)) {
    // A whole item is wrapped under kMeetingItem, while bare params with the id go as they are, so
    // the model gets two different shapes.
    SendAction(Action::kOpenMeeting,
               params.Has(kSubject) ? Variant::Object({{kMeetingItem, params}}) : params);
  } else {
    modify_mode_ = false;
  }
  if (params.Has(kWatermarkType)) watermark_type_ = params.GetUint32(kWatermarkType);
  if (visible && !modify_mode_) FocusSubject();
}

// A new meeting starts with its subject.
void ScheduleMeetingView::FocusSubject() { FindElement(L"SubjectEdit")->SetFocus(); }

void ScheduleMeetingView::UpdateDocList(const Variant& params) {
  SendAction(Action::kUpdateDocList, params);
}

// Tries the form's own events, then those of the member boxes, and offers what is left to the
// sections. It returns true for every event, whatever the sections answer, so the caller can't
// tell from the result that nobody took it.
bool ScheduleMeetingView::OnViewEvent(AppBaseView* sender, ViewEvent event, const Variant& argument,
                                      Variant* reply) {
  ORVANE_LOG(Trace) << "[Receive view event] The type of the event that will be handled is "
                    << event.number();
  if (const auto own = event.As<Event>()) {
    switch (*own) {
      case Event::kShow:
        Show(true, argument);
        return true;
      case Event::kHide:
        Show(false, Variant());
        return true;
      case Event::kCalendarDone:
        SendAction(Action::kCalendarShared, Variant::Object({{kShareTarget, uint32_t{0}}}));
        return true;
      case Event::kHostsPicked:
        // A list of hosts comes bare and is wrapped with user type 1. The members' events below
        // pass their argument on unchanged.
        SendAction(Action::kPickMembers,
                   Variant::Object({{kUserType, 1}, {kInviteList, argument}}));
        return true;
      case Event::kMembersPicked:
        // Changes reported while the view is not active, as when a box is being built, are not
        // sent, yet the event still counts as handled.
        if (is_active()) SendAction(Action::kPickMembers, argument);
        return true;
      case Event::kCapacityCardChosen:
        SendAction(Action::kCapacityCard, argument);
        return true;
      default:
        break;
    }
  } else if (const auto box = event.As<ToOwner>()) {
    switch (*box) {
      case ToOwner::kHostListUpdate:
        SendAction(Action::kPickMembers,
                   Variant::Object({{kUserType, 1}, {kInviteList, argument}}));
        return true;
      case ToOwner::kMemberListChanged:
        if (is_active()) SendAction(Action::kPickMembers, argument);
        return true;
      default:
        break;
    }
  }
  // The rest are the sections': the language and area-code lists, the country-code check, the
  // boxes' change of size.
  ForEachSection(
      [&](ScheduleFormSection& section) { section.OnViewEvent(sender, event, argument, reply); });
  return true;
}

void ScheduleMeetingView::OnStateEntered(State state, const Variant& data) {
  ORVANE_LOG(Trace) << "[View state change] The state changes to " << static_cast<int>(state);
  // Done before the switch for each state, so leaving kLoading always gives the button back, after
  // a failure too.
  SetBusy(state == State::kLoading);
  switch (state) {
    case State::kLoading:
      ORVANE_LOG(Trace) << "[Schedule meeting]" << "state loading";
      return;
    case State::kUpdated:
      ORVANE_LOG(Trace) << "[Schedule meeting]"
                        << "state update, jumping to schedule complete view";
      return;
    case State::kFailed: {
      // The data need not be an object, nor the message a string. The toast and the reveal are
      // decided separately: a failure without a message can still lead the user to the field.
      const Variant* message = data.IsObject() ? &data[kErrorMessage] : nullptr;
      const bool has_message = message && message->IsString();
      if (has_message) ShowToastText(message->AsWStr());
      if (data.IsObject()) RevealRefusedField(data.GetStr(kErrorField));
      ORVANE_LOG(Failure) << "[Schedule meeting]" << "Schedule fails, the error msg is "
                          << (has_message ? message->AsStr() : std::string("nullptr"));
      return;
    }
  }
  // Reached only for a value outside the three cases, as each of them returns.
  ORVANE_LOG(Failure) << "The state of schedule meeting view changes to Unknow state";
}

// Keeps three signs of a running request together: the flag that OnFormMessage tests, the disabled
// button, and the waiting frame inside that button.
void ScheduleMeetingView::SetBusy(bool busy) {
  is_loading_ = busy;
  hv::helper::SetChildEnabled(root_frame(), kScheduleButton, !busy);
  if (const auto button = FindElement(kScheduleButton)) {
    hv::helper::SetChildHidden(button, kWaitingFrame, !busy);
  }
}

// ---- Texts

void ScheduleMeetingView::OnUiDataUpdated(const Variant& data) {
  // The texts need the frame. Values are taken in an order that matters for the password below.
  if (data.IsNull() || !root_frame()) return;
  SetChildStaticTextsFromVariant(root_frame(), data, kLabels);
  for (const auto& [element, key] : kSwitchCaptions) {
    SetChildCheckButtonTextFromVariant(root_frame(), data, element, key);
  }
  SetChildButtonTextFromVariant(root_frame(), data, L"ScheduleWaterMarkBtn", kTextWatermarkButton);
  SetEditPlaceholder(L"SubjectEdit", data.GetWStr(kSubjectHint));
  SetEditPlaceholder(L"LocationEdit", data.GetWStr(kLocationHint));
  SetEditPlaceholder(L"PasswordEdit", data.GetWStr(kPasswordHint));
  if (invite_search_view_) {
    invite_search_view_->SetMemberTitle(data.GetStr(kTextInviteMember));
    invite_search_view_->SetSearchPrompt(data.GetStr(kTextInviteMemberHint));
  }
  if (host_search_view_) {
    host_search_view_->SetMemberTitle(data.GetStr(kTextHostMember));
    host_search_view_->SetSearchPrompt(data.GetStr(kTextHostMemberHint));
  }
  // UpdateModifyInfo reads this when it decides whether to show the button for the watermark's
  // kind.
  support_watermark_type_ = data.GetBool(kSupportWatermarkType);
  if (data.GetBool(kOpenPassword)) {
    // The password switch's own handler turns the password on.
    SetCheckButtonChecked(L"PasswordButton", true);
    // The switch's handler stores the edit's text as it is at that moment. The text is filled in
    // only now, so the password is also written to the params by hand.
    FindElement<IHVEdit>(L"PasswordEdit")->SetText(data.GetWStr(kTextPassword));
    schedule_param_.Set(kPassword, data.GetStr(kTextPassword));
  }
  internal_meeting_tip_ = data.GetWStr(kInternalMeetingInfo);
  hv::helper::SetChildHidden(root_frame(), L"InternalMeetingPanel",
                             !data.GetBool(kInternalMeetingVisible));
  SetCheckButtonChecked(L"allowAutoEnterWaitingRoomBtn", data.GetBool(kAllowWaitingRoom));
  SetCheckButtonChecked(L"allowEnterBeforeHost", data.GetBool(kAllowEnterBeforeHost));
  // Without the key the current choice stays. A value too large for int turns negative in the
  // cast, as 4294967295 becomes -1, and CheckMembership refuses it.
  if (data.Has(kMembershipType)) CheckMembership(static_cast<int>(data.GetUint32(kMembershipType)));
  hv::helper::SetChildHidden(root_frame(), L"loginUserOnlyBtn",
                             !data.GetBool(kLoginUserOnlyVisible));
  const std::string host_tips = data.GetStr(kAppointHostTips);
  if (host_search_view_) host_search_view_->SetToolTipText(host_tips);
  SetChildButtonText(root_frame(), L"CapacityCardBtnCancel", data.GetStr(kCapacityCardCancelText));
  SetChildButtonText(root_frame(), L"CapacityCardBtnChange", data.GetStr(kCapacityCardChangeText));
}

void ScheduleMeetingView::SetEditPlaceholder(std::wstring_view name, std::wstring_view text) {
  FindElement<IHVEdit>(name)->SetPlaceholder(text);
}

void ScheduleMeetingView::SetCheckButtonChecked(std::wstring_view name, bool checked) {
  FindElement<IHVCheckButton>(name)->SetChecked(checked);
}

// A button missing from the skin is logged and reads as off, so the request then carries false for
// it.
bool ScheduleMeetingView::GetFlagByCheckButton(std::wstring_view name) const {
  const auto button = FindElement<IHVCheckButton>(name);
  if (!button) {
    ORVANE_LOG(Error) << "btn.p is nullptr.";
    return false;
  }
  return button->IsChecked();
}

// Null leaves the element as it is; a bool shows or hides it.
void ScheduleMeetingView::ShowElement(std::wstring_view name, const Variant& shown) {
  if (!shown.IsNull()) hv::helper::SetChildHidden(root_frame(), name, !shown.AsBool());
}

// ---- Who may join

// The group keeps one radio checked; a radio that reports itself unchecked changes nothing.
void ScheduleMeetingView::OnMembershipChecked(std::wstring_view name, bool checked) {
  // CheckMembership sets the radios itself, and each change raises this event again. The guard
  // stops that from calling back into it. A user's click on EnterpriseRadioButton matches index 2
  // and gives CheckMembership(2).
  if (radio_guard_ || !checked) return;
  for (size_t type = 0; type < kMembershipRadios.size(); ++type) {
    if (kMembershipRadios[type] == name) CheckMembership(static_cast<int>(type));
  }
}

// Type 1 leaves the radios off, on, off. A type below 0 or above 2 changes neither the radios nor
// the stored type, so membership_type_ stays a valid index once it is one.
void ScheduleMeetingView::CheckMembership(int type) {
  if (type < 0 || type >= static_cast<int>(kMembershipRadios.size())) return;
  radio_guard_ = true;
  for (size_t each = 0; each < kMembershipRadios.size(); ++each) {
    SetCheckButtonChecked(kMembershipRadios[each], static_cast<int>(each) == type);
  }
  radio_guard_ = false;
  membership_type_ = type;
}

// ---- The request

void ScheduleMeetingView::OnCompleteButtonClick() {
  // Gathers the request in layers: the form's keys, then the sections', then the meeting's
  // identity for a modification. Later layers replace earlier ones, so the order can't be changed
  // freely.
  ORVANE_LOG(Trace) << "[UI Click] ";
  // SetBusy disables the button, so a second click or Enter while a request runs ends here.
  if (!hv::helper::IsChildEnabled(root_frame(), kScheduleButton)) {
    ORVANE_LOG(Trace) << "Invalid button state";
    return;
  }
  Variant request = MakeRequest();
  // The model learns the calendar before the request arrives: Outlook by its constant, or else the
  // value last published in kCalendarRequest.
  SendAction(Action::kCalendarApp,
             GetFlagByCheckButton(kOutlookButton) ? Variant(kOutlook) : calendar_request_);
  for (AppBaseView* box : {static_cast<AppBaseView*>(invite_search_view_.get()),
                           static_cast<AppBaseView*>(host_search_view_.get())}) {
    if (box) SendViewEventTo(box, ToBox::kComplete);
  }
  // Comes after MakeRequest, whose empty values for the sections' keys would otherwise wipe out
  // what the sections wrote.
  ForEachSection([&request](ScheduleFormSection& section) { section.CompleteRequest(request); });
  if (!modify_mode_) {
    ORVANE_LOG(Trace) << "[View model handle event] The type of the event that will be handled is "
                      << "kActionSchedule; The params are " << MeetingItemForLog(request);
    SendAction(Action::kSchedule, request);
    return;
  }
  // The identity comes from the meeting that UpdateModifyInfo stored. Without it the model could
  // not tell which meeting to change, so nothing is sent.
  if (meeting_param_.IsNull()) {
    ORVANE_LOG(Error) << "meeting param is empty, bad network";
    return;
  }
  // Written last, so that the meeting's own host id replaces the empty kHostUid from MakeRequest.
  for (const char* key : kIdentityKeys) request.Set(key, meeting_param_[key]);
  ORVANE_LOG(Trace) << "[View model handle event] The type of the event that will be handled is "
                    << "kActionModify; The params are " << MeetingItemForLog(request);
  SendAction(Action::kModify, request);
}

// The form's keys, and empty ones for those that the sections fill.
Variant ScheduleMeetingView::MakeRequest() {
  const bool mute = GetFlagByCheckButton(L"muteBtn");
  const bool upload = GetFlagByCheckButton(L"DocumentUpdateBtn");
  Variant request = Variant::Object();
  // These six are kept up to date in the working params while the user edits; the flags further
  // down are read from the buttons at this moment.
  for (const char* key : {kBeginTime, kEndTime, kSubject, kLocation, kPassword, kNeedPassword}) {
    request.Set(key, schedule_param_[key]);
  }
  request.Set(kHostUid, "")
      .Set(kHostAppId, kAppId)
      .Set(kCustomBuffer, "")
      .Set(kCreateType, 0)
      .Set(kInviteList, GetInviteList())
      .Set(kAppointedHostList, GetAppointedHostList());
  for (const auto& [element, key] : kRequestFlags) {
    const bool checked = GetFlagByCheckButton(element);
    // This key travels as 1 or 0 where the other flags are bools, and UpdateModifyInfo reads it
    // back by comparing with 1. The string_view compares the text, as comparing two pointers would
    // not.
    if (key == std::string_view(kLoginUsersOnly)) {
      request.Set(key, checked ? 1 : 0);
    } else {
      request.Set(key, checked);
    }
  }
  request.Set(kWatermarkType, static_cast<int32_t>(watermark_type_));
  // The empty member list and time zone stand in until the sections write theirs. The lock is
  // present only if a modified meeting brought one; otherwise false is sent.
  request.Set(kSiMemberList, Variant::Array())
      .Set(kTimeZoneId, "")
      .Set(kMeetingLock,
           schedule_param_.Has(kMeetingLock) ? schedule_param_[kMeetingLock] : Variant(false))
      .Set(kMuteOnJoin, mute)
      .Set(kUploadPermission, upload);
  return request;
}

// Gives a null Variant when the box does not exist, as after OnDeactivate; the host list below
// does the same.
Variant ScheduleMeetingView::GetInviteList() const {
  return invite_search_view_ ? invite_search_view_->GetMemberList() : Variant();
}

Variant ScheduleMeetingView::GetAppointedHostList() const {
  return host_search_view_ ? host_search_view_->GetMemberList() : Variant();
}

// Joins the e-mail part's recipients and message to the appointment, so the window gets one item.
// For a calendar other than Outlook nothing is sent from here.
void ScheduleMeetingView::OnCalendarShare(const Variant& share) {
  if (share.IsNull()) return;
  Variant appointment = share[kShareToCalendar];
  const Variant& email = share[kShareToEmail];
  appointment.Set(kToRecipients, email[kToRecipients]).Set(kMessage, email[kMessage]);
  if (share.GetStr(kCalendarAppNameKey) == kOutlook) {
    SendToWindow(WindowEvent::kCalendarShare, appointment);
  }
}

// ---- Modification

void ScheduleMeetingView::OnMeetingInfoUpdated(const Variant& meeting) {
  if (meeting.IsNull()) {
    ORVANE_LOG(Error) << "param is nullptr.";
    return;
  }
  // May be the second fill for the same meeting, after Show filled the form from the opener's
  // item, so UpdateModifyInfo has to bear being repeated.
  UpdateModifyInfo(meeting);
  // The internal switch is set only here, as UpdateModifyInfo leaves it out, and only in a skin
  // that has the button.
  if (FindElement(L"InternalMeetingButton")) {
    SetCheckButtonChecked(L"InternalMeetingButton", meeting.GetBool(kInternalMeeting));
  }
  SendAction(Action::kActivated, meeting);
}

// Fills the form from a meeting and stores it as the source of identity for kModify. It replaces
// what the user has changed in the rows that it writes, except for the member boxes, which are
// filled once for each meeting opened.
void ScheduleMeetingView::UpdateModifyInfo(const Variant& meeting) {
  const std::wstring modify_title = ZRLoadString(L"IDS_SCHEDULE_MODIFY");
  FindChild<IHVStatic>(parent_frame(), L"title")->SetText(modify_title);
  // The task bar and the window list name the window as its title bar does.
  if (const hv::Ref<IHVWin> window = parent_frame() ? parent_frame()->GetWindow() : nullptr) {
    window->SetTitle(modify_title);
  }
  // The times are not written to the edits here; the model gets them as unsigned values, and the
  // sections are prefilled only afterwards.
  SendAction(Action::kMeetingTimes,
             Variant::Object({{kBeginTime, static_cast<uint64_t>(meeting.GetInt64(kBeginTime))},
                              {kEndTime, static_cast<uint64_t>(meeting.GetInt64(kEndTime))}}));
  ForEachSection([&meeting](ScheduleFormSection& section) { section.Prefill(meeting); });
  for (const auto& [name, key] :
       {std::pair{L"SubjectEdit", kSubject}, std::pair{L"LocationEdit", kLocation},
        std::pair{L"PasswordEdit", kPassword}}) {
    FindElement<IHVEdit>(name)->SetText(meeting.GetWStr(key));
  }
  // The edit was filled just above, so the switch's handler finds the text when it stores the
  // password. An empty password turns the switch off.
  SetCheckButtonChecked(L"PasswordButton", !meeting.GetStr(kPassword).empty());
  SetCheckButtonChecked(L"muteBtn", meeting.GetBool(kMuteOnJoin));
  const bool watermark = meeting.GetBool(kWatermark);
  SetCheckButtonChecked(L"watermarkBtn", watermark);
  watermark_type_ = meeting.GetUint32(kWatermarkType);
  // Both conditions are needed: with the watermark on but its kinds unsupported, !(true && false)
  // hides the button.
  hv::helper::SetChildHidden(root_frame(), L"ScheduleWaterMarkBtn",
                             !(watermark && support_watermark_type_));
  SetCheckButtonChecked(L"MeetingLiveBtn", meeting.GetBool(kMeetingLive));
  SetCheckButtonChecked(L"loginUserOnlyBtn", meeting.GetUint32(kLoginUsersOnly) == 1);
  SetCheckButtonChecked(L"DocumentUpdateBtn", meeting.GetBool(kUploadPermission));
  // The opener's item may carry no members; the boxes wait for the meeting's own, which does.
  if ((meeting.Has(kInviteList) || meeting.Has(kAppointedHostList)) &&
      std::exchange(first_fill_, false)) {
    // The flag is cleared only when the meeting has members, as && stops before std::exchange
    // otherwise. An item without them therefore leaves the fill for the next value, and later
    // values don't overwrite members that the user has since changed.
    for (AppBaseView* box : {static_cast<AppBaseView*>(invite_search_view_.get()),
                             static_cast<AppBaseView*>(host_search_view_.get())}) {
      if (box) SendViewEventTo(box, ToBox::kModify, meeting);
    }
  }
  if (meeting.Has(kDocText)) {
    SetChildButtonText(root_frame(), L"ScheduleDocumentBtn", meeting.GetStr(kDocText));
  }
  // The form offers no edit of the lock here; it is kept so that MakeRequest can send it back
  // unchanged.
  if (meeting.Has(kMeetingLock)) schedule_param_.Set(kMeetingLock, meeting.GetBool(kMeetingLock));
  SetCheckButtonChecked(L"allowAutoEnterWaitingRoomBtn", meeting.GetBool(kWaitingRoom));
  SetCheckButtonChecked(L"allowEnterBeforeHost", meeting.GetBool(kEnterBeforeHost));
  meeting_param_ = meeting;
  // A filled form accepts input again, even if a loading state was entered before the meeting
  // arrived.
  SetBusy(false);
  const auto header = FindElement<IHVStatic>(L"SubjectTitleStaticPeroid");
  header->SetText(meeting.GetWStr(kSubject));
  header->SetToolTip(meeting.GetWStr(kSubject));
}

// ---- Routes

void ScheduleMeetingView::OnSchemeRouterEvent(const SchemeRouterEvent& event) {
  // Opens another page on behalf of the form. The scheme and the flag decide whose window the page
  // belongs to and whether the form stays, is hidden or closes. A flag other than the two tested
  // does nothing, except for the invite page, which ignores the flag.
  Variant params = event.params[kMeetingItem];
  // An event without a meeting item still needs an object, since the keys below are set on it.
  if (!params.IsObject()) params = Variant::Object();
  params.Set(contract::param::kFromWhere, page::kSchedule)
      .Set(kShareViewTitle, event.params[kShareTitle]);
  if (event.scheme == page::kScheduleInvite) {
    // Under home's window: the schedule window closes now, and would take the card with it.
    params.Set(contract::param::kParentFrame, MainWindowFrame());
    CallPage(event.scheme, command::kShow, std::move(params));
    SendToWindow(WindowEvent::kClose);
    ORVANE_LOG(Trace) << "route to invite ";
    return;
  }
  // The vote list and the watermark page leave the form open. Another page hides the form's
  // window, runs under the main window, and closes the schedule window after the call.
  if (event.flag == contract::router::kShow) {
    if (event.scheme == page::kVoteList) {
      params.Set(kVoteUrl, event.params[kVoteUrl])
          .Set(contract::param::kParentFrame, root_frame().Get());
      CallPage(event.scheme, command::kShow, std::move(params));
    } else if (event.scheme == page::kWatermark) {
      using contract::watermark::Key;
      // The opener's values are handed back untouched, so the watermark page receives them as the
      // event carried them.
      for (const Key key : {Key::kOpenerExtra1, Key::kOpenerExtra2, Key::kOpener}) {
        params.Set(key, event.params[key]);
      }
      CallPage(event.scheme, command::kShow, std::move(params));
    } else {
      params.Set(contract::param::kParentFrame, MainWindowFrame());
      if (parent_frame()) parent_frame()->SetHidden(true);
      CallPage(event.scheme, command::kDoModal, std::move(params));
      SendToWindow(WindowEvent::kClose);
    }
    ORVANE_LOG(Trace) << "[Schedule meeting]"
                      << "schedule other calendar finish, return to schedule view";
    return;
  }
  if (event.flag == contract::router::kBringToTop) {
    // The page lies over the form, which stays open beneath it; hence the form's own frame is the
    // parent.
    params.Set(contract::param::kParentFrame, root_frame().Get());
    CallPage(event.scheme, command::kDoModal, std::move(params));
    ORVANE_LOG(Trace) << "[Schedule meeting]" << "pop schedule invite wnd";
  }
}

// ---- Pop-ups and input

void ScheduleMeetingView::ClosePopups(IHVElement* target) {
  // Each section decides for itself whether `target` lies in one of its pop-ups; null closes them
  // all.
  ForEachSection([target](ScheduleFormSection& section) { section.ClosePopups(target); });
}

// The boxes' suggestion lists are not part of ClosePopups, so a press on the form leaves them
// alone. Scrolling the form and moving or resizing the window close them.
void ScheduleMeetingView::CloseSuggestions() {
  for (SearchMemberBaseView* box : {static_cast<SearchMemberBaseView*>(invite_search_view_.get()),
                                    static_cast<SearchMemberBaseView*>(host_search_view_.get())}) {
    if (box) box->ShowSuggestionPopup(false);
  }
}

// While a request runs, no input reaches the form. Up, Down and Enter move in a shown suggestion
// list and reach no other element. While no list is shown, Up and Down step the hour and minute
// edits and Enter presses the form's button; a list dropped down from a button takes them.
void ScheduleMeetingView::OnFormMessage(hv::Message& message) {
  // Marking the message as handled keeps it from the elements, so nothing can be edited after the
  // request was put together.
  if (is_loading_ && (hv::IsPointerMessage(message.id) || hv::IsKeyMessage(message.id))) {
    message.handled = true;
    return;
  }
  switch (message.id) {
    case hv::MessageId::kKeyDown: {
      if (!IsNavigationKey(message.key) || IsInDropDownList(message.sender)) return;
      // Only the arrows are left to a closed box; Enter on it goes through the checks below.
      if (message.key != VK_RETURN && IsDropDownBox(message.sender)) return;
      bool list_shown = false;
      for (SearchMemberBaseView* box :
           {static_cast<SearchMemberBaseView*>(invite_search_view_.get()),
            static_cast<SearchMemberBaseView*>(host_search_view_.get())}) {
        // A missing box and one with a hidden list are passed over alike, so list_shown stays
        // false unless some list really is open.
        if (!box || box->IsSuggestionPopupHidden()) continue;
        list_shown = true;
        box->HandleNavigationKey(static_cast<int>(message.key));
      }
      // Enter without a list goes on to the form's default button.
      message.handled = list_shown || (message.key != VK_RETURN && !PassesArrowKey(message));
      return;
    }
    case hv::MessageId::kLeftDown:
      // The pressed element is passed on, so that a press inside a pop-up does not close it before
      // its row gets the click.
      ClosePopups(message.sender);
      return;
    case hv::MessageId::kNonClientDown:
      // The title bar and borders belong to no pop-up, so all of them close.
      ClosePopups(nullptr);
      return;
    default:
      return;
  }
}

// Compares the sender with the edit itself rather than by name, so an element inside an edit would
// not count.
bool ScheduleMeetingView::PassesArrowKey(const hv::Message& message) const {
  if (message.key != VK_UP && message.key != VK_DOWN) return false;
  for (const wchar_t* name : kSteppingEdits) {
    if (const auto edit = FindElement(name); edit && edit.Get() == message.sender) return true;
  }
  return false;
}

void ScheduleMeetingView::OnHostMessage(hv::Message& message) {
  // The lists do not follow the window, so they are closed when it moves or changes size.
  if (message.id == hv::MessageId::kWindowMovedOrSized) CloseSuggestions();
}

void ScheduleMeetingView::SendToWindow(WindowEvent event, const Variant& argument) {
  SendViewEvent(event, argument);
}

// The field that the model refused comes into view, with the keyboard in it when it takes one.
void ScheduleMeetingView::RevealRefusedField(std::string_view key) {
  // Maps the key named by the failure to an element of the form. An empty or unknown key finds
  // nothing and the form does not move.
  static constexpr std::pair<std::string_view, const wchar_t*> kFields[] = {
      {kSubject, L"SubjectEdit"},           {kPassword, L"PasswordEdit"},
      {kBeginTime, L"StartHourEdit"},       {kEndTime, L"EndHourEdit"},
      {kInviteList, L"InviteMemberFrame"},  {kAppointedHostList, L"HostMemberFrame"},
      {kSiMemberList, L"SimultaneousList"},
  };
  const auto found =
      std::ranges::find_if(kFields, [&](const auto& field) { return field.first == key; });
  if (found == std::end(kFields)) return;
  const auto field = FindElement(found->second);
  const auto scroll = FindElement<IHVScrollView>(kScrollView);
  // A hidden field is left alone: scrolling to it would show nothing.
  if (!field || !scroll || field->IsHidden()) return;
  const RECT view = scroll->GetScreenRect();
  const RECT place = field->GetScreenRect();
  const POINT at = scroll->GetScrollPos();
  // A field above the view moves it up by the missing part: with the view's top at 100, the
  // field's at 60 and the position at 300, the new position is 260.
  if (place.top < view.top) {
    scroll->SetScrollPos({at.x, at.y - (view.top - place.top)});
  } else if (place.bottom > view.bottom) {
    // Moves down just far enough, but not past the field's top. In a view from 100 to 500, a field
    // from 520 to 560 scrolls by min(60, 420) = 60. One from 450 to 950 scrolls by min(450, 350) =
    // 350, so its top meets the view's top and its end stays below.
    scroll->SetScrollPos({at.x, at.y + std::min(place.bottom - view.bottom, place.top - view.top)});
  }
  // The member frames and the language list are no edits, so they come into view without taking
  // the keyboard.
  if (const auto edit = FindOptionalChild<IHVEdit>(root_frame(), found->second)) edit->SetFocus();
}

// Asks for a position as large as the content is high. For content of 1200 in a view of 500 the
// last full screen starts at 700, so this counts on the control to stop at its end. The horizontal
// position returns to 0.
void ScheduleMeetingView::ScrollToEnd() {
  const auto scroll = FindElement<IHVScrollView>(kScrollView);
  if (!scroll) return;
  const RECT content = scroll->GetContentRect();
  scroll->SetScrollPos({0, content.bottom - content.top});
}
