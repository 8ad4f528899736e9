/*
 * Drives the card that shows one date of a meeting and answers the buttons on it. Actions from the
 * window arrive in the handlers set up by the constructor; they share appointment_id_, which has
 * to be set before the card can be shown. ShowCard looks the id up in the calendar, the meeting
 * directory and the schedule service, publishes the properties and enters the update state with
 * the data that Item builds. Other handlers reply with a state that names an Answer, or with a
 * command to the window. A change of the calendar runs ShowCard again, so the card follows it.
 */
#include <ctime>
#include <optional>
#include <string>

#include "basalt/strings.h"
#include "contract/alerts.h"
#include "contract/pages.h"
#include "contract/period_meeting.h"
#include "contract/schedule_complete.h"
#include "contract/schedule_invite_lattix.h"
#include "contract/schedule_search.h"
#include "demo/account/account.h"
#include "demo/core/model.h"
#include "demo/core/text.h"
#include "demo/home/calendar.h"
#include "demo/invite/invitation.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/meeting_directory.h"
#include "demo/schedule/meeting_times.h"
#include "demo/schedule/period_dates.h"
#include "demo/schedule/schedule_service.h"

namespace demo {
namespace {

using namespace contract::schedule_complete;

constexpr char kNotStartedColor[] = "#FF801A";
constexpr char kStartedColor[] = "#0C914B";
// The texts are stored in fixed arrays, so a number may have at most 23 characters beside its
// terminator; a longer one does not compile.
constexpr char kDialInNumbers[][24] = {"+1 202 555 0100", "+86 10 5555 0100"};

// Whole hours are worded as hours and anything else as minutes: 7200 seconds are 120 minutes and
// give "2" for the hours text, while 5400 seconds give "90" for the minutes text, not one hour and
// a half. Seconds beyond a full minute are dropped.
std::string Duration(std::time_t begin, std::time_t end) {
  const long minutes = static_cast<long>((end - begin) / 60);
  if (minutes % 60 == 0) return Text("IDS_DEMO_SCHEDULE_HOURS", {std::to_string(minutes / 60)});
  return Text("IDS_DEMO_SCHEDULE_MINUTES", {std::to_string(minutes)});
}

// The separator goes in front of a name once there is text before it, so one name stands alone and
// an empty list gives an empty string.
std::string JoinNames(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
  return joined;
}

// The avatar data of people named in a meeting.
Variant Avatars(const std::vector<std::string>& names) {
  auto avatars = Variant::Array();
  for (const std::string& name : names) {
    // A request knows people by name alone, so the name serves as the uid as well as both display
    // names.
    avatars.Append(Variant::Object({{contract::schedule_search::kNickname, name},
                                    {contract::schedule_invite_lattix::kAppUid, name},
                                    {contract::schedule_invite_lattix::kLocalName, name}}));
  }
  return avatars;
}

// What stands for the people beyond the card's four avatars.
std::string MoreThanFour(size_t count) {
  // The test comes before the subtraction because the count is unsigned and would wrap below four.
  // Six people give "2"; four or fewer give an empty text.
  return count > 4 ? Text("IDS_DEMO_SCHEDULE_MORE_PEOPLE", {std::to_string(count - 4)}) : "";
}

// The card of one date of a meeting, as the server describes it.
class ScheduleCompleteModel : public ModelOf<Contract> {
 public:
  // Connects actions to handlers. kMeetingItem just remembers which date is meant, and kShow draws
  // it; the handlers that follow work on the remembered id, except Cancel, which is given its own.
  ScheduleCompleteModel() {
    On(Action::kMeetingItem,
       [this](const Variant& item) { appointment_id_ = item.GetInt64(kMeetingId); });
    On(Action::kShow, [this](const Variant& params) {
      // The invite card names its meeting here.
      if (params.Has(kMeetingId)) appointment_id_ = params.GetInt64(kMeetingId);
      // When the parameters carry no id, the one remembered from kMeetingItem or an earlier kShow
      // is used.
      ShowCard();
    });
    On(Action::kJoin, &ScheduleCompleteModel::Join);
    On(Action::kCancel, &ScheduleCompleteModel::Cancel);
    On(Action::kJoinByPhone, [this] { Answered(Answer::kJoinByPhone); });
    On(Action::kInvite, [this] { Answered(Answer::kInvite); });
    On(Action::kModify, [] {});
    // The count of a recurring meeting's dates opens the window of all of them.
    On(Action::kOccurrences, [this] {
      namespace period = contract::period_meeting;
      // The list gets the id of this one date and has to find the rest of the series from it.
      OpenPage(
          contract::page::kPeriodMeetingList,
          Variant::Object(
              {{period::kMeetingInfo,
                Variant::Object({{period::kMeetingId, static_cast<int64_t>(appointment_id_)}})}}));
    });
    On(Action::kEditInvitees, &ScheduleCompleteModel::ShowLattixList);
    On(Action::kAddToCalendar, &ScheduleCompleteModel::AskForCalendar);
    On(Action::kCalendarChosen, &ScheduleCompleteModel::AddToCalendar);
    // Closes the dialog that AddToCalendar leaves open while the window makes the Outlook
    // appointment.
    On(Action::kAppointmentMade, [this] { SendCommand(Property::kCloseCalendarDialog); });
    // When the change has removed the shown date, ShowCard finds nothing and returns, leaving what
    // was published before.
    Watch(calendar_.changed, &ScheduleCompleteModel::ShowCard);
    // The labels do not depend on the meeting, so they are published once here and not with each
    // ShowCard.
    Publish(Property::kLabels, Labels());
  }

