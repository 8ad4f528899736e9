#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "contract/personal_meeting_setting.h"
#include "demo/core/saved_state.h"
#include "demo/core/signals.h"
#include "demo/core/world.h"
#include "demo/meeting/meeting_directory.h"
#include "demo/schedule/recurrence.h"
#include "framework/variant.h"

namespace demo {

struct Appointment;

// What the schedule form sends for a new meeting or for a change of one.
struct MeetingRequest {
  std::string subject;
  std::string location;
  std::string password;  // Empty: none.
  std::time_t begin = 0;
  std::time_t end = 0;
  bool recurring = false;
  Recurrence recurrence;              // Of a recurring meeting.
  std::vector<std::string> invitees;  // Names.
  std::vector<std::string> hosts;
  std::vector<Interpreter> interpreters;
  int capacity_card_id = 0;  // 0: the account's own capacity.
  std::string time_zone_id;  // Of the zone that the times were chosen in; empty: the computer's.
  int membership = 0;        // Who may join: 0 anyone, 1 signed-in users, 2 the organisation.
  bool internal_meeting = false;  // Only the organisation, whatever membership says.
  // The form's options, kept so that a change of the meeting starts from them.
  bool mute_on_join = false;
  bool watermark = false;
  bool live_streaming = false;
  bool waiting_room = false;
  bool join_before_host = true;
  bool members_upload = true;  // Documents.

  bool operator==(const MeetingRequest&) const = default;
  // Who may join in the end, as membership says it.
  int WhoMayJoin() const {
    return internal_meeting
               ? static_cast<int>(contract::personal_meeting_setting::Membership::kOrganisation)
               : membership;
  }
};

// A meeting that the service has stored: the request with its code and its place in the calendar.
struct ScheduledMeeting {
  uint64_t appointment_id = 0;  // In the Calendar; of the first date of a series.
  std::string code;             // In the MeetingDirectory.
  MeetingRequest request;
  // Kept for one date that the service did not schedule itself, so that it can be modified.
  bool adopted = false;
  // Of an adopted date: the times that it had when it was adopted, and whether it was modified.
  std::time_t adopted_begin = 0;
  std::time_t adopted_end = 0;
  bool modified = false;
  bool with_series = false;  // Modified as a date of its series that moved as a whole.
};

// A member of the organisation's directory, who alone may interpret, with a phone number.
struct Colleague {
  std::string name;
  std::string phone_area;
  std::string phone_no;
};

// A card that raises the number of members one meeting may have.
struct CapacityCard {
  int id = 0;
  int capacity = 0;
  std::tm expiry = {};  // Its last day: only the year, month and day count.
  bool expiring_soon = false;
};

// "Valid until Jun 30, 2027", as the card's lists say it.
std::string ValidityText(const CapacityCard& card);

// Why the service refused a request. Each has a text of its own that the form toasts.
enum class ScheduleRefusal {
  kNone,
  kTimeInPast,
  kEndBeforeBegin,
  kSubjectTooLong,
  kPasswordBreaksPattern,
  kInterpreterNotMember,
  kUnknownCapacityCard,
  kTooManyInvitees,
  kTooManyHosts,
  kUnknownMeeting,
};

// The scheduling service as the server answers it: it checks a request, stores what it accepts in
// the meeting directory and the calendar, so that home lists it, and offers the capacity cards.
// What it scheduled outlasts a restart, and so does what the user changed of the calendar's own
// meetings. An object of the world, made as the world starts.
class ScheduleService {
 public:
  // Weighted as the form weighs it: 1 for an ASCII letter, 2 for any other UTF-16 unit.
  static constexpr int kMaxSubjectWeight = 60;
  // What the form removes from a typed password, and the length that the rest must have.
  static constexpr char kPasswordFilter[] = "[^0-9]";
  static constexpr size_t kMinPasswordLength = 4;
  static constexpr size_t kMaxPasswordLength = 6;

  struct Answer {
    ScheduleRefusal refusal = ScheduleRefusal::kNone;
    const ScheduledMeeting* meeting = nullptr;  // Until the next change; null when refused.
  };

  ScheduleService();

