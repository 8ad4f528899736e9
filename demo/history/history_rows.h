#pragma once

#include <cstdint>
#include <ctime>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "demo/history/past_meetings.h"
#include "framework/variant.h"

namespace demo {

// The rows of the history window, a day row over each day's meetings, and for each row the
// meetings that it stands for: a day row all of its day's.
struct HistoryRows {
  framework::Variant rows = framework::Variant::Array();
  std::vector<std::vector<uint64_t>> meetings;
};

// "09:30", local time.
std::string Clock(std::time_t time);
// "09:30–10:00", local time, as every time range of the client is written.
std::string ClockRange(std::time_t begin, std::time_t end);
// Grouped as every meeting code is: "123 456 789", "202 555 0123".
std::string FormattedCode(const std::string& code);
// The day of `day` as the history names it: "Today, Dec 28".
std::string DateText(std::time_t day, std::time_t now);

HistoryRows MakeHistoryRows(std::span<const PastMeeting* const> meetings,
                            const std::set<uint64_t>& ticked, std::time_t now);

}  // namespace demo