 private:
  static Variant Labels() {
    return Variant::Object(
        {{kLabelCode, Text("IDS_DEMO_SCHEDULE_LABEL_CODE")},
         {kLabelPassword, Text("IDS_DEMO_SCHEDULE_LABEL_PASSWORD")},
         {kLabelPstnPassword, Text("IDS_DEMO_SCHEDULE_LABEL_PHONE_PASSWORD")},
         {kLabelPstn, Text("IDS_DEMO_SCHEDULE_LABEL_DIAL_IN")},
         {kLabelLocation, Text("IDS_DEMO_SCHEDULE_LABEL_LOCATION")},
         {kLabelMembers, Text("IDS_DEMO_SCHEDULE_LABEL_INVITEES")},
         {kLabelHosts, Text("IDS_DEMO_SCHEDULE_LABEL_HOSTS")},
         {kLabelJoin, Text("IDS_DEMO_SCHEDULE_JOIN")},
         {kLabelFold, Text("IDS_DEMO_SCHEDULE_FOLD")},
         {kLabelUnfold, Text("IDS_DEMO_SCHEDULE_UNFOLD")},
         {kPrivateHead, Variant::Object({{kSendInviteText, Text("IDS_DEMO_SCHEDULE_SEND_INVITE")},
                                         {kFillInText, Text("IDS_DEMO_SCHEDULE_FILL_IN")}})},
         {kTitleText, Text("IDS_DEMO_SCHEDULE_SCHEDULED")},
         {kPrivateMeetingTitle, Text("IDS_DEMO_SCHEDULE_CARD_TITLE")},
         {kAddToCalendarLabel, Text("IDS_DEMO_SCHEDULE_ADD_TO_CALENDAR")}});
  }

  // Asks the account afresh on each call, so a change of account takes effect the next time the
  // card is shown. Someone signed out does not count, whatever the identity says.
  static bool workplace() {
    const Account& account = World::Get<Account>();
    return account.signed_in() && account.identity() == Account::Identity::kCompany;
  }

  // The whole list of a meeting that was scheduled: to look at, as only the form changes it.
  void ShowLattixList(const Variant& request) {
    namespace editor = contract::schedule_invite_lattix;
    // The people are known to the schedule service alone, so for a date it does not hold no page
    // is opened.
    const ScheduledMeeting* scheduled = World::Get<ScheduleService>().Find(appointment_id_);
    if (!scheduled) return;
    // The host type selects the hosts; any other value selects the invitees. The same flag picks
    // the title, so list and title agree, and the type is passed on to the page as it came.
    const bool hosts = request.GetEnum<contract::schedule_search::UserType>(kUserType) ==
                       contract::schedule_search::UserType::kHost;
    OpenPage(contract::page::kEditLattixInvitees,
             Variant::Object({{editor::kContactList,
                               Variant::Object({{editor::kInviteListArray,
                                                 Avatars(hosts ? scheduled->request.hosts
                                                               : scheduled->request.invitees)}})},
                              {editor::kCanEdit, false},
                              {editor::kUserType, request.GetInt32(kUserType)},
                              {editor::kTitle, Text(hosts ? "IDS_DEMO_LATTIX_EDITOR_HOSTS"
                                                          : "IDS_DEMO_LATTIX_EDITOR_INVITEES")},
                              {editor::kNoMemberText, Text("IDS_DEMO_LATTIX_EDITOR_EMPTY")}}));
  }

