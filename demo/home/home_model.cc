/*
 * Shows the coming meetings of the Calendar as a list that grows by pages, and carries out the
 * commands of its rows. Rows builds the list for the present moment, and Show enters the state
 * that displays it. The timer, a change of focus and a change of the calendar all lead to
 * RefreshIfChanged, which calls Show only if the rows differ. Join, Invite and Modify look the
 * appointment up by id again before they open a page; a removal asks first and then goes to the
 * ScheduleService.
 */
#include <algorithm>

#include "contract/home.h"
#include "contract/pages.h"
#include "demo/account/account.h"
#include "demo/core/model.h"
#include "demo/home/meeting_rows.h"
#include "demo/meeting/meeting_directory.h"
#include "demo/schedule/schedule_service.h"

namespace demo {
namespace {

using namespace contract::home;

constexpr size_t kPageSize = 8;
// Rows depend on the time as well as on the calendar: a meeting that simply runs out emits
// nothing, so the list is built anew each minute.
constexpr int kRefreshIntervalMs = 60'000;

class HomeModel : public ModelOf<Contract> {
 public:
  HomeModel() {
    On(Action::kOpenMeeting, [this](const Variant& id) { ShowDetails(id.AsInt64()); });
    On(Action::kRowCommand, &HomeModel::RunRowCommand);
    On(Action::kLoadMore, [this] { After(kServerDelayMs, &HomeModel::ShowNextPage); });
    On(Action::kFocusChanged, &HomeModel::RefreshIfChanged);
    OnDo(Action::kOpenHistory, [this] { OpenPage(contract::page::kMeetingHistory); });

    Publish(Property::kHistory,
            Variant::Object({{kVisible, true}, {kTitle, Text("IDS_DEMO_HOME_HISTORY")}}));
    Follow(account_.changed, &HomeModel::PublishTitle);
    Watch(calendar_.changed, &HomeModel::RefreshIfChanged);
  }

 private:
  void OnAttach() override {
    Show(Rows());
    clock_.StartRepeating(kRefreshIntervalMs, Guard(&HomeModel::RefreshIfChanged));
  }

  void PublishTitle() {
    const bool in_company = account_.identity() == Account::Identity::kCompany;
    Publish(Property::kTitle, in_company ? Account::kCompanyName : Text("IDS_DEMO_HOME_PERSONAL"));
  }

  // Also publishes whether more can be loaded, so each call refreshes that, even when the rows
  // turn out the same.
  Variant Rows() {
    const std::time_t now = std::time(nullptr);
    std::vector<Appointment> upcoming = calendar_.Upcoming(now);
    // Worked out before the cut below, which would hide that there is more. With 11 meetings and
    // loaded_ at 8 this is true and 8 rows are shown; a page later loaded_ is 16, this is false
    // and all 11 are shown.
    Publish(Property::kCanLoadMore, upcoming.size() > loaded_);
    upcoming.resize(std::min(upcoming.size(), loaded_));
    return MakeMeetingRows(upcoming, now);
  }

  void Show(const Variant& rows) {
    EnterState(rows.empty() ? State::kEmpty : State::kListed,
               Variant::Object({{kMeetingList, rows}}));
  }

  // A new state closes an open menu, so none is entered without need.
  void RefreshIfChanged() {
    const Variant rows = Rows();
    if (rows != GetCurrentState().data[kMeetingList]) Show(rows);
  }

  void ShowNextPage() {
    // Grows only, so later refreshes keep the pages that the user has loaded.
    loaded_ += kPageSize;
    Show(Rows());
  }

  void RunRowCommand(const Variant& command) {
    const Variant& row = command[kMeetingItem];
    switch (command.GetEnum<ItemId>(kItemId)) {
      case ItemId::kJoin:
        return Join(row.GetInt64(kMeetingId));
      case ItemId::kCancel:
        // Cancel and remove differ only in their words: both end in CancelAny.
        return ConfirmRemoval(row, "IDS_DEMO_CANCEL_QUESTION", "IDS_DEMO_ROW_CANCEL");
      case ItemId::kRemove:
        return ConfirmRemoval(row, "IDS_DEMO_REMOVE_QUESTION", "IDS_DEMO_ROW_REMOVE");
      case ItemId::kInvite:
        return Invite(row);
      case ItemId::kEdit:
        return Modify(row.GetInt64(kMeetingId), command.GetInt32(kModifyFrom));
      case ItemId::kOccurrences:
        return OpenRowPage(contract::page::kPeriodMeetingList,
                           Variant::Object({{kMeetingInfo, row}}));
      case ItemId::kMore:
        return;
    }
  }

  void Join(uint64_t id) {
    // The row may be older than the calendar. If its appointment, or the meeting behind the code,
    // is gone, the command does nothing.
    const Appointment* appointment = calendar_.Find(id);
    if (!appointment) return;
    const auto meeting = World::Get<MeetingDirectory>().Find(appointment->code);
    if (!meeting) return;
    const auto param = Variant::Object(
        {{kMeetingItem, meeting->ToMeetingItem()}, {kNickname, account_.nickname()}});
    SendCommand(Property::kOpenPage,
                Variant::Object({{kSchemeUrl, contract::page::kInMeeting}, {kParam, param}}));
  }

  void Invite(const Variant& row) {
    // The plain code comes from the appointment, the formatted one from the row.
    const Appointment* appointment = calendar_.Find(row.GetInt64(kMeetingId));
    if (!appointment) return;
    OpenRowPage(contract::page::kInvite, Variant::Object({{kMeetingId, row[kMeetingId]},
                                                          {kMeetingCode, appointment->code},
                                                          {kFormattedCode, row[kFormattedCode]},
                                                          {kMeetingItem, row}}));
  }

  // The schedule window shows the meeting's card.
  void ShowDetails(uint64_t id) {
    if (!calendar_.Find(id)) return;
    OpenRowPage(contract::page::kMeetingInfo,
                Variant::Object({{kMeetingId, static_cast<int64_t>(id)}}));
  }

  // The schedule form, filled from the meeting by its own model.
  void Modify(uint64_t id, int modify_from) {
    if (!calendar_.Find(id)) return;
    OpenRowPage(contract::page::kSchedule, Variant::Object({{kMeetingId, static_cast<int64_t>(id)},
                                                            {kModifyFrom, modify_from}}));
  }

  void OpenRowPage(std::string_view scheme, Variant param) {
    SendCommand(Property::kOpenPage,
                Variant::Object({{kSchemeUrl, scheme}, {kParam, std::move(param)}}));
  }

  void ConfirmRemoval(const Variant& row, std::string_view question, std::string_view verb) {
    namespace alert = contract::alert;
    // The callback takes the id out of the row and keeps it by value, so that the answer does not
    // depend on `row`, a reference that may be gone by then.
    Alert(
        Variant::Object({{alert::kTitle, Text(question)},
                         {alert::kContent, row[kSubject]},
                         {alert::kPositive, Text(verb)},
                         {alert::kNegative, Text("IDS_DEMO_KEEP_MEETING")}}),
        [id = row.GetInt64(kMeetingId)](alert::Result result, const Variant&) {
          // With any other result the meeting stays.
          if (result == alert::Result::kPositive) World::Get<ScheduleService>().CancelAny(id);
        },
        Ending::kYes);
  }

  Account& account_ = World::Get<Account>();
  Calendar& calendar_ = World::Get<Calendar>();
  // The most rows to show, one page to begin with.
  size_t loaded_ = kPageSize;
  basalt::Timer clock_;
};

const ModelRegistration<HomeModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
