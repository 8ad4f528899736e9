#include "demo/schedule/recurrence.h"

namespace demo {
namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kSaturday = 6;
constexpr int kSunday = 0;
constexpr std::time_t kDay = 24 * 3600;

// The same wall time `days` and `months` later.
std::time_t Later(std::time_t time, int days, int months) {
  std::tm local = {};
  localtime_s(&local, &time);
  local.tm_mday += days;
  local.tm_mon += months;
  local.tm_isdst = -1;
  return std::mktime(&local);
}

bool IsWorkingDay(std::time_t time) {
  std::tm local = {};
  localtime_s(&local, &time);
  return local.tm_wday != kSaturday && local.tm_wday != kSunday;
}

std::time_t Next(std::time_t first, int index, Recurrence::Rate rate) {
  switch (rate) {
    case Recurrence::Rate::kDaily:
    case Recurrence::Rate::kWorkingDays:
      return Later(first, index, 0);
    case Recurrence::Rate::kWeekly:
      return Later(first, kDaysPerWeek * index, 0);
    case Recurrence::Rate::kFortnightly:
      return Later(first, 2 * kDaysPerWeek * index, 0);
    case Recurrence::Rate::kMonthly:
      return Later(first, 0, index);
  }
  return first;
}

}  // namespace

std::vector<std::time_t> RecurrenceStarts(std::time_t first, const Recurrence& recurrence) {
  std::vector<std::time_t> starts;
  const bool working_days = recurrence.rate == Recurrence::Rate::kWorkingDays;
  // Enough steps for the most meetings even when weekends are skipped.
  for (int index = 0; index < 2 * Recurrence::kMaxCount; ++index) {
    const std::time_t start = Next(first, index, recurrence.rate);
    if (!recurrence.ends_by_count && start >= recurrence.last_day + kDay) break;
    if (working_days && !IsWorkingDay(start)) continue;
    starts.push_back(start);
    const size_t limit = recurrence.ends_by_count ? recurrence.count : Recurrence::kMaxCount;
    if (starts.size() >= limit) break;
  }
  if (starts.empty()) starts.push_back(first);
  return starts;
}

}  // namespace demo