  Answer Schedule(const MeetingRequest& request, std::time_t now);
  // What a modification of a recurring meeting changes: as the service keeps it, the whole series
  // through the record of the series, and one date through the record of that date; that date
  // alone, also when the series is kept by it; or the whole series of the date, also one that only
  // the calendar makes.
  enum class Scope { kAsKept, kOneDate, kSeries };
  Answer Modify(uint64_t appointment_id, const MeetingRequest& request, std::time_t now,
                Scope scope = Scope::kAsKept);
  // False when no meeting of the service has that id.
  bool Cancel(uint64_t appointment_id);
  // Takes any meeting off the calendar, through the service when it scheduled it.
  void CancelAny(uint64_t appointment_id);
  // Takes one date of a recurring meeting off the calendar. A series that the service keeps by
  // that date is then kept by its next one. False when the calendar has no such date.
  bool CancelDate(uint64_t appointment_id);
  // Takes every date of the meeting off the calendar, and the service's record of it.
  void CancelSeries(std::string_view code);

  // Null when the service did not schedule it.
  const ScheduledMeeting* Find(uint64_t appointment_id) const;
  // The series that the service keeps for a code; null when it scheduled none.
  const ScheduledMeeting* FindSeries(std::string_view code) const;
  // The meeting of a code as the service keeps it: its series, or else a date of that code; null
  // when it scheduled none.
  const ScheduledMeeting* FindByCode(std::string_view code) const;
  // The same, or a date of the calendar that the account had before the service kept it, which it
  // then keeps as it stands, so that it can be modified. Null when the calendar has no such date.
  const ScheduledMeeting* Adopt(uint64_t appointment_id);
  std::span<const CapacityCard> capacity_cards() const { return capacity_cards_; }
  std::span<const Colleague> colleagues() const { return colleagues_; }

  // What a meeting is called when its subject is left blank: the account's name's meeting.
  static std::string DefaultSubject();
  // The text that the form shows for a refusal, in the user's language.
  static std::string RefusalText(ScheduleRefusal refusal);

  Signal<> changed;

 private:
  // A series that was modified as a whole: its dates follow the new start and rule.
  void MoveSeries(const std::string& code, const MeetingRequest& before,
                  const MeetingRequest& after, std::time_t now);
  // A date of a series that only the calendar makes, moved with its series to those times.
  void MoveWithSeries(const Appointment& date, const MeetingRequest& series, std::time_t begin,
                      std::time_t end);
  // The series that is kept by its date of that id is kept by its next date from now on, and that
  // date by a record of its own. Both are indices of meetings_: the series' record, and the date's
  // that it returns.
  size_t SeparateDate(size_t series);
  ScheduleRefusal Check(const MeetingRequest& request, std::time_t now) const;
  bool IsColleague(const Interpreter& interpreter) const;
  // A date of the calendar's own meetings, by the times that the calendar made it with.
  struct MadeDate {
    std::string code;
    std::time_t begin = 0;
    std::time_t end = 0;
  };

  // Whether the meeting is the calendar's own: the service scheduled no meeting by that code.
  bool IsCalendars(std::string_view code) const;
  // Keeps a date of the calendar's own that is being cancelled, so that it stays off.
  void NoteCancelled(const Appointment& date);
  // Gives the directory's meeting the settings of a request, and every record of its code too.
  void Publish(const std::string& code, const MeetingRequest& request);
  // Saves what the service keeps, then tells of the change.
  void Changed();
  // What the saved state keeps of the service.
  framework::Variant Saved() const;
  framework::Variant SavedCalendarChanges() const;
  // Puts the saved meetings back into the directory and the calendar.
  void Restore();
  // Applies the saved changes to the dates that the calendar has made again; drops the rest.
  void RestoreCalendarChanges(const framework::Variant& saved);

  SavedState& saved_state_ = World::Get<SavedState>();
  Connection configured_;
  bool restored_ = false;

  std::vector<ScheduledMeeting> meetings_;
  std::vector<MadeDate> cancelled_dates_;
  std::vector<std::string> cancelled_series_;  // Codes of the calendar's own meetings.
  std::vector<CapacityCard> capacity_cards_;
  std::vector<Colleague> colleagues_;
};

// The weight of a UTF-8 text as the schedule form counts it.
int SubjectWeight(std::string_view utf8);

}  // namespace demo
