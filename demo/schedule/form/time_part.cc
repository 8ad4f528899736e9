#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

#include "basalt/strings.h"
#include "demo/schedule/form/schedule_form_model.h"
#include "demo/schedule/form/time_zones.h"

namespace demo {
namespace {

using namespace contract::schedule_form;

constexpr std::time_t kMinute = 60;
constexpr std::time_t kHalfHour = 30 * kMinute;
constexpr std::time_t kHour = 60 * kMinute;
constexpr std::time_t kDay = 24 * kHour;
constexpr std::time_t kYear = 365 * kDay;
constexpr std::time_t kLongestMeeting = kDay;
constexpr std::time_t kFirstDuration = kHour;

// The start of the next half hour.
std::time_t NextHalfHour(std::time_t now) { return (now / kHalfHour + 1) * kHalfHour; }

// The start, the end and the time zone, as the server keeps and checks them: it refuses a start
// that has passed or lies more than a year ahead, and an end that is not after the start or is
// more than a day later. Times are instants; the zone only decides how they read.
class TimePart : public ScheduleFormPart {
 public:
  explicit TimePart(ScheduleFormModel& model) : ScheduleFormPart(model) {
    model.On(Action::kBeginTimeTyped, [this](const Variant& value) {
      SetBegin(Instant(FormTime(value.GetInt64(kTimeStamp))));
    });
    model.On(Action::kBeginTimeListed,
             [this](const Variant& value) { SetBegin(value.GetInt64(kTimeRowTime)); });
    model.On(Action::kEndTimeTyped, [this](const Variant& value) {
      SetEnd(Instant(FormTime(value.GetInt64(kTimeStamp))));
    });
    model.On(Action::kEndTimeListed,
             [this](const Variant& value) { SetEnd(value.GetInt64(kTimeRowTime)); });
    model.On(Action::kBeginTimesOpening, [this] { PublishBeginTimes(); });
    model.On(Action::kEndTimesOpening, [this] { PublishEndTimes(); });
    model.On(Action::kTimeZoneChosen, [this](const Variant& row) { ChooseZone(row); });
    // New times, also those of a meeting being modified.
    model.Watch(draft().changed, [this] {
      if (request().begin == 0) return;
      duration_ = request().end - request().begin;
      Changed();
    });
  }

  void OnOpened() override {
    const std::time_t now = std::time(nullptr);
    if (request().begin == 0) {
      request().begin = NextHalfHour(now);
      request().end = request().begin + kFirstDuration;
    }
    duration_ = request().end - request().begin;
    // A meeting being modified keeps the zone that it was scheduled in.
    const std::string& kept = request().time_zone_id;
    zone_ = draft_zone_.zone = kept.empty() ? &ComputersTimeZone(now) : &FindTimeZone(kept);
    PublishZones();
    PublishRecord();
  }

 private:
  MeetingRequest& request() const { return draft().request; }

  // The wall time that the form read at the offset that it was given, as the instant that it is
  // in the zone at that date: across a change of daylight saving time the form's offset is stale.
  std::time_t Instant(int64_t read) const {
    return InstantOfWallTime(*zone_, read + std::time_t{shown_offset_} * kMinute);
  }

  // The draft tells the other parts, and this one, which publishes the new times then.
  void SetBegin(std::time_t begin) {
    begin = FormTime(begin);
    request().begin = begin;
    // The end follows, so that the meeting keeps its length.
    if (duration_ > 0 && duration_ <= kLongestMeeting) request().end = begin + duration_;
    draft().changed.Emit();
  }

  void SetEnd(std::time_t end) {
    request().end = FormTime(end);
    draft().changed.Emit();
  }

  void ChooseZone(const Variant& row) {
    zone_ = draft_zone_.zone = &FindTimeZone(row.GetStr(kZoneId));
    shown_offset_ = OffsetMinutesAt(*zone_, request().begin);
    model().Publish(Property::kTimeZoneDates, Dates());
    draft().changed.Emit();
  }

  void Changed() {
    // The form reads the rows at the zone's offset, which the new start may have changed.
    if (OffsetMinutesAt(*zone_, request().begin) != shown_offset_) PublishZones();
    PublishRecord();
  }

