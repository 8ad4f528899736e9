#include <algorithm>
#include <ctime>
#include <string>
#include <utility>

#include "demo/core/text.h"
#include "demo/home/calendar.h"
#include "demo/schedule/form/schedule_form_model.h"
#include "demo/schedule/form/time_zones.h"
#include "demo/schedule/period_dates.h"
#include "demo/schedule/recurrence.h"
#include "demo/schedule/schedule_service.h"

namespace demo {
namespace {

using namespace contract::schedule_form;
using Rate = Recurrence::Rate;

constexpr std::time_t kDay = 24 * 3600;
// How far ahead a series may end.
constexpr std::time_t kLongestSeries = 366 * kDay;

constexpr const char* kRateTitles[] = {
    "IDS_DEMO_RECUR_DAILY", "IDS_DEMO_SCHEDULE_EVERY_WORKING_DAY", "IDS_DEMO_RECUR_WEEKLY",
    "IDS_DEMO_RECUR_FORTNIGHTLY", "IDS_DEMO_RECUR_MONTHLY"};
constexpr Rate kRates[] = {Rate::kDaily, Rate::kWorkingDays, Rate::kWeekly, Rate::kFortnightly,
                           Rate::kMonthly};
// In the order of the end rules' list.
constexpr const char* kUntilTitles[] = {"IDS_DEMO_RECUR_BY_COUNT", "IDS_DEMO_RECUR_BY_DATE"};

enum class CountStep { kTyped = 0, kMore = 1, kLess = 2 };

Variant RuleList(std::span<const char* const> titles, int selected) {
  Variant rules = Variant::Array();
  for (const char* title : titles) rules.Append(Variant::Object({{kRuleTitle, Text(title)}}));
  return Variant::Object({{kRuleList, std::move(rules)}, {kSelectedRuleType, selected}});
}

// The midnight of the day of `time`, in the zone of the form, which a change of offset earlier
// that day leaves where the zone's clocks show 00:00.
std::time_t MidnightOf(std::time_t time) {
  const DraftTimeZone& zone = World::Get<DraftTimeZone>();
  std::tm wall = zone.Fields(time);
  wall.tm_hour = wall.tm_min = wall.tm_sec = 0;
  return InstantOfWallTime(*zone.zone, _mkgmtime(&wall));
}

// The recurrence, as the server keeps it with the draft: how often, until when, and its
// descriptions, which follow the draft's start. The series itself is booked when it is scheduled.
class RecurrencePart : public ScheduleFormPart {
 public:
  explicit RecurrencePart(ScheduleFormModel& model) : ScheduleFormPart(model) {
    model.On(Action::kRecurrenceSwitched, [this](const Variant& on) {
      request().recurring = on.AsBool();
      PublishRule();
    });
    model.On(Action::kRepeatRateChosen, [this](const Variant& index) {
      if (index.AsUint32() >= std::size(kRates)) return;
      recurrence().rate = kRates[index.AsUint32()];
      PublishRule();
    });
    model.On(Action::kUntilRuleChosen, [this](const Variant& index) {
      if (index.AsUint32() >= std::size(kUntilTitles)) return;
      // Each rule keeps what the user gave it: the other's value, and a refused count with its
      // error, stay as they were left.
      recurrence().ends_by_count = index.AsUint32() == 0;
      PublishRule();
      // The count's error shows with the count only.
      if (count_error_) PublishCount(refused_count_);
    });
    model.On(Action::kUntilDateChosen, [this](const Variant& day) {
      // The form reads the day at the offset of the start, which may not be the zone's on that
      // day: its midnight is the zone's own on the day that holds the noon after it.
      const std::time_t midnight = MidnightOf(day.AsInt64() + kDay / 2);
      recurrence().last_day =
          std::clamp<std::time_t>(midnight, MidnightOf(request().begin), LastAllowedDay());
      last_day_given_ = true;
      PublishRule();
    });
    model.On(Action::kRepeatCount, [this](const Variant& step) { StepCount(step); });
    model.On(Action::kRepeatRatesOpening, [this] { PublishRates(); });
    model.On(Action::kUntilRulesShown, [this] { PublishUntilRules(); });
    model.Watch(draft().changed, [this] {
      if (request().begin != 0) PublishRule();
    });
  }

