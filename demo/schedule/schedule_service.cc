/*
 * Takes requests to schedule, change or cancel meetings and keeps three places in step: the
 * records in meetings_, the meeting directory, with one set of settings for a code, and the
 * calendar, with a date for each occurrence. The code ties the three together, and an appointment
 * id ties a record to one date. Records that Schedule makes are the service's own, while an
 * adopted record stands for a single date; a code without a record of the first kind counts as the
 * calendar's own. Schedule, Modify and the cancelling methods finish through Changed, which saves
 * everything; Restore reads it back.
 */
#include "demo/schedule/schedule_service.h"

#include <algorithm>
#include <regex>
#include <utility>

#include "basalt/strings.h"
#include "contract/personal_meeting_setting.h"
#include "demo/account/account.h"
#include "demo/core/configuration.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "demo/home/calendar.h"
#include "demo/meeting/meeting_directory.h"
#include "demo/schedule/form/time_zones.h"
#include "demo/schedule/lattix_invitees.h"
#include "demo/schedule/member_directory.h"
#include "demo/schedule/period_dates.h"
#include "demo/schedule/saved_meetings.h"

namespace demo {
namespace {

using framework::Variant;

using saved::kBegin;
using saved::kEnd;
using saved::kRecurring;

// In the saved state: {kMeetings: [{kCode, kMeeting: what the directory holds for all the dates,
// its subject, interpreters and protections, as a request, kDates: [{kBegin, kEnd, kRecurring}],
// kRecords: [{kRequest, kAdopted, kDate: its index in kDates}]}], one for each code that the
// service scheduled; kCalendar: {kModified: [{kCode, kBegin, kEnd, kRequest, kWithSeries}],
// kCancelled: [{kCode, kBegin, kEnd}], kCancelledSeries: [code]}, what the user changed of the
// calendar's own meetings, each date by the times that the calendar made it with}.
constexpr char kSection[] = "schedule";
// Saved and SavedCalendarChanges write these strings and the restoring methods look values up by
// them, so a changed string leaves what was saved under the old one unread.
constexpr char kMeetings[] = "meetings";
constexpr char kCode[] = "code";
constexpr char kMeeting[] = "meeting";
constexpr char kDates[] = "dates";
constexpr char kRecords[] = "records";
constexpr char kRequest[] = "request";
constexpr char kAdopted[] = "adopted";
constexpr char kDate[] = "date";
constexpr char kCalendar[] = "calendar";
constexpr char kModified[] = "modified";
constexpr char kWithSeries[] = "with_series";
constexpr char kCancelled[] = "cancelled";
constexpr char kCancelledSeries[] = "cancelled_series";

const ServiceRegistration<ScheduleService> kRegistration;

constexpr char kColleagueArea[] = "1";
constexpr int kFirstColleagueNumber = 2025550140;

bool IsAsciiLetter(wchar_t unit) {
  return (unit >= L'a' && unit <= L'z') || (unit >= L'A' && unit <= L'Z');
}

// An empty password means none and passes. Otherwise the length is tested first and then a single
// character outside 0 to 9 is enough to refuse: "123" fails for its length, "12a4" for its letter,
// and "1234" passes.
bool BreaksPasswordPattern(std::string_view password) {
  if (password.empty()) return false;
  if (password.size() < ScheduleService::kMinPasswordLength ||
      password.size() > ScheduleService::kMaxPasswordLength)
    return true;
  return std::regex_search(std::string(password), std::regex(ScheduleService::kPasswordFilter));
}

// The organisation's members, each with a phone number of the account's country.
std::vector<Colleague> MakeColleagues() {
  std::vector<Colleague> colleagues;
  int number = kFirstColleagueNumber;
  // The numbers run on by one in the directory's order, so the third member gets the first number
  // plus 2. IsColleague knows a member by area and number alone, so no two may share a number.
  for (const DirectoryMember& member : DirectoryMembers()) {
    colleagues.push_back({.name = std::string(member.nickname),
                          .phone_area = kColleagueArea,
                          .phone_no = std::to_string(number++)});
  }
  return colleagues;
}

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// What the service stores of a request: a blank subject is the default one.
MeetingRequest Completed(MeetingRequest request) {
  if (IsBlank(request.subject)) request.subject = ScheduleService::DefaultSubject();
  return request;
}

// The directory's meeting of a code, as the service books it for every date of the code: with the
// subject, the interpreters and each protection that the form offers and its card states.
MeetingInfo Booked(std::string code, const MeetingRequest& request) {
  // Schedule passes an empty code and goes on with the code in what the directory's Add returns;
  // Restore passes the saved code, so that the dates and records saved with it still belong
  // together.
  MeetingInfo info{.code = std::move(code),
                   .subject = request.subject,
                   .is_mine = true,
                   .interpreters = request.interpreters};
  Protect(info, request.password, request.waiting_room, request.WhoMayJoin());
  return info;
}

// What the directory holds of a meeting that all its dates share, as a request.
MeetingRequest Shared(const MeetingInfo& info) {
  namespace setting = contract::personal_meeting_setting;
  // The two flags fold into one value, and internal_only wins when both are set. The request's
  // internal_meeting stays false, yet WhoMayJoin still answers the organisation, since membership
  // alone says so.
  const setting::Membership membership = info.internal_only    ? setting::Membership::kOrganisation
                                         : info.signed_in_only ? setting::Membership::kSignedIn
                                                               : setting::Membership::kEverybody;
  return {.subject = info.subject,
          .password = info.password,
          .interpreters = info.interpreters,
          .membership = static_cast<int>(membership),
          .waiting_room = info.waiting_room};
}

}  // namespace

// Digits, spaces and punctuation weigh 2, like any unit that is not an ASCII letter: "Team 7"
// weighs 4 + 2 + 2 = 8. With a limit of 60, a subject may have 60 ASCII letters but only 30
// digits.
int SubjectWeight(std::string_view utf8) {
  int weight = 0;
  for (const wchar_t unit : basalt::ToWide(utf8)) weight += IsAsciiLetter(unit) ? 1 : 2;
  return weight;
}

// In std::tm the month counts from 0 and the year from 1900, so tm_mon = 5 is June and tm_year =
// 127 is 2027; the day of the month counts from 1.
ScheduleService::ScheduleService()
    : capacity_cards_{{.id = 1,
                       .capacity = 500,
                       .expiry = {.tm_mday = 30, .tm_mon = 5, .tm_year = 127}},
                      {.id = 2,
                       .capacity = 1000,
                       .expiry = {.tm_mday = 31, .tm_mon = 2, .tm_year = 127}},
                      {.id = 3,
                       .capacity = 2000,
                       .expiry = {.tm_mday = 15, .tm_mon = 0, .tm_year = 127},
                       .expiring_soon = true}},
      colleagues_(MakeColleagues()) {
  // The service is made as the world starts, before the UI names the data folder that holds what
  // was saved; it restores that once the folder is known.
  Configuration& configuration = World::Get<Configuration>();
  if (!configuration.data_directory().empty()) {
    Restore();
    return;
  }
  // The folder is tested before the flag is exchanged, so a change of the configuration that comes
  // while the folder is still unknown does not use up the one restore. Later changes find
  // restored_ set; a second Restore would book every saved date again.
  configured_ = configuration.changed.Connect([this] {
    if (!World::Get<Configuration>().data_directory().empty() && !std::exchange(restored_, true))
      Restore();
  });
}

ScheduleService::Answer ScheduleService::Schedule(const MeetingRequest& asked, std::time_t now) {
  const MeetingRequest request = Completed(asked);
  // Checked before anything is stored, so a refused request leaves the directory, the calendar and
  // meetings_ as they were.
  if (const ScheduleRefusal refusal = Check(request, now); refusal != ScheduleRefusal::kNone)
    return {.refusal = refusal};
  const MeetingInfo info = World::Get<MeetingDirectory>().Add(Booked({}, request));
  // A series takes a date in the calendar for each of its meetings, which share the code.
  const std::vector<std::time_t> starts =
      request.recurring ? RecurrenceStarts(request.begin, request.recurrence,
                                           MeetingTimeZone(request.time_zone_id, now))
                        : std::vector<std::time_t>{request.begin};
  uint64_t id = 0;
  for (const std::time_t start : starts) {
    // Each date gets the length of the requested one, counted from its own start. The ids differ
    // while the code is the same.
    const uint64_t booked = World::Get<Calendar>().Book(
        info.code, start, start + (request.end - request.begin), request.recurring);
    // The record keeps the id of the first date only: if the dates get the ids 11, 12 and 13, the
    // series is held by 11. SeparateDate and CancelDate pass it on to a later date when that one
    // leaves the series.
    if (id == 0) id = booked;
  }
  meetings_.push_back({.appointment_id = id, .code = info.code, .request = request});
  Changed();
  // The pointer is into meetings_, so a record added or erased later can make it dangle; callers
  // that need the meeting for longer should keep its appointment id.
  return {.meeting = &meetings_.back()};
}

ScheduleService::Answer ScheduleService::Modify(uint64_t appointment_id,
                                                const MeetingRequest& asked, std::time_t now,
                                                Scope scope) {
  const MeetingRequest request = Completed(asked);
  const auto found =
      std::ranges::find(meetings_, appointment_id, &ScheduledMeeting::appointment_id);
  // An unknown id is reported before the request is looked at, whatever else is wrong with it.
  if (found == meetings_.end()) return {.refusal = ScheduleRefusal::kUnknownMeeting};
  if (const ScheduleRefusal refusal = Check(request, now); refusal != ScheduleRefusal::kNone)
    return {.refusal = refusal};
  // An index, as moving a series of the calendar's own adds records.
  size_t index = found - meetings_.begin();
  // The service's record of a series stands for all its dates, so to change one date alone it must
  // first be split in two. An adopted record already stands for one date and needs no split.
  if (scope == Scope::kOneDate && !found->adopted && found->request.recurring) {
    index = SeparateDate(index);
  }
  ScheduledMeeting& record = meetings_[index];
  // With kAsKept the kind of record decides: the service's own is changed as a whole, an adopted
  // one as a single date. A record fresh from SeparateDate is adopted and comes with kOneDate, so
  // it is never whole.
  const bool whole = scope == Scope::kSeries || (scope == Scope::kAsKept && !record.adopted);
  // The old request is needed below: its start, rule and time zone are what MoveSeries uses to
  // find the dates where they lie now.
  const MeetingRequest before = std::exchange(record.request, request);
  // Only adopted records carry these marks. MoveSeries reads them to leave alone a date that was
  // changed by itself, and SavedCalendarChanges to know which changes to save.
  record.modified = record.adopted;
  record.with_series = record.adopted && whole;
  // A copy, because MoveSeries may add to meetings_, and a reference into the record could then
  // dangle while the code is still in use.
  const std::string code = record.code;
  Publish(code, request);
  // Dates can be paired old to new only when both requests have a rule to work them out from. In
  // the other cases just the date with the given id moves.
  if (whole && before.recurring && request.recurring) {
    MoveSeries(code, before, request, now);
  } else {
    World::Get<Calendar>().Move(appointment_id, request.begin, request.end, request.recurring);
  }
  Changed();
  return {.meeting = &meetings_[index]};
}

void ScheduleService::MoveWithSeries(const Appointment& date, const MeetingRequest& series,
                                     std::time_t begin, std::time_t end) {
  // A date that already has a record keeps the times it was adopted with. They must stay those
  // that the calendar first made, however often the series moves, since the change is found again
  // by them after a restart.
  auto held = std::ranges::find(meetings_, date.id, &ScheduledMeeting::appointment_id);
  if (held == meetings_.end()) {
    meetings_.push_back({.appointment_id = date.id,
                         .code = date.code,
                         .adopted = true,
                         .adopted_begin = date.begin,
                         .adopted_end = date.end});
    held = meetings_.end() - 1;
  }
  held->request = series;
  // The settings and the rule come from the series, but the times are this date's own, so that
  // restoring the record moves just this date to its place.
  held->request.begin = begin;
  held->request.end = end;
  held->modified = held->with_series = true;
}

size_t ScheduleService::SeparateDate(size_t series) {
  Calendar& calendar = World::Get<Calendar>();
  // This reference holds only until the push_back below, which may move the records; that is why
  // everything is written to kept before it.
  ScheduledMeeting& kept = meetings_[series];
  const Appointment* date = calendar.Find(kept.appointment_id);
  const Appointment* next = date ? calendar.Next(kept.code, date->end) : nullptr;
  // Without a further recurring date there is nothing to hand the series on to. The record then
  // stays as it is and its own index is returned, so Modify changes that record.
  if (!date || !next || !next->recurring) return series;
  // Copied before kept is turned to the next date. With the series held by date 11 and followed by
  // 12, the new record takes 11 and the old one 12. Being adopted, the new one is passed over by
  // FindSeries.
  ScheduledMeeting alone = {.appointment_id = date->id,
                            .code = kept.code,
                            .request = kept.request,
                            .adopted = true,
                            .adopted_begin = date->begin,
                            .adopted_end = date->end};
  kept.appointment_id = next->id;
  kept.request.begin = next->begin;
  kept.request.end = next->end;
  meetings_.push_back(std::move(alone));
  return meetings_.size() - 1;
}

// Each date of the series lies where the rule put it, unless it was changed or cancelled on its
// own: those that still do move to the date that the new rule gives in their place, the rest stay.
// The new rule's dates beyond the old one's are booked; the old one's beyond the new one's go.
void ScheduleService::MoveSeries(const std::string& code, const MeetingRequest& before,
                                 const MeetingRequest& after, std::time_t now) {
  Calendar& calendar = World::Get<Calendar>();
  const std::vector<std::time_t> old_starts =
      RecurrenceStarts(before.begin, before.recurrence, MeetingTimeZone(before.time_zone_id, now));
  const std::vector<std::time_t> new_starts =
      RecurrenceStarts(after.begin, after.recurrence, MeetingTimeZone(after.time_zone_id, now));
  const std::time_t length = after.end - after.begin;
  // A copy of the calendar, which keeps the old times while the loop moves dates. Were a weekly
  // series put off by a week, its first date would land where the second still lies; looking in
  // the copy, the second is found by its old start all the same.
  std::vector<Appointment> dates = calendar.Upcoming(0);
  std::erase_if(dates, [&](const Appointment& date) {
    // A date that was modified together with its series still follows the rule, so it stays in the
    // list; only one modified by itself is left out.
    const ScheduledMeeting* own = Find(date.id);
    return date.code != code || !date.recurring ||
           (own && own->adopted && own->modified && !own->with_series);
  });
  // The calendar makes its own dates afresh at each start: each that moves keeps its change as a
  // date that moved with its series.
  const bool calendars = IsCalendars(code);
  // Dates are paired by their position in the two rules, not by nearness. With old starts at 100,
  // 200 and 300 and new ones at 150, 250, 350 and 450, three dates move and the loop after this
  // one books the fourth. If the date at 200 was cancelled, it is not found and 250 stays empty.
  for (size_t index = 0; index < old_starts.size(); ++index) {
    const auto date = std::ranges::find(dates, old_starts[index], &Appointment::begin);
    if (date == dates.end()) continue;
    if (index >= new_starts.size()) {
      calendar.Remove(date->id);
      continue;
    }
    const std::time_t begin = new_starts[index];
    // Only the calendar's own dates need such records: for a series of the service, Saved writes
    // the dates themselves with the times they have by then.
    if (calendars) MoveWithSeries(*date, after, begin, begin + length);
    calendar.Move(date->id, begin, begin + length, true);
  }
  for (size_t index = old_starts.size(); index < new_starts.size(); ++index) {
    calendar.Book(code, new_starts[index], new_starts[index] + length, true);
  }
}

bool ScheduleService::Cancel(uint64_t appointment_id) {
  if (!Find(appointment_id)) return false;
  // Before the record is erased and the date removed, since NoteCancelled reads both: the record
  // for the times the calendar made the date with, the date for its code.
  if (const Appointment* date = World::Get<Calendar>().Find(appointment_id)) NoteCancelled(*date);
  std::erase_if(meetings_, [&](const ScheduledMeeting& meeting) {
    return meeting.appointment_id == appointment_id;
  });
  World::Get<Calendar>().Remove(appointment_id);
  Changed();
  return true;
}

// Cancel handles each date that has a record, adopted ones included. What remains are dates
// without one, such as the later dates of a series; an id that the calendar does not know changes
// nothing and sends no signal.
void ScheduleService::CancelAny(uint64_t appointment_id) {
  if (Cancel(appointment_id)) return;
  const Appointment* date = World::Get<Calendar>().Find(appointment_id);
  if (!date) return;
  NoteCancelled(*date);
  World::Get<Calendar>().Remove(appointment_id);
  Changed();
}

bool ScheduleService::CancelDate(uint64_t appointment_id) {
  Calendar& calendar = World::Get<Calendar>();
  const Appointment* date = calendar.Find(appointment_id);
  if (!date) return false;
  // Copied because the date is taken off the calendar before the code is used to look for the next
  // one.
  const std::string code = date->code;
  NoteCancelled(*date);
  calendar.Remove(appointment_id);
  const auto kept = std::ranges::find(meetings_, appointment_id, &ScheduledMeeting::appointment_id);
  if (kept != meetings_.end()) {
    // Only the series itself moves on; what was kept for that one date goes with it.
    const Appointment* next = calendar.Next(code, 0);
    // Compares addresses to tell the series' own record from an adopted one of the same code. If
    // dates 11, 12 and 13 are held by 11 and 11 is cancelled, the record goes on with 12 and its
    // times. When no recurring date is left, it is erased.
    if (next && next->recurring && FindSeries(code) == &*kept) {
      kept->appointment_id = next->id;
      kept->request.end = next->end;
      kept->request.begin = next->begin;
    } else {
      meetings_.erase(kept);
    }
  }
  Changed();
  return true;
}

void ScheduleService::CancelSeries(std::string_view code) {
  Calendar& calendar = World::Get<Calendar>();
  // Asked before the records are erased: afterwards no code would have a record of the service's
  // own, and each would pass for the calendar's. Noting the code makes the single cancelled dates
  // of the series superfluous, so they are dropped.
  if (IsCalendars(code)) {
    // The whole series stays off, whichever dates the calendar makes of it.
    std::erase_if(cancelled_dates_, [&](const MadeDate& date) { return date.code == code; });
    cancelled_series_.emplace_back(code);
  }
  std::erase_if(meetings_, [&](const ScheduledMeeting& meeting) { return meeting.code == code; });
  while (const Appointment* date = calendar.Next(code, 0)) calendar.Remove(date->id);
  Changed();
}

// Adopted records are passed over even when they recur, because they describe one date and not the
// whole series. The pointer is into meetings_ and lasts until records are added or erased.
const ScheduledMeeting* ScheduleService::FindSeries(std::string_view code) const {
  const auto found = std::ranges::find_if(meetings_, [&](const ScheduledMeeting& meeting) {
    return meeting.code == code && meeting.request.recurring && !meeting.adopted;
  });
  return found == meetings_.end() ? nullptr : &*found;
}

const ScheduledMeeting* ScheduleService::FindByCode(std::string_view code) const {
  if (const ScheduledMeeting* series = FindSeries(code)) return series;
  const auto found = std::ranges::find(meetings_, code, &ScheduledMeeting::code);
  return found == meetings_.end() ? nullptr : &*found;
}

const ScheduledMeeting* ScheduleService::Find(uint64_t appointment_id) const {
  const auto found =
      std::ranges::find(meetings_, appointment_id, &ScheduledMeeting::appointment_id);
  return found == meetings_.end() ? nullptr : &*found;
}

// Adopting changes no setting and no date, so it neither saves nor signals. A second call for the
// same id returns the record made by the first, which keeps the adopted times from being
// overwritten after a move.
const ScheduledMeeting* ScheduleService::Adopt(uint64_t appointment_id) {
  if (const ScheduledMeeting* held = Find(appointment_id)) return held;
  const Appointment* date = World::Get<Calendar>().Find(appointment_id);
  if (!date) return nullptr;
  // A code that the directory does not know gives the settings of an empty MeetingInfo.
  const MeetingInfo info = World::Get<MeetingDirectory>().Find(date->code).value_or(MeetingInfo{});
  // Another date of a series that the service keeps has the series' settings.
  const ScheduledMeeting* series = FindSeries(date->code);
  MeetingRequest request = series ? series->request : Shared(info);
  if (!series) request.recurring = date->recurring;
  request.begin = date->begin;
  request.end = date->end;
  // A date of a series repeats as the series does, up to its last date.
  if (date->recurring) {
    const std::vector<Appointment> dates = SeriesDates(date->code, 0);
    if (!series) {
      // How they repeat, by the dates that were not changed on their own.
      std::vector<Appointment> as_made = dates;
      std::erase_if(as_made, [&](const Appointment& other) {
        const ScheduledMeeting* own = Find(other.id);
        return other.id != date->id && own && own->modified && !own->with_series;
      });
      request.recurrence.rate = RateOf(as_made);
    }
    request.recurrence.ends_by_count = true;
    // Counts this date and those after it, up to kMaxCount: adopting the third of five dates gives
    // a count of 3. A later change of the whole series thus starts from this date and its rule
    // does not run past the old end.
    request.recurrence.count = static_cast<int>(std::min<ptrdiff_t>(
        Recurrence::kMaxCount, std::ranges::count_if(dates, [&](const Appointment& other) {
          return other.begin >= date->begin;
        })));
  }
  meetings_.push_back({.appointment_id = appointment_id,
                       .code = date->code,
                       .request = std::move(request),
                       .adopted = true,
                       .adopted_begin = date->begin,
                       .adopted_end = date->end});
  return &meetings_.back();
}

// Adopted records do not count, so modifying a date of the calendar's own leaves its code the
// calendar's. A code without any record is the calendar's too.
bool ScheduleService::IsCalendars(std::string_view code) const {
  return std::ranges::none_of(meetings_, [&](const ScheduledMeeting& meeting) {
    return meeting.code == code && !meeting.adopted;
  });
}

// For the service's own codes nothing is noted, since Saved lists the dates that remain and a
// removed one is simply absent. Call this while the record still exists.
void ScheduleService::NoteCancelled(const Appointment& date) {
  if (!IsCalendars(date.code)) return;
  // A date that was modified first is known by the times that the calendar made it with.
  const ScheduledMeeting* adopted = Find(date.id);
  // A date made for 10:00, moved to 15:00 and then cancelled is noted with 10:00, because that is
  // where the calendar puts it at the next start.
  cancelled_dates_.push_back({.code = date.code,
                              .begin = adopted ? adopted->adopted_begin : date.begin,
                              .end = adopted ? adopted->adopted_end : date.end});
}

void ScheduleService::Publish(const std::string& code, const MeetingRequest& request) {
  MeetingDirectory& directory = World::Get<MeetingDirectory>();
  // Starts from what the directory has, so that the fields not set here keep their values.
  MeetingInfo info = directory.Find(code).value_or(MeetingInfo{});
  info.code = code;
  info.subject = request.subject;
  info.is_mine = true;
  info.interpreters = request.interpreters;
  Protect(info, request.password, request.waiting_room, request.WhoMayJoin());
  directory.Add(std::move(info));
  // The directory holds them once for all the dates of the code, which each record then shares.
  for (ScheduledMeeting& meeting : meetings_) {
    // Only the settings that the directory shares are copied. Times, rule, invitees and the other
    // options remain those of each record.
    if (meeting.code != code) continue;
    meeting.request.subject = request.subject;
    meeting.request.password = request.password;
    meeting.request.interpreters = request.interpreters;
    meeting.request.waiting_room = request.waiting_room;
    meeting.request.membership = request.membership;
    meeting.request.internal_meeting = request.internal_meeting;
  }
}

void ScheduleService::Changed() {
  saved_state_.Save(kSection, Saved());
  changed.Emit();
}

Variant ScheduleService::Saved() const {
  const std::vector<Appointment> calendar = World::Get<Calendar>().Upcoming(0);
  const MeetingDirectory& directory = World::Get<MeetingDirectory>();
  auto saved = Variant::Array();
  // Each code that the service scheduled, once; a date that it only adopted is the calendar's own,
  // which makes it afresh.
  std::vector<std::string> codes;
  for (const ScheduledMeeting& meeting : meetings_) {
    // A code can have several records, but its dates and settings are written once.
    if (!meeting.adopted && std::ranges::find(codes, meeting.code) == codes.end())
      codes.push_back(meeting.code);
  }
  for (const std::string& code : codes) {
    const MeetingInfo info = directory.Find(code).value_or(MeetingInfo{});
    auto dates = Variant::Array();
    // In step with dates, so a place here is the index that a record is saved with. The ids
    // themselves would not do, as Restore books the dates anew and gets new ids: a record of 13
    // among 11, 12 and 13 is saved as 2 and takes the third id booked then.
    std::vector<uint64_t> ids;
    for (const Appointment& date : calendar) {
      if (date.code != code) continue;
      ids.push_back(date.id);
      dates.Append(Variant::Object({{kBegin, int64_t{date.begin}},
                                    {kEnd, int64_t{date.end}},
                                    {kRecurring, date.recurring}}));
    }
    auto records = Variant::Array();
    for (const ScheduledMeeting& record : meetings_) {
      const auto date = std::ranges::find(ids, record.appointment_id);
      // A record whose date is no longer in the calendar has no index to be saved with and is left
      // out.
      if (record.code != code || date == ids.end()) continue;
      records.Append(Variant::Object({{kRequest, SaveRequest(record.request)},
                                      {kAdopted, record.adopted},
                                      {kDate, static_cast<int64_t>(date - ids.begin())}}));
    }
    saved.Append(Variant::Object({{kCode, code},
                                  {kMeeting, SaveRequest(Shared(info))},
                                  {kDates, dates},
                                  {kRecords, records}}));
  }
  return Variant::Object({{kMeetings, saved}, {kCalendar, SavedCalendarChanges()}});
}

Variant ScheduleService::SavedCalendarChanges() const {
  const auto SaveDate = [](std::string_view code, std::time_t begin, std::time_t end) {
    return Variant::Object(
        {{kCode, std::string(code)}, {kBegin, int64_t{begin}}, {kEnd, int64_t{end}}});
  };
  auto modified = Variant::Array();
  for (const ScheduledMeeting& record : meetings_) {
    if (!record.modified || !IsCalendars(record.code)) continue;
    // The date is named by the times it was made with; the times it was moved to are in the
    // request.
    Variant date = SaveDate(record.code, record.adopted_begin, record.adopted_end);
    date.Set(kRequest, SaveRequest(record.request)).Set(kWithSeries, record.with_series);
    modified.Append(std::move(date));
  }
  auto cancelled = Variant::Array();
  for (const MadeDate& date : cancelled_dates_)
    cancelled.Append(SaveDate(date.code, date.begin, date.end));
  auto series = Variant::Array();
  for (const std::string& code : cancelled_series_) series.Append(code);
  return Variant::Object(
      {{kModified, modified}, {kCancelled, cancelled}, {kCancelledSeries, series}});
}

// Works from the saved state alone and does not go through Changed, so restoring neither writes
// the state again nor signals. The service's own meetings come first, the changes to the
// calendar's last.
void ScheduleService::Restore() {
  const Variant& section = saved_state_.Load(kSection);
  for (const Variant& meeting : section[kMeetings].AsArray()) {
    const std::string code = meeting.GetStr(kCode);
    if (code.empty()) continue;
    const MeetingRequest kept = LoadRequest(meeting[kMeeting]);
    World::Get<MeetingDirectory>().Add(Booked(code, kept));
    std::vector<uint64_t> ids;
    for (const Variant& date : meeting[kDates].AsArray()) {
      ids.push_back(World::Get<Calendar>().Book(code, date.GetInt64(kBegin), date.GetInt64(kEnd),
                                                date.GetBool(kRecurring)));
    }
    for (const Variant& record : meeting[kRecords].AsArray()) {
      // A missing index reads as -1 and is dropped like one beyond the booked dates, which keeps
      // the access to ids below within bounds.
      const int64_t date = record.GetInt64(kDate, -1);
      if (date < 0 || date >= std::ssize(ids)) continue;
      meetings_.push_back({.appointment_id = ids[date],
                           .code = code,
                           .request = LoadRequest(record[kRequest]),
                           .adopted = record.GetBool(kAdopted)});
    }
  }
  RestoreCalendarChanges(section[kCalendar]);
}

// The calendar makes its own meetings afresh at each start, around the present moment. A change
// applies to the date that it made again, found by its code and its times; a date that it makes
// no more is over, or now a different one, so what was changed of it is dropped.
void ScheduleService::RestoreCalendarChanges(const Variant& saved) {
  Calendar& calendar = World::Get<Calendar>();
  // Asks the calendar anew each time, since the steps below remove and move dates. It returns a
  // copy, so the times stay those of the made date after it has moved.
  const auto MadeAgain = [&](const Variant& date) -> std::optional<Appointment> {
    const std::string code = date.GetStr(kCode);
    for (const Appointment& made : calendar.Upcoming(0)) {
      if (made.code == code && made.begin == date.GetInt64(kBegin) &&
          made.end == date.GetInt64(kEnd))
        return made;
    }
    return std::nullopt;
  };
  for (const Variant& code : saved[kCancelledSeries].AsArray()) {
    if (code.AsStr().empty()) continue;
    // Kept even when the calendar has no date of the series at present, so that the cancellation
    // is saved again and holds for dates made at a later start.
    cancelled_series_.push_back(code.AsStr());
    while (const Appointment* date = calendar.Next(code.AsStr(), 0)) calendar.Remove(date->id);
  }
  for (const Variant& date : saved[kCancelled].AsArray()) {
    const std::optional<Appointment> made = MadeAgain(date);
    if (!made) continue;
    cancelled_dates_.push_back({.code = made->code, .begin = made->begin, .end = made->end});
    calendar.Remove(made->id);
  }
  for (const Variant& date : saved[kModified].AsArray()) {
    const std::optional<Appointment> made = MadeAgain(date);
    // A date that already has a record is passed over, so that no id gets two.
    if (!made || Find(made->id)) continue;
    const MeetingRequest request = LoadRequest(date[kRequest]);
    meetings_.push_back({.appointment_id = made->id,
                         .code = made->code,
                         .request = request,
                         .adopted = true,
                         .adopted_begin = made->begin,
                         .adopted_end = made->end,
                         .modified = true,
                         .with_series = date.GetBool(kWithSeries)});
    // The settings must reach the directory from here, as the saved meetings cover only the codes
    // that the service scheduled.
    Publish(made->code, request);
    calendar.Move(made->id, request.begin, request.end, request.recurring);
  }
}

// The first rule broken decides the answer, so a request that is both in the past and too long in
// its subject is refused for its time. Modify checks too, so a meeting that has begun cannot be
// changed while it keeps its old start.
ScheduleRefusal ScheduleService::Check(const MeetingRequest& request, std::time_t now) const {
  // A begin equal to now is accepted, while the next line refuses an end equal to the begin: a
  // meeting must last at least one second.
  if (request.begin < now) return ScheduleRefusal::kTimeInPast;
  if (request.end <= request.begin) return ScheduleRefusal::kEndBeforeBegin;
  if (SubjectWeight(request.subject) > kMaxSubjectWeight) return ScheduleRefusal::kSubjectTooLong;
  if (BreaksPasswordPattern(request.password)) return ScheduleRefusal::kPasswordBreaksPattern;
  if (!std::ranges::all_of(request.interpreters,
                           [this](const Interpreter& one) { return IsColleague(one); }))
    return ScheduleRefusal::kInterpreterNotMember;
  if (request.invitees.size() > LattixInvitees::kMostInvitees)
    return ScheduleRefusal::kTooManyInvitees;
  if (request.hosts.size() > LattixInvitees::kMostHosts) return ScheduleRefusal::kTooManyHosts;
  if (request.capacity_card_id != 0 &&
      std::ranges::find(capacity_cards_, request.capacity_card_id, &CapacityCard::id) ==
          capacity_cards_.end())
    return ScheduleRefusal::kUnknownCapacityCard;
  return ScheduleRefusal::kNone;
}

// The name is not compared, so an interpreter with a colleague's number and another name is
// accepted.
bool ScheduleService::IsColleague(const Interpreter& interpreter) const {
  return std::ranges::any_of(colleagues_, [&](const Colleague& colleague) {
    return colleague.phone_area == interpreter.phone_area &&
           colleague.phone_no == interpreter.phone_no;
  });
}

std::string ScheduleService::DefaultSubject() {
  return Text("IDS_DEMO_SCHEDULE_DEFAULT_SUBJECT", {World::Get<Account>().nickname()});
}

std::string ScheduleService::RefusalText(ScheduleRefusal refusal) {
  // There is no default case, so a compiler that warns of unhandled enumerators points here when a
  // refusal is added. The return after the switch covers values outside the enumeration.
  switch (refusal) {
    case ScheduleRefusal::kNone:
      return {};
    case ScheduleRefusal::kTimeInPast:
      return Text("IDS_DEMO_SCHEDULE_TIME_IN_PAST");
    case ScheduleRefusal::kEndBeforeBegin:
      return Text("IDS_DEMO_SCHEDULE_END_BEFORE_BEGIN");
    case ScheduleRefusal::kSubjectTooLong:
      return Text("IDS_DEMO_SCHEDULE_SUBJECT_TOO_LONG");
    case ScheduleRefusal::kPasswordBreaksPattern:
      return Text("IDS_DEMO_SCHEDULE_PASSWORD_PATTERN");
    case ScheduleRefusal::kInterpreterNotMember:
      return Text("IDS_DEMO_SCHEDULE_INTERPRETER_NOT_MEMBER");
    case ScheduleRefusal::kUnknownCapacityCard:
      return Text("IDS_DEMO_SCHEDULE_UNKNOWN_CARD");
    case ScheduleRefusal::kTooManyInvitees:
      return Text("IDS_DEMO_SCHEDULE_TOO_MANY_INVITEES",
                  {std::to_string(LattixInvitees::kMostInvitees)});
    case ScheduleRefusal::kTooManyHosts:
      return Text("IDS_DEMO_SCHEDULE_TOO_MANY_HOSTS", {std::to_string(LattixInvitees::kMostHosts)});
    case ScheduleRefusal::kUnknownMeeting:
      return Text("IDS_DEMO_SCHEDULE_UNKNOWN_MEETING");
  }
  return {};
}

std::string ValidityText(const CapacityCard& card) {
  return Text("IDS_DEMO_CAPACITY_VALID", {WrittenDate(card.expiry, DateLength::kDayAndYear)});
}

}  // namespace demo
