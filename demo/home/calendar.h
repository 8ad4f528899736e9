#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "demo/core/signals.h"

namespace demo {

// One date of a meeting. The dates of a recurring meeting share its code.
struct Appointment {
  uint64_t id = 0;
  std::string code;  // In the MeetingDirectory.
  std::time_t begin = 0;
  std::time_t end = 0;
  bool recurring = false;
};

// The fields of `time` in the computer's local time, and its "09:30" there, as the views read it.
std::tm LocalTime(std::time_t time);
std::string LocalClock(std::time_t time);
// The start of the local day that lies `days` after that of `time`, plus `minutes`.
std::time_t LocalDay(std::time_t time, int days = 0, int minutes = 0);
// "Today", "Tomorrow" or the day of the week of `day`, seen from `now`.
std::string DayName(std::time_t day, std::time_t now);

// The account's coming meetings. It starts as a working week and a half around the present moment,
// with every meeting of the directory's own in it. An object of the world.
class Calendar {
 public:
  Calendar();

  // Those that have not ended by `now`, the earliest first.
  std::vector<Appointment> Upcoming(std::time_t now) const;
  // Null when there is none. It lasts until the next change.
  const Appointment* Find(uint64_t id) const;
  // The earliest date of the meeting that has not ended by `now`; null when it has none.
  const Appointment* Next(std::string_view code, std::time_t now) const;
  // Whether the meeting of `code` has dates of a series.
  bool IsRecurring(std::string_view code) const;

  // A new date, kept in the order of the beginnings. Returns its id.
  uint64_t Book(std::string code, std::time_t begin, std::time_t end, bool recurring);
  // False when there is no such date.
  bool Move(uint64_t id, std::time_t begin, std::time_t end, bool recurring);
  void Remove(uint64_t id);
  // Its host ended the meeting of `code` for everybody: the date of it that is under way at `now`
  // ends then.
  void EndMeeting(std::string_view code, std::time_t now);

  Signal<> changed;

 private:
  void AddToday(std::time_t now);
  void AddWorkingDays(std::time_t now);
  void Add(std::string code, std::time_t begin, int minutes, bool recurring = false);

  std::vector<Appointment> appointments_;
  uint64_t next_id_ = 1;
};

}  // namespace demo
