/*
 * Runs the window that lists the dates of one recurring meeting and offers to join, modify or
 * cancel them. Open has to come first: it stores the code from which publishing, paging and the
 * actions on the whole series work. The model keeps no dates of its own; each publication collects
 * them again from the calendar, and a change of the calendar triggers one, so cancelling needs no
 * refresh of its own. Opening another page goes through Navigate, and cancelling through a
 * question in AskToCancel.
 */
#include <algorithm>
#include <optional>

#include "contract/alerts.h"
#include "contract/home.h"
#include "contract/pages.h"
#include "contract/period_meeting.h"
#include "demo/account/account.h"
#include "demo/core/model.h"
#include "demo/core/text.h"
#include "demo/home/calendar.h"
#include "demo/meeting/meeting_directory.h"
#include "demo/schedule/period_dates.h"
#include "demo/schedule/schedule_service.h"

namespace demo {
namespace {

using namespace contract::period_meeting;
namespace page = contract::page;

// How many more dates each page shows: a series of 25 is shown as 10, then 20, then 25.
constexpr size_t kPageSize = 10;

// The title is the id of a text, looked up here, not the text itself.
Variant MenuEntry(Command command, std::string_view title, bool destructive = false) {
  return Variant::Object({{kAction, command}, {kTitle, Text(title)}, {kDestructive, destructive}});
}

// Despite the key, the value is the id of a calendar date and not the code that people join by;
// Open looks it up in the calendar in the same way.
Variant ItemOf(uint64_t appointment_id) {
  return Variant::Object({{kMeetingId, static_cast<int64_t>(appointment_id)}});
}

// Rows carry their ids as text. Callers take a missing value as nothing to do.
std::optional<uint64_t> DateIdOf(const Variant& entry, const char* key) {
  return ParseNumber<uint64_t>(entry.GetStr(key));
}

// The window of one recurring meeting, over the calendar's dates of its code and the schedule
// service that keeps what was scheduled here. A date that is cancelled or modified here changes
// the calendar, so that home lists the same dates.
class PeriodMeetingModel : public ModelOf<Contract> {
 public:
  PeriodMeetingModel() {
    On(Action::kOpen, &PeriodMeetingModel::Open);
    On(Action::kLoadMore, [this] { After(kServerDelayMs, &PeriodMeetingModel::ShowNextPage); });
    On(Action::kPrepare, &PeriodMeetingModel::PublishMenu);
    On(Action::kOpenDate, [this](const Variant& entry) {
      if (const auto id = DateIdOf(entry, kPeriodId)) ShowDetails(*id);
    });
    On(Action::kDateCommand, &PeriodMeetingModel::RunDateCommand);
    On(Action::kJoin, [this] {
      // The date is chosen when the button is pressed, not when the list was published, so a list
      // left open does not join a date that is over.
      if (const Appointment* next = calendar_.Next(code_, std::time(nullptr))) Join(next->id);
    });
    On(Action::kModify, [this] {
      if (const auto id = SeriesId()) Navigate(page::kSchedule, ItemOf(*id));
    });
    On(Action::kCancel, &PeriodMeetingModel::ConfirmSeriesCancel);
    Publish(Property::kTitle, Text("IDS_DEMO_PERIOD_TITLE"));
    Publish(Property::kButtonTexts,
            Variant::Object({{kJoinButtonText, Text("IDS_DEMO_SCHEDULE_JOIN")},
                             {kModifyButtonText, Text("IDS_DEMO_PERIOD_MODIFY_SERIES")},
                             {kCancelButtonText, Text("IDS_DEMO_PERIOD_CANCEL_SERIES")}}));
    Watch(calendar_.changed, &PeriodMeetingModel::PublishSeries);
  }

 private:
  // The home row of any date of the series.
  void Open(const Variant& meeting_info) {
    const Appointment* date = calendar_.Find(meeting_info.GetInt64(kMeetingId));
    // A date that is unknown or does not recur leaves the code empty, and PublishSeries and
    // ConfirmSeriesCancel then do nothing.
    code_ = date && date->recurring ? date->code : std::string();
    // Back to the first page, as an earlier series may have been scrolled further.
    shown_ = kPageSize;
    PublishSeries();
  }

  std::vector<Appointment> Dates() const { return SeriesDates(code_, std::time(nullptr)); }

  // The date by which the form modifies the whole series.
  std::optional<uint64_t> SeriesId() const {
    // The service's own record comes first; a series that only the calendar knows is represented
    // by its first date that has not ended.
    if (const ScheduledMeeting* kept = service_.FindSeries(code_)) return kept->appointment_id;
    const std::vector<Appointment> dates = Dates();
    if (dates.empty()) return std::nullopt;
    return dates.front().id;
  }

  void PublishSeries() {
    if (code_.empty()) return;
    const std::vector<Appointment> dates = Dates();
    // Reached when the last date has ended or been cancelled: an empty series closes its window.
    if (dates.empty()) return ClosePage(page::kPeriodMeetingList);
    const MeetingInfo meeting = directory_.Find(code_).value_or(MeetingInfo{});
    Publish(Property::kSeriesInfo,
            Variant::Object({{kSubject, meeting.subject},
                             {kRecurringRuleText, SeriesRuleText(code_, dates)},
                             {kUntilRuleText, UntilText(dates, SeriesTimeZone(code_))},
                             {kModifyButtonHidden, !meeting.is_mine},
                             {kCancelButtonHidden, !meeting.is_mine}}));
    // shown_ grows by whole pages and can pass the end, while first() needs a count within the
    // span: with 13 dates and shown_ at 20, 13 are passed on.
    const size_t shown = std::min(shown_, dates.size());
    Publish(Property::kDates, MakePeriodDates(std::span(dates).first(shown), std::time(nullptr),
                                              SeriesTimeZone(code_)));
  }

