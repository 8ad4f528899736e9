/*
 * Turns appointments into one flat list in which day rows head the meeting rows below them. Each
 * appointment's meeting is looked up by code, and its item is the base on which times, menu, zone
 * and state are set. Everything is judged against the single `now` that the caller passes, so the
 * rows agree with one another. The appointments must come sorted by time, since a day row is added
 * whenever the day differs from the one before.
 */
#include "demo/home/meeting_rows.h"

#include <algorithm>

#include "contract/home.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "demo/meeting/meeting_directory.h"
#include "demo/schedule/form/time_zones.h"
#include "demo/schedule/meeting_times.h"

namespace demo {
namespace {

using namespace contract::home;
using framework::Variant;

constexpr int kSoonSeconds = 60 * 60;
constexpr char kStartedColor[] = "#0C914B";
constexpr char kSoonColor[] = "#E56A00";

Variant Entry(ItemId id, std::string_view title) {
  const bool destructive = id == ItemId::kCancel || id == ItemId::kRemove;
  return Variant::Object(
      {{kId, id}, {kTitle, Text(title)}, {kEnabled, true}, {kDestructive, destructive}});
}

Variant Buttons(const Appointment& appointment, const MeetingInfo& meeting) {
  // A recurring meeting of the user's own gets invite, edit, occurrences and cancel; someone
  // else's single meeting gets invite and remove. Join stays outside the submenu.
  auto menu = Variant::Array({Entry(ItemId::kInvite, "IDS_DEMO_ROW_INVITE")});
  if (meeting.is_mine) menu.Append(Entry(ItemId::kEdit, "IDS_DEMO_ROW_EDIT"));
  if (appointment.recurring) menu.Append(Entry(ItemId::kOccurrences, "IDS_DEMO_ROW_OCCURRENCES"));
  menu.Append(meeting.is_mine ? Entry(ItemId::kCancel, "IDS_DEMO_ROW_CANCEL")
                              : Entry(ItemId::kRemove, "IDS_DEMO_ROW_REMOVE"));
  return Variant::Array(
      {Entry(ItemId::kJoin, "IDS_DEMO_ROW_JOIN"), Variant::Object({{kSubMenu, menu}})});
}

// "Sydney time", and the day there when it is not that of the day row above: 09:00 on Thursday in
// Sydney lies on Wednesday evening for a computer in Europe.
std::string ZoneOfRow(const TimeZone& zone, std::time_t begin) {
  const std::tm there = WallFields(zone, begin);
  const std::tm here = LocalTime(begin);
  // Day and month are enough without the year, as two zones are never a whole year apart at one
  // instant. tm_mon counts from 0, hence the + 1 in the text below.
  if (there.tm_mday == here.tm_mday && there.tm_mon == here.tm_mon) return Text(zone.short_text);
  return Text("IDS_DEMO_ROW_ZONE_ON_DAY", {Text(zone.short_text), std::to_string(there.tm_mon + 1),
                                           std::to_string(there.tm_mday)});
}

Variant MeetingRow(const Appointment& appointment, const MeetingInfo& meeting, std::time_t now) {
  const bool started = appointment.begin <= now;
  Variant row = meeting.ToMeetingItem();
  row.Set(kMeetingId, appointment.id)
      .Set(kBeginTime, appointment.begin)
      .Set(kEndTime, appointment.end)
      .Set(kActionMenu,
           Variant::Object({{kDefaultVisible, started}, {kItems, Buttons(appointment, meeting)}}));
  if (const TimeZone* zone = OwnTimeZone(appointment)) {
    row.Set(kBeginOffset, OffsetMinutesAt(*zone, appointment.begin))
        .Set(kEndOffset, OffsetMinutesAt(*zone, appointment.end))
        .Set(kMeetingZone, ZoneOfRow(*zone, appointment.begin));
  }
  if (appointment.recurring) {
    row.Set(kMeetingType, MeetingType::kRecurring)
        .Set(kTypeText, Text("IDS_DEMO_ROW_RECURRING"))
        .Set(kTypeTextVisible, true);
  }
  // The difference is negative once a meeting has begun, so started ones pass this test too. With
  // now at 10:00, a begin at 11:00 gives 3600 and counts as soon, 11:01 gives 3660 and gets no
  // state, and 09:30 gives -1800 and shows as started.
  if (appointment.begin - now <= kSoonSeconds) {
    row.Set(kStateImage, started ? kStarted : kStartsSoon)
        .Set(kStateText, Text(started ? "IDS_DEMO_ROW_STARTED" : "IDS_DEMO_ROW_SOON"))
        .Set(kStateColor, started ? kStartedColor : kSoonColor);
  }
  return row;
}

}  // namespace

Variant MakeMeetingRows(std::span<const Appointment> appointments, std::time_t now) {
  auto rows = Variant::Array();
  std::time_t last_day = 0;
  for (const Appointment& appointment : appointments) {
    const auto meeting = World::Get<MeetingDirectory>().Find(appointment.code);
    // Skipping comes before the day row, so a day whose meetings are all unknown to the directory
    // gets no heading.
    if (!meeting) continue;
    // A meeting that runs past midnight moves to today.
    const std::time_t day = LocalDay(std::max(appointment.begin, now));
    // The exchange stores the new day and compares the old one in a single step, so a second
    // meeting on the same day adds no heading.
    if (std::exchange(last_day, day) != day) {
      rows.Append(Variant::Object({{kType, kDayRow}, {kTime, day}, {kWeek, DayName(day, now)}}));
    }
    rows.Append(MeetingRow(appointment, *meeting, now));
  }
  return rows;
}

}  // namespace demo
