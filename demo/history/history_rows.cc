/*
 * Turns a list of past meetings into the flat rows of the history window and supplies the time,
 * date and code texts used around it. MakeHistoryRows walks the meetings once, opening a day row
 * wherever the local day changes, and a second pass sets how far each day is ticked. The rows and
 * the lists of ids grow in step, so one index serves both.
 */
#include "demo/history/history_rows.h"

#include <algorithm>
#include <cstdio>

#include "contract/meeting_history.h"
#include "demo/core/text.h"
#include "demo/home/calendar.h"
#include "demo/meeting/meeting_directory.h"

namespace demo {
namespace {

using namespace contract::meeting_history;
using framework::Variant;

Variant Menu() {
  return Variant::Array(
      {Variant::Object({{kId, MenuId::kDetail}, {kTitle, Text("IDS_DEMO_HISTORY_DETAIL")}}),
       Variant::Object({{kId, MenuId::kDelete}, {kTitle, Text("IDS_DEMO_HISTORY_DELETE")}})});
}

// Leaves kItemSelected out, as the day's meetings are not yet known; MakeHistoryRows adds it
// later.
Variant DayRow(std::time_t day, std::time_t now, int index) {
  const std::tm local = LocalTime(day);
  return Variant::Object(
      {{kItemType, ItemType::kDay},
       {kItemIndex, index},
       {kMeetingDate, DateText(day, now)},
       {kMeetingYear, Text("IDS_DEMO_HISTORY_YEAR", {std::to_string(local.tm_year + 1900)})}});
}

Variant MeetingRow(const PastMeeting& meeting, int index, bool ticked, bool last_of_day,
                   const Variant& menu) {
  return Variant::Object(
      {{kItemType, ItemType::kMeeting},
       {kItemIndex, index},
       {kMeetingSubject, meeting.subject},
       {kJoinTime, ClockRange(meeting.begin, meeting.end)},
       {kMeetingCreator, Text("IDS_DEMO_HISTORY_INITIATOR", {meeting.creator})},
       {kMeetingCode, FormattedCode(meeting.code)},
       {kMeetingTypeText, meeting.recurring ? Text("IDS_DEMO_ROW_RECURRING") : std::string()},
       {kMeetingTypeVisible, meeting.recurring},
       {kItemSelected, ticked ? Selection::kAll : Selection::kClear},
       {kLineType, last_of_day ? LineType::kLong : LineType::kShort},
       {kItemMenu, menu}});
}

Selection DaySelection(const std::vector<uint64_t>& day, const std::set<uint64_t>& ticked) {
  const auto count = std::ranges::count_if(day, [&](uint64_t id) { return ticked.contains(id); });
  // Of three meetings, none ticked gives kClear, two give kSome and three give kAll.
  if (count == 0) return Selection::kClear;
  return count == static_cast<long>(day.size()) ? Selection::kAll : Selection::kSome;
}

}  // namespace

std::string Clock(std::time_t time) { return LocalClock(time); }

std::string ClockRange(std::time_t begin, std::time_t end) {
  return Clock(begin) + "–" + Clock(end);
}

std::string FormattedCode(const std::string& code) {
  return MeetingInfo{.code = code}.formatted_code();
}

std::string DateText(std::time_t day, std::time_t now) {
  const std::tm local = LocalTime(day);
  return Text("IDS_DEMO_HISTORY_DATE", {WrittenDate(local, DateLength::kDay), DayName(day, now)});
}

// Meetings of one day must be adjacent, or the day gets several rows. With a1 and a2 on one day
// and b1 on the next, the ids by row are {a1, a2}, {a1}, {a2}, {b1}, {b1}.
HistoryRows MakeHistoryRows(std::span<const PastMeeting* const> meetings,
                            const std::set<uint64_t>& ticked, std::time_t now) {
  HistoryRows result;
  const Variant menu = Menu();
  size_t day_row = 0;
  for (size_t i = 0; i < meetings.size(); ++i) {
    const PastMeeting& meeting = *meetings[i];
    const std::time_t day = LocalDay(meeting.begin);
    if (i == 0 || LocalDay(meetings[i - 1]->begin) != day) {
      day_row = result.meetings.size();
      result.rows.Append(DayRow(day, now, static_cast<int>(day_row)));
      result.meetings.emplace_back();
    }
    // The end of the span also ends a day, even if the caller has cut that day short.
    const bool last = i + 1 == meetings.size() || LocalDay(meetings[i + 1]->begin) != day;
    const int index = static_cast<int>(result.meetings.size());
    result.rows.Append(MeetingRow(meeting, index, ticked.contains(meeting.id), last, menu));
    result.meetings.push_back({meeting.id});
    // The day's list is reached by index, since the push_back above may move the lists.
    result.meetings[day_row].push_back(meeting.id);
  }
  for (size_t row = 0; row < result.meetings.size(); ++row) {
    if (result.rows[row].GetEnum<ItemType>(kItemType) != ItemType::kDay) continue;
    result.rows.MutableArray()[row].Set(kItemSelected, DaySelection(result.meetings[row], ticked));
  }
  return result;
}

}  // namespace demo