  // Needs the date in the calendar and its meeting in the directory, and returns without touching
  // the card if either is missing. The schedule service's record is optional: it adds people,
  // location and interpreters.
  void ShowCard() {
    const Appointment* appointment = calendar_.Find(appointment_id_);
    if (!appointment) return;
    const auto info = World::Get<MeetingDirectory>().Find(appointment->code);
    if (!info) return;
    const ScheduledMeeting* scheduled = World::Get<ScheduleService>().Find(appointment_id_);
    // A default request stands in for a missing record, so the code below needs no null checks.
    // This is a copy, independent of the service's own record.
    const MeetingRequest request = scheduled ? scheduled->request : MeetingRequest{};
    Publish(Property::kInviteesShown, !request.invitees.empty());
    Publish(Property::kInviteesText, JoinNames(request.invitees));
    Publish(Property::kHostsShown, !request.hosts.empty());
    Publish(Property::kHostsText, JoinNames(request.hosts));
    // The company's people are picked in Lattix, and the card shows their avatars too.
    const bool lattix = workplace();
    // For an account outside a company the avatar lists are published empty rather than skipped,
    // so that they replace the people of an earlier show. The plain name texts above are published
    // for both kinds of account.
    Publish(Property::kLattixInviteesShown, lattix && !request.invitees.empty());
    Publish(Property::kLattixInviteesMore, MoreThanFour(request.invitees.size()));
    Publish(Property::kLattixInvitees,
            Variant::Object({{kInviteListArray,
                              Avatars(lattix ? request.invitees : std::vector<std::string>{})}}));
    Publish(Property::kLattixHostsShown, lattix && !request.hosts.empty());
    Publish(Property::kLattixHostsMore, MoreThanFour(request.hosts.size()));
    Publish(Property::kLattixHosts,
            Variant::Object({{kAppointedHostList,
                              Avatars(lattix ? request.hosts : std::vector<std::string>{})}}));
    Publish(Property::kLocationShown, true);
    Publish(Property::kPasswordShown, true);
    Publish(Property::kDialInShown, true);
    // The phone password is made from the meeting password, so its line is hidden without one. The
    // password line itself stays.
    Publish(Property::kPhonePasswordShown, !info->password.empty());
    // The state carries the whole description of the date, built anew from the records just looked
    // up.
    EnterState(State::kUpdate,
               Variant::Object({{kAction, static_cast<int>(Answer::kDetails)},
                                {kMeetingItem, Item(*appointment, *info, request)}}));
  }

