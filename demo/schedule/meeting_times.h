#pragma once

#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>

#include "demo/schedule/recurrence.h"

namespace demo {

struct Appointment;
struct InvitedMeeting;
struct MeetingInfo;
struct TimeZone;

// The wall clock of a stored meeting where it leaves the form, in the invitation, on its card and
// in its calendar file: that of the zone its times were chosen in, or else the computer's.
class MeetingClock {
 public:
  // An empty id, or one that the form does not offer: the computer's.
  static MeetingClock Of(std::string_view time_zone_id);
  // Null: the computer's.
  static MeetingClock In(const TimeZone* zone);

  const TimeZone* zone() const { return zone_; }  // Null: the computer's.
  std::tm Fields(std::time_t utc) const;
  std::string Format(std::time_t utc, const char* pattern) const;
  std::string Clock(std::time_t utc) const { return Format(utc, "%H:%M"); }
  // "Jan 6, 2027", as every text writes a date.
  std::string Date(std::time_t utc) const;
  // "(UTC+11:00) Sydney", with the offset in force then; empty for the computer's zone.
  std::string ZoneText(std::time_t utc) const;

 private:
  const TimeZone* zone_ = nullptr;
};

// The zone that a date's times were chosen in, kept for the date itself or for its series; null
// when that is the computer's, or none.
const TimeZone* OwnTimeZone(const Appointment& date);

// A series' rule as the form words it: "Every week on Thursday, 09:00–10:00".
std::string DescribeRate(Recurrence::Rate rate, std::time_t begin, std::time_t end,
                         const MeetingClock& clock);
// "7 meetings, the last on Feb 18, 2027".
std::string DescribeUntil(size_t count, std::time_t last_begin, const MeetingClock& clock);

// One date of the calendar as an invitation names it, with the zone and the series that the
// scheduling service keeps for it.
InvitedMeeting InvitationTo(const Appointment& date, const MeetingInfo& meeting);

}  // namespace demo