  // Published again even when nothing was left, which ends the window's wait.
  void ShowNextPage() {
    shown_ += kPageSize;
    PublishSeries();
  }

  // The window asks before it opens a date's menu, and before Modify of the series.
  void PublishMenu(const Variant& request) {
    // The question before Modify of the series names no date, so there is no menu to build.
    if (!request.Has(kMenuPeriodId)) return;
    const auto id = DateIdOf(request, kMenuPeriodId);
    const Appointment* date = id ? calendar_.Find(*id) : nullptr;
    auto menu = Variant::Array();
    // An empty menu is still published for a date that is gone, so that the entries of the date
    // asked about before do not remain.
    if (!date) return Publish(Property::kMoreMenu, std::move(menu));
    // Join is offered from the moment the date begins; details are offered for any date, and
    // changes only for a meeting of the user's own.
    if (date->begin <= std::time(nullptr)) {
      menu.Append(MenuEntry(Command::kJoin, "IDS_DEMO_SCHEDULE_JOIN"));
    }
    menu.Append(MenuEntry(Command::kDetails, "IDS_DEMO_PERIOD_DETAILS"));
    if (directory_.Find(code_).value_or(MeetingInfo{}).is_mine) {
      menu.Append(MenuEntry(Command::kModify, "IDS_DEMO_PERIOD_MODIFY_DATE"));
      menu.Append(MenuEntry(Command::kCancel, "IDS_DEMO_PERIOD_CANCEL_DATE", true));
    }
    Publish(Property::kMoreMenu, std::move(menu));
  }

  void RunDateCommand(const Variant& request) {
    const auto id = DateIdOf(request[kPeriodItem], kPeriodId);
    // Looked up again, since the date can be cancelled while its menu is open.
    if (!id || !calendar_.Find(*id)) return;
    // Each case returns, and a value outside the enumeration falls through without effect.
    switch (request.GetEnum<Command>(kAction)) {
      case Command::kJoin:
      case Command::kJoinAlias:
        return Join(*id);
      case Command::kDetails:
        return ShowDetails(*id);
      case Command::kModify:
        return Navigate(page::kSchedule, ItemOf(*id));
      case Command::kCancel:
        return ConfirmDateCancel(*id, request[kPeriodItem]);
    }
  }

  void Join(uint64_t id) {
    const Appointment* date = calendar_.Find(id);
    // The calendar knows the date and the directory the meeting; if either lookup fails, nothing
    // opens.
    const auto meeting = date ? directory_.Find(date->code) : std::nullopt;
    if (!meeting) return;
    Variant item = meeting->ToMeetingItem();
    item.Set(contract::home::kNickname, World::Get<Account>().nickname());
    Navigate(page::kInMeeting, std::move(item));
  }

  void ShowDetails(uint64_t id) { Navigate(page::kMeetingInfo, ItemOf(id)); }

  void Navigate(std::string_view scheme, Variant item) {
    SendCommand(Property::kNavigate,
                Variant::Object({{kScheme, scheme}, {kMeetingItem, std::move(item)}}));
  }

  void ConfirmDateCancel(uint64_t id, const Variant& entry) {
    // Taken from the row that the window sent back, so the question names the date just as the
    // list showed it.
    const std::string when = entry.GetStr(kDateText) + " " + entry.GetStr(kTimeText);
    // The callback captures the id and not the model, so it does not depend on what the model
    // shows, or whether it still exists, when the answer comes.
    AskToCancel("IDS_DEMO_PERIOD_CANCEL_DATE_QUESTION", when, "IDS_DEMO_PERIOD_CANCEL_DATE",
                [id] { World::Get<ScheduleService>().CancelDate(id); });
  }

  void ConfirmSeriesCancel() {
    if (code_.empty()) return;
    const std::string subject = directory_.Find(code_).value_or(MeetingInfo{}).subject;
    // The code is copied into the callback: if another series is opened before the answer, the one
    // that was asked about is still the one cancelled.
    AskToCancel("IDS_DEMO_PERIOD_CANCEL_SERIES_QUESTION", subject, "IDS_DEMO_PERIOD_CANCEL_SERIES",
                [code = code_] { World::Get<ScheduleService>().CancelSeries(code); });
  }

  void AskToCancel(std::string_view question, std::string_view content, std::string_view verb,
                   std::function<void()> cancel) {
    namespace alert = contract::alert;
    Alert(
        Variant::Object({{alert::kTitle, Text(question)},
                         {alert::kContent, content},
                         {alert::kPositive, Text(verb)},
                         {alert::kNegative, Text("IDS_DEMO_KEEP_MEETING")}}),
        [cancel = std::move(cancel)](alert::Result result, const Variant&) {
          // Any other result leaves the meeting as it is.
          if (result == alert::Result::kPositive) cancel();
        },
        Ending::kYes);
  }

  Calendar& calendar_ = World::Get<Calendar>();
  MeetingDirectory& directory_ = World::Get<MeetingDirectory>();
  ScheduleService& service_ = World::Get<ScheduleService>();
  // Empty until Open finds a recurring date.
  std::string code_;
  // The number of dates asked for so far, not the number there are.
  size_t shown_ = kPageSize;
};

const ModelRegistration<PeriodMeetingModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