  // Combines three sources: the appointment gives the times of this date, the directory's info
  // gives code, subject, password and ownership, and the request gives the people and the
  // location.
  Variant Item(const Appointment& appointment, const MeetingInfo& info,
               const MeetingRequest& request) const {
    const std::time_t now = std::time(nullptr);
    // A meeting counts as started from the very second it begins. The flag is judged when the card
    // is built and decides both the state's wording and its color.
    const bool started = appointment.begin <= now;
    const bool mine = info.is_mine;
    auto numbers = Variant::Array();
    for (const char* number : kDialInNumbers)
      numbers.Append(Variant::Object({{kPhoneNumberDisplay, number}}));
    auto interpreters = Variant::Array();
    for (const Interpreter& interpreter : request.interpreters) {
      auto languages = Variant::Array();
      for (const std::string& language : interpreter.languages)
        languages.Append(Variant::Object({{kName, language}}));
      interpreters.Append(Variant::Object({{kPhoneArea, interpreter.phone_area},
                                           {kPhoneNo, interpreter.phone_no},
                                           {kLanguageList, languages}}));
    }
    // In the zone that the times were chosen in, and the series as the form words it.
    const InvitedMeeting invited = InvitationTo(appointment, info);
    // Protection, zone and series are taken from the same invitation, so the card agrees with what
    // an invitation to this meeting says.
    const Protection protection = ProtectionOf(invited);
    const MeetingClock clock = MeetingClock::Of(invited.time_zone_id);
    std::string series;
    // A meeting without a series leaves the text empty. Whether the period line is shown is
    // decided separately below, by the appointment's own recurring flag.
    if (const auto& dates = invited.series) {
      series = Text("IDS_DEMO_SCHEDULE_SERIES",
                    {DescribeRate(dates->rate, dates->first_begin, dates->first_end, clock),
                     DescribeUntil(dates->count, dates->last_begin, clock)});
    }
    // Times and dates go through the clock of the meeting's zone, not that of this computer.
    // Modify and cancel are hidden unless the meeting is the user's own, while join, invite and
    // dial-in are offered to everyone. The phone password is the meeting password with a closing
    // "#", so "1234" becomes "1234#", and an empty password stays empty rather than becoming a
    // lone "#".
    return Variant::Object({
        {kMeetingId, static_cast<int64_t>(appointment.id)},
        {kMeetingItem, info.ToMeetingItem()},
        {kMeetingCode, info.code},
        {kSubject, info.subject},
        {kStartTime, clock.Clock(appointment.begin)},
        {kEndTime, clock.Clock(appointment.end)},
        {kStartDate, clock.Date(appointment.begin)},
        {kEndDate, clock.Date(appointment.end)},
        {kTimeZoneText, clock.ZoneText(appointment.begin)},
        {kDuration, Duration(appointment.begin, appointment.end)},
        {kFormattedCode, info.formatted_code()},
        {kStateText, Text(started ? "IDS_DEMO_ROW_STARTED" : "IDS_DEMO_SCHEDULE_NOT_STARTED")},
        {kStateTextColor, started ? kStartedColor : kNotStartedColor},
        {kShowPeriodInfo, appointment.recurring},
        {kRecurringRuleText, series},
        {kPeriodDetailText, Text("IDS_DEMO_SCHEDULE_ALL_DATES")},
        {kPstnNumbers, numbers},
        {kLocation, request.location},
        {kPassword, info.password},
        {kPstnPassword, info.password.empty() ? "" : info.password + "#"},
        {kTextNone, Text("IDS_DEMO_SCHEDULE_NONE")},
        {kPrivateDescription, protection.description},
        {kPrivateDescriptionTips, protection.tips},
        {kInviteListText, JoinNames(request.invitees)},
        {kHostListText, JoinNames(request.hosts)},
        {kSiEnable, !request.interpreters.empty()},
        {kSiMemberList, interpreters},
        {kIsCreator, mine},
        {kSiExpandTitle, Text("IDS_DEMO_SCHEDULE_SHOW_INTERPRETERS")},
        {kSiCollapseTitle, Text("IDS_DEMO_SCHEDULE_HIDE_INTERPRETERS")},
        {kModifyHidden, !mine},
        {kModifyText, Text("IDS_DEMO_SCHEDULE_MODIFY")},
        {kCancelHidden, !mine},
        {kCancelText, Text("IDS_DEMO_SCHEDULE_CANCEL_MEETING")},
        {kJoinEnabled, true},
        {kJoinText, Text("IDS_DEMO_SCHEDULE_JOIN")},
        {kInviteHidden, false},
        {kInviteText, Text("IDS_DEMO_ROW_INVITE")},
        {kJoinByPhoneHidden, false},
        {kJoinByPhoneText, Text("IDS_DEMO_SCHEDULE_DIAL_IN")},
        {kMoreText, Text("IDS_DEMO_SCHEDULE_MORE")},
    });
  }

  // Offers two calendars with the last pick already checked. The answer comes back as
  // kCalendarChosen and is handled by AddToCalendar.
  void AskForCalendar() {
    namespace alert = contract::alert;
    // An empty last_calendar_ compares unequal to both types, so nothing is checked until a first
    // choice has been made.
    const auto choice = [this](alert::CalendarType type, std::string_view name) {
      return Variant::Object({{alert::kChoiceType, type},
                              {alert::kChoiceName, Text(name)},
                              {alert::kChoiceChecked, type == last_calendar_}});
    };
    // The preselected type is sent ahead of the command that shows the dialog, as the enum's
    // number in text form, or as an empty Variant when there is no earlier pick.
    SendCommand(
        Property::kCalendarDialogData,
        last_calendar_ ? Variant(std::to_string(static_cast<int>(*last_calendar_))) : Variant());
    SendCommand(
        Property::kShowCalendarDialog,
        Variant::Object(
            {{alert::kCustomView, alert::kSelectCalendarTypeView},
             {alert::kCalendarTexts,
              Variant::Object({{alert::kTitle, Text("IDS_DEMO_CALENDAR_TITLE")},
                               {alert::kPositiveText, Text("IDS_DEMO_CALENDAR_ADD")},
                               {alert::kNegativeText, Text("IDS_DEMO_CALENDAR_CANCEL")}})},
             {alert::kCalendarChoices,
              Variant::Array({choice(alert::CalendarType::kOutlook, "IDS_DEMO_CALENDAR_OUTLOOK"),
                              choice(alert::CalendarType::kOther, "IDS_DEMO_CALENDAR_OTHER")})}}));
  }