  void AddUiData(Variant& ui_data) override {
    ui_data.Set(kTextIsPeriodMeeting, Text("IDS_DEMO_RECUR_SWITCH"))
        .Set(kTextRecurringRule, Text("IDS_DEMO_RECUR_RATE_TITLE"))
        .Set(kTextUntilRule, Text("IDS_DEMO_RECUR_END_TITLE"))
        .Set(kShowPeriodNew, true);
  }

  void OnOpened() override {
    count_error_ = false;
    if (!request().recurring) recurrence() = {};
    // A series that ends on a day was given that day.
    last_day_given_ = request().recurring && !recurrence().ends_by_count;
    // A series that is modified is one already; a new meeting may become one.
    model().Publish(Property::kRecurrence, request().recurring && draft().appointment_id != 0);
    model().Publish(Property::kRecurrenceFrame, true);
    PublishRule();
  }

 private:
  MeetingRequest& request() const { return draft().request; }
  Recurrence& recurrence() const { return draft().request.recurrence; }
  // The series is reckoned in the zone that the form shows its times in.
  static const TimeZone& Zone() { return *World::Get<DraftTimeZone>().zone; }

  int RateIndex() const {
    return static_cast<int>(std::ranges::find(kRates, recurrence().rate) - std::begin(kRates));
  }
  std::time_t LastAllowedDay() const { return MidnightOf(request().begin + kLongestSeries); }

  void StepCount(const Variant& step) {
    int count = recurrence().count;
    switch (static_cast<CountStep>(step.GetInt32(kCountAction))) {
      case CountStep::kMore:
        ++count;
        break;
      case CountStep::kLess:
        --count;
        break;
      case CountStep::kTyped:
        count = step.GetInt32(kCountValue);
        break;
    }
    // A typed count outside the limits stays as typed, with its error, until it is mended.
    count_error_ = count < Recurrence::kMinCount || count > Recurrence::kMaxCount;
    if (!count_error_) recurrence().count = count;
    refused_count_ = count;
    PublishCount(count);
    PublishRule();
  }

  void PublishRates() {
    model().Publish(Property::kRecurrenceRateList, RuleList(kRateTitles, RateIndex()));
  }

  void PublishUntilRules() {
    model().Publish(Property::kRecurrenceRuleList,
                    RuleList(kUntilTitles, recurrence().ends_by_count ? 0 : 1));
  }

  void PublishCount(int shown) {
    const int count = recurrence().count;
    model().Publish(Property::kRecurrenceCount,
                    Variant::Object({{kRecurrenceValue, static_cast<uint64_t>(std::max(shown, 0))},
                                     {kAddButtonEnabled, count < Recurrence::kMaxCount},
                                     {kSubButtonEnabled, count > Recurrence::kMinCount},
                                     {kShowsError, count_error_ && recurrence().ends_by_count},
                                     {kErrorTips, Text("IDS_DEMO_RECUR_COUNT_LIMITS",
                                                       {std::to_string(Recurrence::kMinCount),
                                                        std::to_string(Recurrence::kMaxCount)})}}));
  }

