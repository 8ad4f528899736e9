#pragma once

#include <cstdint>
#include <ctime>
#include <set>
#include <span>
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

HistoryRows MakeHistoryRows(std::span<const PastMeeting* const> meetings,
                            const std::set<uint64_t>& ticked, std::time_t now);

}  // namespace demo