  // Outlook is written by the window that asked; for the other calendar the card opens the
  // meeting's calendar file with the system's calendar program.
  void AddToCalendar(const Variant& choice) {
    const auto type = choice.GetEnum<contract::alert::CalendarType>(contract::alert::kCalendarType);
    // Remembered before the meeting is looked up, so the pick is kept even when the date has gone
    // in the meantime.
    last_calendar_ = type;
    const Appointment* appointment = calendar_.Find(appointment_id_);
    const auto info =
        appointment ? World::Get<MeetingDirectory>().Find(appointment->code) : std::nullopt;
    // An info exists only if the appointment was found, so this one check also covers the
    // appointment pointer that is dereferenced below.
    if (!info) return SendCommand(Property::kCloseCalendarDialog);
    if (type != contract::alert::CalendarType::kOutlook) {
      SendCommand(Property::kCloseCalendarDialog);
      return OpenCalendarFile(*appointment, *info);
    }
    const ScheduledMeeting* scheduled = World::Get<ScheduleService>().Find(appointment_id_);
    // A date that the schedule service does not hold still goes to the calendar, just without
    // recipients.
    auto recipients = Variant::Array();
    if (scheduled) {
      for (const std::string& name : scheduled->request.invitees) recipients.Append(name);
    }
    const auto entry = Variant::Object({{kSubject, info->subject},
                                        {kEntryUrl, info->join_url()},
                                        {kEntryBegin, static_cast<uint64_t>(appointment->begin)},
                                        {kEntryEnd, static_cast<uint64_t>(appointment->end)}});
    const auto mail = Variant::Object(
        {{kToRecipients, recipients},
         {kMessage, Text("IDS_DEMO_CALENDAR_BODY",
                         {info->subject, info->formatted_code(), info->join_url()})}});
    // The dialog stays open here, unlike in the other branches; the window reports back with
    // kAppointmentMade, and that closes it.
    SendCommand(Property::kShareToCalendar,
                Variant::Object({{kCalendarType, CalendarType::kOutlook},
                                 {kShareToCalendar, entry},
                                 {kShareToEmail, mail}}));
  }

  // If the file cannot be saved, the user gets a toast and the window no command. The dialog is
  // already closed by then.
  void OpenCalendarFile(const Appointment& appointment, const MeetingInfo& info) {
    const auto path = SaveCalendarFile(InvitationTo(appointment, info));
    if (!path) return Toast(Text("IDS_DEMO_CALENDAR_FILE_FAILED"));
    // The path is taken as wide text and converted to UTF-8, so that characters outside the
    // system's narrow code page survive.
    SendCommand(Property::kShareToCalendar,
                Variant::Object({{kCalendarType, CalendarType::kOther},
                                 {kIcsFilePath, basalt::ToUtf8(path->wstring())}}));
  }

  // For answers that need nothing but their name. Join and ShowCard enter the state themselves
  // because theirs carry more data.
  void Answered(Answer answer) {
    EnterState(State::kUpdate, Variant::Object({{kAction, static_cast<int>(answer)}}));
  }

  // Does not join by itself: it hands the window the in-meeting page to go to. During a meeting
  // the same answer is sent with the error state instead, so the current meeting is left alone.
  void Join(const Variant&) {
    if (World::Get<Meeting>().in_meeting()) {
      EnterState(State::kError, Variant::Object({{kAction, static_cast<int>(Answer::kJoin)}}));
      return;
    }
    EnterState(State::kUpdate, Variant::Object({{kAction, static_cast<int>(Answer::kJoin)},
                                                {kSchemeUrl, contract::page::kInMeeting}}));
  }

  // Works on the id in the action, which need not be the date on the card. An id that the calendar
  // does not know is answered with the service's own refusal text, and nothing is cancelled.
  void Cancel(const Variant& id) {
    const uint64_t appointment = static_cast<uint64_t>(id.AsInt64());
    if (!calendar_.Find(appointment)) {
      EnterState(
          State::kError,
          Variant::Object(
              {{kAction, static_cast<int>(Answer::kCancelled)},
               {kErrorMessage, ScheduleService::RefusalText(ScheduleRefusal::kUnknownMeeting)}}));
      return;
    }
    // The card goes before the calendar tells the others.
    Answered(Answer::kCancelled);
    World::Get<ScheduleService>().CancelAny(appointment);
  }

  // Bound before the constructor's body runs, which already uses it for Watch. It is a reference,
  // so the calendar has to outlive this model.
  Calendar& calendar_ = World::Get<Calendar>();
  // Stays 0 until an action names a date. The card, the people list and the calendar export all
  // look up this id.
  uint64_t appointment_id_ = 0;
  // Belongs to the model and not to a meeting, so the choice carries over when the card turns to
  // another date.
  std::optional<contract::alert::CalendarType> last_calendar_;
};

// Constructing this object at namespace scope registers the model under its id while static
// objects are initialized, without a call from elsewhere.
const ModelRegistration<ScheduleCompleteModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