  void PublishZones() {
    const std::time_t at = request().begin;
    shown_offset_ = OffsetMinutesAt(*zone_, at);
    Variant rows = Variant::Array();
    uint32_t selected = 0;
    for (const TimeZone& zone : TimeZones()) {
      if (&zone == zone_) selected = static_cast<uint32_t>(rows.size());
      rows.Append(Variant::Object({{kZoneId, zone.id},
                                   {kZoneOffset, std::to_string(OffsetMinutesAt(zone, at))},
                                   {kZoneDesc, DescribeTimeZone(zone, at)}}));
    }
    model().Publish(Property::kTimeZoneShown, Variant::Object({{kTimeZoneShow, true},
                                                               {kTimeList, std::move(rows)},
                                                               {kTimeSelectIndex, selected}}));
  }

  // The week days and the limits, which a change of zone alone also changes.
  Variant Dates() const {
    const std::time_t now = std::time(nullptr);
    const std::time_t begin = request().begin;
    return Variant::Object({{kBeginMinTime, static_cast<uint64_t>(now / kMinute * kMinute)},
                            {kBeginMaxTime, static_cast<uint64_t>(now + kYear)},
                            {kEndMinTime, static_cast<uint64_t>(begin)},
                            {kEndMaxTime, static_cast<uint64_t>(begin + kLongestMeeting)},
                            {kBeginWeekDay, WeekDay(begin)},
                            {kEndWeekDay, WeekDay(request().end)}});
  }

  void PublishRecord() {
    const std::time_t now = std::time(nullptr);
    const std::time_t begin = request().begin;
    const std::time_t end = request().end;
    Variant record = Dates();
    record.Set(kBeginTime, static_cast<uint64_t>(begin));
    record.Set(kEndTime, static_cast<uint64_t>(end));
    std::string begin_error;
    if (begin < now / kMinute * kMinute) begin_error = Text("IDS_DEMO_TIME_BEGIN_PASSED");
    if (begin > now + kYear) begin_error = Text("IDS_DEMO_TIME_BEGIN_TOO_LATE");
    std::string end_error;
    if (end <= begin) end_error = Text("IDS_DEMO_TIME_END_TOO_EARLY");
    if (end > begin + kLongestMeeting) end_error = Text("IDS_DEMO_TIME_END_TOO_LATE");
    record.Set(kBeginDateErrTips, begin_error);
    record.Set(kEndDateErrTips, end_error);
    model().Publish(Property::kTimeLimits, std::move(record));
  }

  // Every half hour of the start's day that has not passed.
  void PublishBeginTimes() {
    const std::time_t now = std::time(nullptr);
    const std::time_t offset = std::time_t{OffsetMinutesAt(*zone_, request().begin)} * kMinute;
    const std::time_t day = (request().begin + offset) / kDay * kDay - offset;
    Variant rows = Variant::Array();
    uint32_t selected = 0;
    for (std::time_t time = day; time < day + kDay; time += kHalfHour) {
      if (time + kHalfHour <= now) continue;
      if (time <= request().begin) selected = static_cast<uint32_t>(rows.size());
      rows.Append(Row(WallTime(time), time));
    }
    model().Publish(Property::kBeginTimes,
                    Variant::Object({{kTimeList, std::move(rows)}, {kTimeSelectIndex, selected}}));
  }

  // Every half hour after the start, for a day.
  void PublishEndTimes() {
    Variant rows = Variant::Array();
    uint32_t selected = 0;
    for (std::time_t length = kHalfHour; length <= kLongestMeeting; length += kHalfHour) {
      const std::time_t time = request().begin + length;
      if (time <= request().end) selected = static_cast<uint32_t>(rows.size());
      rows.Append(Row(WallTime(time), time));
    }
    model().Publish(Property::kEndTimes,
                    Variant::Object({{kTimeList, std::move(rows)}, {kTimeSelectIndex, selected}}));
  }

  static Variant Row(const std::string& text, std::time_t time) {
    return Variant::Object({{kTimeRowText, text}, {kTimeRowTime, static_cast<uint64_t>(time)}});
  }

  std::tm Fields(std::time_t time) const { return draft_zone_.Fields(time); }
  std::string WallTime(std::time_t time) const { return draft_zone_.WallTime(time); }

  std::string WeekDay(std::time_t time) const {
    return Text("IDS_DEMO_WEEK_DAY_" + std::to_string(Fields(time).tm_wday));
  }

  DraftTimeZone& draft_zone_ = World::Get<DraftTimeZone>();
  const TimeZone* zone_ = &TimeZones().front();
  int shown_offset_ = 0;  // Minutes: the offset of the zone that the form reads the rows at.
  std::time_t duration_ = kFirstDuration;
};

const ScheduleFormPartRegistration<TimePart> kPart;

}  // namespace
}  // namespace demo
