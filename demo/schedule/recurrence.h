#pragma once

#include <ctime>
#include <vector>

namespace demo {

// How a recurring meeting repeats, and how the series ends.
struct Recurrence {
  enum class Rate { kDaily, kWorkingDays, kWeekly, kFortnightly, kMonthly };
  static constexpr int kMinCount = 2;
  static constexpr int kMaxCount = 50;

  Rate rate = Rate::kWeekly;
  bool ends_by_count = true;
  int count = 7;
  std::time_t last_day = 0;  // The midnight of the last day that may hold one; by date only.

  bool operator==(const Recurrence&) const = default;
};

// The starts of the series' meetings, the first at `first` (always one), in the computer's local
// time: at most kMaxCount, and none after the last day.
std::vector<std::time_t> RecurrenceStarts(std::time_t first, const Recurrence& recurrence);

}  // namespace demo
