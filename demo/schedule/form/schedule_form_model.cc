/*
 * Fills the schedule form, turns what it sends back into a MeetingRequest, and passes on the
 * service's answer. Parts register their factories before the model exists; the model's
 * constructor makes them, and they share one DraftMeeting with it. Opening a meeting resets that
 * draft, loads the stored request into it and lets the parts publish from it. Submitting lays the
 * form's fields over a copy of the draft, and only a success is written back. After a success an
 * invitation page opens, at once or, when Outlook was chosen, once the window reports that the
 * appointment is written.
 */
#include "demo/schedule/form/schedule_form_model.h"

#include <algorithm>
#include <ctime>

#include "contract/avatar.h"
#include "contract/pages.h"
#include "contract/period_meeting.h"
#include "contract/schedule_complete.h"
#include "contract/schedule_search.h"
#include "demo/core/text.h"
#include "demo/schedule/form/time_zones.h"
#include "demo/schedule/member_directory.h"

namespace demo {

using namespace contract::schedule_form;

namespace {

// The list is a function-local static because parts register from constructors of namespace-scope
// objects in other source files, whose order of initialization is not fixed. The first caller
// creates it, so a registration can't reach a vector that is not yet constructed.
std::vector<internal::ScheduleFormPartFactory>& PartFactories() {
  static std::vector<internal::ScheduleFormPartFactory> factories;
  return factories;
}

// Keeps only the nicknames of the rows, in their order. DirectoryEntries goes the other way and
// looks members up by these names, so a request carries no user ids.
std::vector<std::string> Names(const Variant& members) {
  std::vector<std::string> names;
  for (const Variant& member : members.AsArray()) {
    names.push_back(member.GetStr(contract::schedule_search::kNickname));
  }
  return names;
}

std::vector<Interpreter> Interpreters(const Variant& rows) {
  std::vector<Interpreter> interpreters;
  for (const Variant& row : rows.AsArray()) {
    // The reference stays good for the inner loop, since nothing is added to the outer vector
    // until the next row.
    Interpreter& one = interpreters.emplace_back(
        Interpreter{.phone_area = row.GetStr(kPhoneArea), .phone_no = row.GetStr(kPhoneNo)});
    for (const Variant& language : row[kLanguageList].AsArray()) {
      one.languages.push_back(language.GetStr(kLanguage));
    }
  }
  return interpreters;
}

// The form's texts and the options' first values, as the server gives them.
Variant UiData() {
  // These values are the base that the parts' AddUiData extends before the constructor publishes
  // the whole object once. A text that belongs to a part's section, such as the recurrence switch,
  // is set there and not here.
  return Variant::Object({
      {kTextSubject, Text("IDS_DEMO_FORM_SUBJECT")},
      {kTextMemberLimitTitle, Text("IDS_DEMO_FORM_MEMBER_LIMIT")},
      {kTextStartTime, Text("IDS_DEMO_FORM_START")},
      {kTextEndTime, Text("IDS_DEMO_FORM_END")},
      {kTextDocsTitle, Text("IDS_DEMO_FORM_DOCUMENTS")},
      {kTextPasswordTitle, Text("IDS_DEMO_FORM_PASSWORD")},
      {kTextCalendarTitle, Text("IDS_DEMO_FORM_CALENDAR")},
      {kTextCheckCalendar, Text("IDS_DEMO_FORM_CHECK_CALENDAR")},
      {kTextLocation, Text("IDS_DEMO_FORM_LOCATION")},
      {kTextSettings, Text("IDS_DEMO_FORM_SETTINGS")},
      {kTextMembershipLimit, Text("IDS_DEMO_FORM_MEMBERSHIP")},
      {kVoteLabel, Text("IDS_DEMO_FORM_VOTE")},
      {kTextTimeZone, Text("IDS_DEMO_FORM_TIME_ZONE")},
      {kTextPeriodSubTime, Text("IDS_DEMO_FORM_PERIOD_SUB_TIME")},
      {kTextPeriodEditTips, Text("IDS_DEMO_FORM_PERIOD_EDIT_TIPS")},
      {kInternalMeetingTitle, Text("IDS_DEMO_FORM_INTERNAL_TITLE")},
      {kTextPasswordSwitch, Text("IDS_DEMO_FORM_PASSWORD_SWITCH")},
      {kTextUploadDocs, Text("IDS_DEMO_FORM_UPLOAD_DOCS")},
      {kTextJoinMute, Text("IDS_DEMO_FORM_JOIN_MUTE")},
      {kTextWatermark, Text("IDS_DEMO_FORM_WATERMARK")},
      {kTextLoginUsersOnly, Text("IDS_DEMO_FORM_LOGIN_ONLY")},
      {kTextWaitingRoom, Text("IDS_DEMO_FORM_WAITING_ROOM")},
      {kTextEnterBeforeHost, Text("IDS_DEMO_FORM_BEFORE_HOST")},
      {kTextMembershipAll, Text("IDS_DEMO_FORM_MEMBERSHIP_ALL")},
      {kTextMembershipInternal, Text("IDS_DEMO_FORM_MEMBERSHIP_INTERNAL")},
      {kInternalMeetingText, Text("IDS_DEMO_FORM_INTERNAL_TEXT")},
      {kTextWatermarkButton, Text("IDS_DEMO_FORM_WATERMARK_TYPE")},
      {kSubjectHint, Text("IDS_DEMO_FORM_SUBJECT_HINT")},
      {kLocationHint, Text("IDS_DEMO_FORM_LOCATION_HINT")},
      {kPasswordHint, Text("IDS_DEMO_FORM_PASSWORD_HINT")},
      {kTextInviteMember, Text("IDS_DEMO_FORM_INVITEES")},
      {kTextInviteMemberHint, Text("IDS_DEMO_FORM_INVITEES_HINT")},
      {kTextHostMember, Text("IDS_DEMO_FORM_HOSTS")},
      {kTextHostMemberHint, Text("IDS_DEMO_FORM_HOSTS_HINT")},
      {kAppointHostTips, Text("IDS_DEMO_FORM_HOSTS_TIPS")},
      {kCapacityCardCancelText, Text("IDS_DEMO_FORM_CARD_CANCEL")},
      {kCapacityCardChangeText, Text("IDS_DEMO_FORM_CARD_CHANGE")},
      {kSupportWatermarkType, true},
      {kOpenPassword, false},
      {kInternalMeetingInfo, Text("IDS_DEMO_FORM_INTERNAL_INFO")},
      {kInternalMeetingVisible, true},
      {kAllowWaitingRoom, false},
      {kAllowEnterBeforeHost, true},
      {kMembershipType, 0},
      {kLoginUserOnlyVisible, true},
  });
}

// A stored meeting as the form reads it for a modification.
// The directory's members of those names, as the member boxes take them; a name that the directory
// no longer has is left out.
Variant DirectoryEntries(const std::vector<std::string>& names) {
  // The result follows the order of the names, and a name given twice yields two entries. Where
  // two members share a nickname, the first in the directory is taken.
  auto entries = Variant::Array();
  for (const std::string& name : names) {
    // Held in a local so that the iterator found below has a living container to point into for
    // the rest of the pass.
    const auto members = DirectoryMembers();
    const auto member = std::ranges::find(members, name, &DirectoryMember::nickname);
    if (member == members.end()) continue;
    entries.Append(Variant::Object({{contract::avatar::kUserId, member->user_id},
                                    {contract::schedule_search::kNickname, member->nickname}}));
  }
  return entries;
}

// The request keeps people by name, so both member lists go through DirectoryEntries to regain the
// user ids that the form's member boxes take. One of three invitees who has left the directory
// leaves a list of two.
Variant MeetingItem(const ScheduledMeeting& meeting) {
  const MeetingRequest& request = meeting.request;
  return Variant::Object({{kMeetingId, static_cast<int64_t>(meeting.appointment_id)},
                          {kMeetingCode, meeting.code},
                          {kBeginTime, static_cast<int64_t>(request.begin)},
                          {kEndTime, static_cast<int64_t>(request.end)},
                          {kSubject, request.subject},
                          {kLocation, request.location},
                          {kPassword, request.password},
                          {kTimeZoneId, request.time_zone_id},
                          {kLoginUsersOnly, request.membership},
                          {kInternalMeeting, request.internal_meeting},
                          {kInviteList, DirectoryEntries(request.invitees)},
                          {kAppointedHostList, DirectoryEntries(request.hosts)},
                          {kMuteOnJoin, request.mute_on_join},
                          {kWatermark, request.watermark},
                          {kMeetingLive, request.live_streaming},
                          {kWaitingRoom, request.waiting_room},
                          {kEnterBeforeHost, request.join_before_host},
                          {kUploadPermission, request.members_upload}});
}

// What Outlook's appointment shows.
Variant CalendarShare(const ScheduledMeeting& meeting) {
  namespace card = contract::schedule_complete;
  // Keys with the card prefix come from the completion card's contract, the others from the
  // form's. Both contracts have a kSubject, so dropping the prefix would silently choose the
  // form's key.
  const MeetingRequest& request = meeting.request;
  return Variant::Object(
      {{kCalendarAppNameKey, kOutlook},
       {kShareToCalendar,
        Variant::Object({{card::kSubject, request.subject},
                         {card::kEntryUrl, request.location},
                         {card::kEntryBegin, static_cast<uint64_t>(request.begin)},
                         {card::kEntryEnd, static_cast<uint64_t>(request.end)}})},
       {kShareToEmail, Variant::Object({{kToRecipients, Variant::Array()},
                                        {kMessage, Text("IDS_DEMO_FORM_INVITATION",
                                                        {request.subject, meeting.code})}})}});
}

// The request's key of the field that a refusal is about; empty when it is of no one field.
std::string RefusedField(ScheduleRefusal refusal) {
  // The form gets this key beside the error text. An end before the begin, for instance, is put
  // down to the end time and not to the begin. There is no default case, so compilers that warn of
  // unhandled enumerators will point here when a refusal is added.
  switch (refusal) {
    case ScheduleRefusal::kTimeInPast:
      return kBeginTime;
    case ScheduleRefusal::kEndBeforeBegin:
      return kEndTime;
    case ScheduleRefusal::kSubjectTooLong:
      return kSubject;
    case ScheduleRefusal::kPasswordBreaksPattern:
      return kPassword;
    case ScheduleRefusal::kInterpreterNotMember:
      return kSiMemberList;
    case ScheduleRefusal::kTooManyInvitees:
      return kInviteList;
    case ScheduleRefusal::kTooManyHosts:
      return kAppointedHostList;
    // These cases fall out of the switch to the empty key below, so the error is then shown by its
    // text alone.
    case ScheduleRefusal::kNone:
    case ScheduleRefusal::kUnknownCapacityCard:
    case ScheduleRefusal::kUnknownMeeting:
      break;
  }
  return {};
}

}  // namespace

namespace internal {
// Must run before a model is constructed: the constructor reads the list once, and a part
// registered later is missing from models that already exist. Parts are made in order of
// registration, which between source files is not fixed, so no part should count on another coming
// first.
void RegisterScheduleFormPart(ScheduleFormPartFactory factory) {
  PartFactories().push_back(std::move(factory));
}
}  // namespace internal

// The order matters: the model's own handlers, then the parts, then the UI data that the parts add
// to, and last the reset draft that their OnOpened reads.
ScheduleFormModel::ScheduleFormModel() {
  On(Action::kOpenMeeting, &ScheduleFormModel::Open);
  On(Action::kMeetingTimes, [this](const Variant& times) {
    // Both times are stored before the signal goes out, so that a watcher such as the recurrence
    // part, which works out its dates and texts anew from the draft, doesn't see a new begin
    // beside an old end.
    draft_.request.begin = FormTime(times.GetInt64(kBeginTime));
    draft_.request.end = FormTime(times.GetInt64(kEndTime));
    draft_.changed.Emit();
  });
  // The event doesn't say which kind of save it follows, so modified_ carries that over from
  // Submit.
  On(Action::kCalendarShared, [this] { modified_ ? ShowChangedInvitation() : ShowInvitation(); });
  // A value that is not a string, or names another calendar, clears the choice, and Submit then
  // opens the invitation without waiting for the window.
  On(Action::kCalendarApp,
     [this](const Variant& app) { to_outlook_ = app.IsString() && app.AsStr() == kOutlook; });
  On(Action::kSchedule, [this](const Variant& request) { Submit(request, /*modify=*/false); });
  On(Action::kModify, [this](const Variant& request) { Submit(request, /*modify=*/true); });
  Publish(Property::kMaxSubjectLength, int64_t{ScheduleService::kMaxSubjectWeight});
  Publish(Property::kDocumentsText, Text("IDS_DEMO_FORM_DOCUMENTS_BUTTON"));
  Publish(Property::kScheduleButtonText, Text("IDS_DEMO_FORM_SCHEDULE"));
  Publish(Property::kCalendarAppName, "");
  // The parts receive the model while its constructor is still running. Its draft, service and
  // base are ready by then, but parts further down the list don't exist yet, so a part's
  // constructor should only add handlers and watches.
  for (const auto& make : PartFactories()) parts_.push_back(make(*this));
  Variant ui_data = UiData();
  for (const auto& part : parts_) part->AddUiData(ui_data);
  Publish(Property::kUiData, std::move(ui_data));
  // The draft is shared through World and not owned by the model, so it is cleared before the
  // parts publish from it.
  draft_.Reset();
  for (const auto& part : parts_) part->OnOpened();
}

ScheduleFormModel::~ScheduleFormModel() = default;

// Runs for a new meeting and for a stored one; an appointment id of 0 means new. The draft's id,
// request and scope must be complete before OnOpened, because the parts read all three: the
// recurrence part, for one, tells the rule by the series' times when the scope is kOneDate.
void ScheduleFormModel::Open(const Variant& params) {
  // The meeting's fields may be nested under kMeetingItem or lie directly in the parameters.
  const Variant& item = params.Has(kMeetingItem) ? params[kMeetingItem] : params;
  draft_.Reset();
  draft_.appointment_id = static_cast<uint64_t>(item.GetInt64(kMeetingId));
  // Stays null for a new meeting, and also when Adopt finds nothing to give; the request is then
  // the one that Reset left.
  const ScheduledMeeting* meeting =
      draft_.appointment_id ? service_.Adopt(draft_.appointment_id) : nullptr;
  if (meeting) draft_.request = meeting->request;
  // A recurring meeting changes as a whole only from its series window's own button; from
  // anywhere else the date that was opened changes alone.
  const auto from = static_cast<contract::period_meeting::ModifyFrom>(
      params.GetInt32(kModifyFrom, item.GetInt32(kModifyFrom, 0)));
  // Taken from the stored meeting and not from the parameters, so the caller can't turn a single
  // meeting into a series here. With a series, kSeries as the origin gives the scope kSeries and
  // another origin kOneDate; a single meeting gets kAsKept whatever the origin.
  const bool recurring = meeting && meeting->request.recurring;
  draft_.scope = !recurring ? ScheduleService::Scope::kAsKept
                 : from == contract::period_meeting::ModifyFrom::kSeries
                     ? ScheduleService::Scope::kSeries
                     : ScheduleService::Scope::kOneDate;
  Publish(Property::kScheduleButtonText,
          Text(draft_.appointment_id ? "IDS_DEMO_FORM_SAVE" : "IDS_DEMO_FORM_SCHEDULE"));
  for (const auto& part : parts_) part->OnOpened();
  if (meeting) Publish(Property::kMeetingInfo, MeetingItem(*meeting));
}

// Starts from the draft's request, so what the form doesn't send, such as the recurrence that its
// part keeps in the draft, survives into the submitted one. The draft itself stays untouched until
// the service accepts.
void ScheduleFormModel::Submit(const Variant& form, bool modify) {
  MeetingRequest request = draft_.request;
  request.subject = form.GetStr(kSubject);
  request.location = form.GetStr(kLocation);
  // A password still in its box counts only while its switch is on: "1234" with the switch off is
  // submitted as an empty password. The interpreters below follow their own switch in the same
  // way.
  request.password = form.GetBool(kNeedPassword) ? form.GetStr(kPassword) : std::string();
  request.begin = FormTime(form.GetInt64(kBeginTime));
  request.end = FormTime(form.GetInt64(kEndTime));
  request.time_zone_id = form.GetStr(kTimeZoneId);
  request.membership = static_cast<int>(form.GetInt64(kLoginUsersOnly));
  request.internal_meeting = form.GetBool(kInternalMeeting);
  request.invitees = Names(form[kInviteList]);
  request.hosts = Names(form[kAppointedHostList]);
  request.mute_on_join = form.GetBool(kMuteOnJoin);
  request.watermark = form.GetBool(kWatermark);
  request.live_streaming = form.GetBool(kLiveEnable);
  request.waiting_room = form.GetBool(kWaitingRoom);
  request.join_before_host = form.GetBool(kEnterBeforeHost);
  request.members_upload = form.GetBool(kUploadPermission);
  request.interpreters =
      form.GetBool(kSiEnable) ? Interpreters(form[kSiMemberList]) : std::vector<Interpreter>();
  // Comes after the form's fields, so a value that a part writes replaces the form's.
  for (const auto& part : parts_) part->CompleteRequest(request);
  // The id matters for a modification only; Schedule takes none, and the 0 is never passed on.
  const uint64_t appointment_id =
      modify ? static_cast<uint64_t>(form.GetInt64(kMeetingId)) : uint64_t{0};

  EnterState(State::kLoading);
  // The request, id and mode are captured by value, since Submit has returned by the time this
  // runs.
  After(kServerDelayMs, [this, request, appointment_id, modify] {
    // The service is given the time of the answer, not that of the click, so the delay counts when
    // it compares the begin with now.
    const std::time_t now = std::time(nullptr);
    const ScheduleService::Scope scope = draft_.scope;
    const ScheduleService::Answer answer =
        modify ? service_.Modify(appointment_id, request, now, scope)
               : service_.Schedule(request, now);
    // A refusal leaves the draft as it was, so the user can correct the named field and submit
    // again.
    if (!answer.meeting) {
      EnterState(State::kFailed,
                 Variant::Object({{kErrorMessage, ScheduleService::RefusalText(answer.refusal)},
                                  {kErrorField, RefusedField(answer.refusal)}}));
      return;
    }
    // The draft takes the request and id as the service stored them. ScheduledItem looks the
    // meeting up by this id, so it has to be set before an invitation is shown; a meeting just
    // scheduled had none until now.
    draft_.request = answer.meeting->request;
    draft_.appointment_id = answer.meeting->appointment_id;
    modified_ = modify;
    EnterState(State::kUpdated);
    // With Outlook chosen, no invitation opens here: the command below goes to the window, and the
    // kCalendarShared handler opens it when the window reports back.
    if (!to_outlook_) return modify ? ShowChangedInvitation() : ShowInvitation();
    // The window writes the appointment first, and then tells the form.
    SendCommand(Property::kCalendarShare, CalendarShare(*answer.meeting));
  });
}

// The invite card takes over from the form, which closes the schedule window.
void ScheduleFormModel::ShowInvitation() {
  // Opens nothing when the service no longer has the meeting.
  if (const auto item = ScheduledItem()) {
    Route({.scheme = contract::page::kScheduleInvite,
           .params = Variant::Object(
               {{kMeetingItem, *item}, {kShareTitle, Text("IDS_DEMO_FORM_SHARE_TITLE")}})});
  }
}

// A changed meeting's invitation, to send again, opens over home, and the schedule window closes.
// Its copy tab can also put the meeting into the user's calendar anew.
void ScheduleFormModel::ShowChangedInvitation() {
  if (const auto item = ScheduledItem()) {
    Route({.scheme = contract::page::kInvite,
           .params = Variant::Object(
               {{kMeetingItem, *item}, {kShareTitle, Text("IDS_DEMO_FORM_CHANGED_SHARE_TITLE")}}),
           .flags = contract::router::kShow});
  }
}

// Looks the meeting up afresh by the draft's id, because on the Outlook path the service's answer
// is gone by the time the invitation opens. Only the id and the code are handed over.
std::optional<Variant> ScheduleFormModel::ScheduledItem() const {
  const ScheduledMeeting* meeting = service_.Find(draft_.appointment_id);
  if (!meeting) return std::nullopt;
  namespace card = contract::schedule_complete;
  return Variant::Object({{card::kMeetingId, static_cast<int64_t>(meeting->appointment_id)},
                          {card::kMeetingCode, meeting->code}});
}

const ModelRegistration<ScheduleFormModel> kRegistration(kModelId);

}  // namespace demo