  // Everything that the rule shows, after any change of it or of the start.
  void PublishRule() {
    const std::time_t begin = request().begin;
    // Until the user gives a day, the last day is that of the count's last meeting, which the
    // date then starts from; a start after the day given brings it back there too.
    if ((recurrence().ends_by_count && !last_day_given_) ||
        recurrence().last_day < MidnightOf(begin)) {
      Recurrence by_count = recurrence();
      by_count.ends_by_count = true;
      recurrence().last_day = MidnightOf(RecurrenceStarts(begin, by_count, Zone()).back());
    }
    const std::vector<std::time_t> starts = RecurrenceStarts(begin, recurrence(), Zone());
    PublishRates();
    PublishUntilRules();
    const char* until_title = kUntilTitles[recurrence().ends_by_count ? 0 : 1];
    model().Publish(Property::kRecurrenceRuleText,
                    Variant::Object({{kSelectedRuleDesc, Text(kRateTitles[RateIndex()])}}));
    // The limits first: they show the date picker, which the pickers may hide again.
    model().Publish(
        Property::kRecurrenceEndLimits,
        Variant::Object({{kRecurrenceValue, static_cast<uint64_t>(recurrence().last_day)},
                         {kRuleLimitMinDate, static_cast<uint64_t>(MidnightOf(begin))},
                         {kRuleLimitMaxDate, static_cast<uint64_t>(LastAllowedDay())}}));
    model().Publish(Property::kRecurrenceEndPickers,
                    Variant::Object({{kShowDatePicker, !recurrence().ends_by_count},
                                     {kShowTimesPicker, recurrence().ends_by_count},
                                     {kSelectedRuleDesc, Text(until_title)}}));
    if (!count_error_) PublishCount(recurrence().count);
    model().Publish(Property::kRecurrenceRules,
                    Variant::Object({{kRecurringRuleDesc, RuleDescription()},
                                     {kUntilRuleDesc, UntilDescription(starts)}}));
  }

  // The times that the rule is told by: the draft's, unless it is one date of a series that is
  // changed alone, whose rule stays the series'.
  std::pair<std::time_t, std::time_t> RuleTimes() const {
    const ScheduleService& service = World::Get<ScheduleService>();
    const ScheduledMeeting* date = draft().scope == ScheduleService::Scope::kOneDate
                                       ? service.Find(draft().appointment_id)
                                       : nullptr;
    if (!date) return {request().begin, request().end};
    if (const ScheduledMeeting* series = service.FindSeries(date->code)) {
      return {series->request.begin, series->request.end};
    }
    return {date->adopted_begin, date->adopted_end};
  }

  std::string RuleDescription() const {
    const DraftTimeZone& zone = World::Get<DraftTimeZone>();
    const auto [begin, end] = RuleTimes();
    const std::tm day = zone.Fields(begin);
    std::string when;
    switch (recurrence().rate) {
      case Rate::kDaily:
      case Rate::kWorkingDays:
        when = Text(kRateTitles[RateIndex()]);
        break;
      case Rate::kWeekly:
      case Rate::kFortnightly:
        when = Text(recurrence().rate == Rate::kWeekly ? "IDS_DEMO_RECUR_WEEKLY_ON"
                                                       : "IDS_DEMO_RECUR_FORTNIGHTLY_ON",
                    {Text("IDS_DEMO_WEEK_DAY_" + std::to_string(day.tm_wday))});
        break;
      case Rate::kMonthly:
        when = Text("IDS_DEMO_RECUR_MONTHLY_ON", {std::to_string(day.tm_mday)});
        break;
    }
    return Text("IDS_DEMO_RECUR_RULE", {when, zone.WallTime(begin), zone.WallTime(end)});
  }

  // A date of a series that is modified keeps the dates before it, which the series counts too.
  size_t EarlierDates() const {
    const Appointment* date =
        draft().appointment_id ? World::Get<Calendar>().Find(draft().appointment_id) : nullptr;
    if (!date || !date->recurring) return 0;
    return static_cast<size_t>(
        std::ranges::count_if(SeriesDates(date->code, 0),
                              [&](const Appointment& other) { return other.begin < date->begin; }));
  }

  // Empty while the count shows its error: the series then has no number of meetings to tell.
  std::string UntilDescription(const std::vector<std::time_t>& starts) const {
    if (count_error_ && recurrence().ends_by_count) return {};
    const std::tm last = World::Get<DraftTimeZone>().Fields(starts.back());
    return Text("IDS_DEMO_RECUR_UNTIL", {std::to_string(EarlierDates() + starts.size()),
                                         WrittenDate(last, DateLength::kDayAndYear)});
  }

  bool count_error_ = false;
  int refused_count_ = 0;  // As typed, while count_error_ says so.
  bool last_day_given_ = false;
};

const ScheduleFormPartRegistration<RecurrencePart> kPart;

}  // namespace
}  // namespace demo
