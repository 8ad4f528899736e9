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
// "123 456 789" for nine digits; any other code as it is.
std::string FormattedCode(const std::string& code);
// The day of `day` as the history names it: "Today, 12/28".
std::string DateText(std::time_t day, std::time_t now);

HistoryRows MakeHistoryRows(std::span<const PastMeeting* const> meetings,
                            const std::set<uint64_t>& ticked, std::time_t now);

}  // namespace demo
