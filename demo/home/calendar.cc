/*
 * Keeps the dates of the account's meetings and turns times into local days and clock texts. The
 * constructor first enters the meetings of kPlans in the MeetingDirectory, then adds today's dates
 * and those of seven working days, and sorts once. From then on appointments_ stays in the order
 * of begin, which Upcoming and Next rely on: Book and Move sort again, while EndMeeting and Remove
 * do not disturb it.
 */
#include "demo/home/calendar.h"

#include <algorithm>
#include <cstdio>

#include "basalt/local_time.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "demo/meeting/meeting_directory.h"

namespace demo {
namespace {

constexpr int kMinute = 60;
constexpr int kHalfHour = 30 * kMinute;
constexpr int kWorkingDays = 7;

constexpr int At(int hour, int minute = 0) { return hour * 60 + minute; }

constexpr char kStandUpCode[] = "482615370";

// The meetings that only the calendar knows.
struct Plan {
  const char* code;
  const char* subject;
  bool is_mine;
  int colleagues;
};

// Each code here except the stand-up's also needs a Slot, or its meeting is in the directory
// without a date.
constexpr Plan kPlans[] = {
    {kStandUpCode, "IDS_DEMO_SUBJECT_STAND_UP", true, 4},
    {"605318942", "IDS_DEMO_SUBJECT_DESIGN", true, 3},
    {"217904586", "IDS_DEMO_SUBJECT_ONE_TO_ONE", true, 1},
    {"839271054", "IDS_DEMO_SUBJECT_CUSTOMER", false, 4},
    {"564082713", "IDS_DEMO_SUBJECT_RETROSPECTIVE", false, 6},
    {"390746128", "IDS_DEMO_SUBJECT_PLANNING", true, 5},
};

struct Slot {
  int working_day;  // 1 is the next one.
  int begin;        // Minutes after midnight.
  int minutes;
  const char* code;
};

// Working days 4 and 7 have the stand-up alone. A working_day above kWorkingDays would match no
// turn of the loop in AddWorkingDays.
constexpr Slot kSlots[] = {
    {1, At(11), 45, MeetingDirectory::kWaitingRoomCode},
    {1, At(16), 60, MeetingDirectory::kLargeCode},
    {2, At(14), 60, "605318942"},
    {3, At(10, 30), 30, "217904586"},
    {3, At(15), 45, "839271054"},
    {5, At(16), 60, "564082713"},
    {6, At(10), 90, "390746128"},
};

bool IsWeekend(std::time_t time) {
  constexpr int kSunday = 0;
  constexpr int kSaturday = 6;
  const int weekday = LocalTime(time).tm_wday;
  return weekday == kSaturday || weekday == kSunday;
}

// Indexed by tm_wday, which counts from Sunday.
constexpr const char* kWeekdays[] = {"IDS_DEMO_SUNDAY",    "IDS_DEMO_MONDAY",   "IDS_DEMO_TUESDAY",
                                     "IDS_DEMO_WEDNESDAY", "IDS_DEMO_THURSDAY", "IDS_DEMO_FRIDAY",
                                     "IDS_DEMO_SATURDAY"};

}  // namespace

std::tm LocalTime(std::time_t time) { return basalt::ToLocalTime(time); }

std::string LocalClock(std::time_t time) {
  const std::tm local = LocalTime(time);
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", local.tm_hour, local.tm_min);
  return text;
}

std::string DayName(std::time_t day, std::time_t now) {
  // Compared for equality, so `day` must be the very start of a local day: 9:30 today would get
  // the name of its weekday.
  if (day == LocalDay(now)) return Text("IDS_DEMO_TODAY");
  if (day == LocalDay(now, 1)) return Text("IDS_DEMO_TOMORROW");
  return Text(kWeekdays[LocalTime(day).tm_wday]);
}

std::time_t LocalDay(std::time_t time, int days, int minutes) {
  const std::tm local = LocalTime(time);
  // Days and minutes may run past their usual ranges and need the conversion to carry them, as
  // mktime does: 31 January plus 1 is day 32, meaning 1 February, and 570 minutes are 9:30.
  std::tm day = {.tm_min = minutes,
                 .tm_mday = local.tm_mday + days,
                 .tm_mon = local.tm_mon,
                 .tm_year = local.tm_year};
  return basalt::FromLocalTime(day);
}

Calendar::Calendar() {
  for (const Plan& plan : kPlans) {
    World::Get<MeetingDirectory>().Add({.code = plan.code,
                                        .subject = Text(plan.subject),
                                        .is_mine = plan.is_mine,
                                        .colleagues = plan.colleagues});
  }
  const std::time_t now = std::time(nullptr);
  AddToday(now);
  AddWorkingDays(now);
  std::ranges::sort(appointments_, {}, &Appointment::begin);
}

// Whenever the demo is started, one meeting is under way and the next is near.
void Calendar::AddToday(std::time_t now) {
  // Started at 10:47, the first meeting runs from 10:30 to 11:30, the next begins at 11:30 and the
  // third at 13:00. The first always has more than half an hour left.
  const std::time_t start = now - now % kHalfHour;
  Add(MeetingDirectory::kOrdinaryCode, start, 60);
  Add(MeetingDirectory::kSharedScreenCode, start + 2 * kHalfHour, 45);
  Add(MeetingDirectory::kPasswordCode, start + 5 * kHalfHour, 30);
}

void Calendar::AddWorkingDays(std::time_t now) {
  std::time_t day = now;
  for (int working_day = 1; working_day <= kWorkingDays; ++working_day) {
    // Steps from noon to noon, so that an hour gained or lost by a clock change does not lead into
    // another date. From a Friday it passes Saturday and Sunday and stops at Monday.
    do day = LocalDay(day, 1, At(12));
    while (IsWeekend(day));

    Add(kStandUpCode, LocalDay(day, 0, At(9, 30)), 15, /*recurring=*/true);
    for (const Slot& slot : kSlots) {
      if (slot.working_day == working_day)
        Add(slot.code, LocalDay(day, 0, slot.begin), slot.minutes);
    }
  }
}

// Neither sorts nor emits, unlike Book: the constructor sorts after the last one.
void Calendar::Add(std::string code, std::time_t begin, int minutes, bool recurring) {
  appointments_.push_back({.id = next_id_++,
                           .code = std::move(code),
                           .begin = begin,
                           .end = begin + minutes * kMinute,
                           .recurring = recurring});
}

std::vector<Appointment> Calendar::Upcoming(std::time_t now) const {
  std::vector<Appointment> upcoming = appointments_;
  // A meeting that ends exactly at `now` counts as over, as it does in Next and EndMeeting.
  std::erase_if(upcoming, [&](const Appointment& appointment) { return appointment.end <= now; });
  return upcoming;
}

const Appointment* Calendar::Find(uint64_t id) const {
  const auto found = std::ranges::find(appointments_, id, &Appointment::id);
  return found == appointments_.end() ? nullptr : &*found;
}

const Appointment* Calendar::Next(std::string_view code, std::time_t now) const {
  // The appointments are in the order of their beginning.
  const auto found = std::ranges::find_if(appointments_, [&](const Appointment& appointment) {
    return appointment.code == code && appointment.end > now;
  });
  return found == appointments_.end() ? nullptr : &*found;
}

bool Calendar::IsRecurring(std::string_view code) const {
  return std::ranges::any_of(appointments_, [&](const Appointment& appointment) {
    return appointment.code == code && appointment.recurring;
  });
}

uint64_t Calendar::Book(std::string code, std::time_t begin, std::time_t end, bool recurring) {
  const uint64_t id = next_id_++;
  appointments_.push_back(
      {.id = id, .code = std::move(code), .begin = begin, .end = end, .recurring = recurring});
  std::ranges::sort(appointments_, {}, &Appointment::begin);
  changed.Emit();
  return id;
}

bool Calendar::Move(uint64_t id, std::time_t begin, std::time_t end, bool recurring) {
  const auto found = std::ranges::find(appointments_, id, &Appointment::id);
  if (found == appointments_.end()) return false;
  found->begin = begin;
  found->end = end;
  found->recurring = recurring;
  // `found` may stand for another date after this, so the fields are set before.
  std::ranges::sort(appointments_, {}, &Appointment::begin);
  changed.Emit();
  return true;
}

void Calendar::EndMeeting(std::string_view code, std::time_t now) {
  bool ended = false;
  for (Appointment& appointment : appointments_) {
    // Only a date under way is cut short; later dates of a series stay. With its end at `now`,
    // Upcoming and Next leave it out from then on.
    if (appointment.code != code || appointment.begin > now || appointment.end <= now) continue;
    appointment.end = now;
    ended = true;
  }
  if (ended) changed.Emit();
}

void Calendar::Remove(uint64_t id) {
  std::erase_if(appointments_, [&](const Appointment& other) { return other.id == id; });
  // Sent even when no date had that id.
  changed.Emit();
}

}  // namespace demo
