/*
 * Keeps the history window's list, with its paging, search and edit mode. Actions change the
 * ticks, the page limit or PastMeetings, and PublishList then rebuilds the whole list from that
 * state. The search box is a separate model that shares only the search key in PastMeetings: it
 * sets the key, and the list's model answers the signal after a delay. Rows are addressed by their
 * index in shown_, the list last published.
 */
#include <algorithm>
#include <set>

#include "contract/meeting_detail.h"
#include "contract/meeting_history.h"
#include "contract/pages.h"
#include "demo/core/model.h"
#include "demo/core/text.h"
#include "demo/history/history_rows.h"
#include "demo/history/past_meetings.h"

namespace demo {
namespace {

using namespace contract::meeting_history;

constexpr size_t kPageSize = 40;

// The history window's list: pages of past meetings, what the search box found, and edit mode.
class MeetingHistoryModel : public ModelOf<Contract> {
 public:
  MeetingHistoryModel() {
    On(Action::kOpenRow, &MeetingHistoryModel::OpenDetail);
    OnDo(Action::kRowMenu, &MeetingHistoryModel::RunRowMenu);
    OnDo(Action::kToggleEdit, &MeetingHistoryModel::ToggleEdit);
    OnDo(Action::kToggleRow, &MeetingHistoryModel::ToggleRow);
    OnDo(Action::kDelete, &MeetingHistoryModel::DeleteTicked);
    OnDo(Action::kDeleteAll, &MeetingHistoryModel::ConfirmDeleteAll);
    OnDo(Action::kLoadMore, [this] { After(kServerDelayMs, &MeetingHistoryModel::ShowNextPage); });
    OnDo(Action::kGuide, [this] { OpenPage(contract::page::kJoin); });

    Publish(Property::kTexts, Variant::Object({{kViewTitle, Text("IDS_DEMO_HISTORY_TITLE")},
                                               {kManageTitle, Text("IDS_DEMO_HISTORY_MANAGE")},
                                               {kClearAllTitle, Text("IDS_DEMO_HISTORY_CLEAR_ALL")},
                                               {kCancelTitle, Text("IDS_DEMO_CANCEL")},
                                               {kDeleteTitle, Text("IDS_DEMO_HISTORY_DELETE")}}));
    Publish(Property::kSearchVisible, Variant::Object({{kVisible, true}}));
    Publish(Property::kSearchLoading, false);
    Follow(history_.changed, &MeetingHistoryModel::PublishList);
    Watch(history_.search_changed, &MeetingHistoryModel::Search);
  }

 private:
  // A search takes as long as a server would; only the latest one is answered.
  void Search() {
    // A new search starts again from its first page.
    loaded_ = kPageSize;
    Publish(Property::kSearchLoading, true);
    // The key is copied as it is now. If the user types on within the delay, the copy no longer
    // matches and this answer is dropped, leaving the loading sign to the later one.
    After(kServerDelayMs, [this, key = history_.search_key()] {
      if (key != history_.search_key()) return;
      Publish(Property::kSearchLoading, false);
      PublishList();
    });
  }

  void ShowNextPage() {
    // The limit counts meetings, not rows. With 95 found, 40 are shown, then 80, then all 95, at
    // which point kHasMore turns false.
    loaded_ += kPageSize;
    PublishList();
  }

  void PublishList() {
    const std::vector<const PastMeeting*> found = history_.Find(history_.search_key());
    // Ticks on meetings that are deleted or outside the search are dropped, so the count on the
    // delete button covers only what was found.
    std::erase_if(ticked_, [&](uint64_t id) {
      return std::ranges::none_of(found, [id](const PastMeeting* m) { return m->id == id; });
    });
    const size_t shown = std::min(found.size(), loaded_);
    // The limit may cut a day in two. Its day row then stands for the loaded meetings only: tick
    // it, load the rest, and it turns from kAll to kSome.
    shown_ = MakeHistoryRows(std::span(found).first(shown), ticked_, std::time(nullptr));
    const bool searching = !history_.search_key().empty();
    // With nothing left to tick, edit mode ends by itself.
    if (found.empty()) is_edit_ = false;

    auto list = Variant::Object(
        {{kHasMore, shown < found.size()},
         {kState, searching ? ListState::kSearchResult : ListState::kAll},
         {kIsEdit, is_edit_},
         {kDeleteEnable, !ticked_.empty()},
         {kDeleteText, ticked_.empty() ? Text("IDS_DEMO_HISTORY_DELETE")
                                       : Text("IDS_DEMO_HISTORY_DELETE_COUNT",
                                              {std::to_string(ticked_.size())})},
         {kNoItem, found.empty()},
         {kMeetingList, shown_.rows},
         {kNoItemText, Text(searching ? "IDS_DEMO_HISTORY_NOT_FOUND" : "IDS_DEMO_HISTORY_EMPTY")},
         {kGuidContent,
          Variant::Array({Variant::Object({{kText, Text("IDS_DEMO_HISTORY_GUIDE_LINK")}}),
                          Variant::Object({{kText, Text("IDS_DEMO_HISTORY_GUIDE_REST")}})})}});
    Publish(Property::kMeetingList, std::move(list));
  }

  // Null for a row that the list no longer has.
  const std::vector<uint64_t>* MeetingsOf(const Variant& argument) const {
    // A missing index becomes -1 and is refused like any other out of range. Day rows count in the
    // index too.
    const int index = argument.GetInt32(kItemIndex, -1);
    if (index < 0 || static_cast<size_t>(index) >= shown_.meetings.size()) return nullptr;
    return &shown_.meetings[index];
  }

  // Only a meeting's row stands for one meeting.
  void OpenDetail(const Variant& argument) {
    const std::vector<uint64_t>* meetings = MeetingsOf(argument);
    if (!meetings || meetings->size() != 1) return;
    OpenPage(contract::page::kMeetingDetail,
             Variant::Object(
                 {{contract::meeting_detail::kMeetingId, std::to_string(meetings->front())}}));
  }

  void RunRowMenu(const Variant& argument) {
    const std::vector<uint64_t>* meetings = MeetingsOf(argument);
    if (!meetings || meetings->size() != 1) return;
    // Any entry other than the detail leads to the question about deleting.
    if (argument.GetEnum<MenuId>(kId) == MenuId::kDetail) return OpenDetail(argument);
    Confirm(
        Text("IDS_DEMO_HISTORY_DELETE_QUESTION"), {}, Text("IDS_DEMO_HISTORY_DELETE"),
        [this, id = meetings->front()] { history_.Remove({id}); }, Ending::kYes);
  }

  void ToggleEdit() {
    is_edit_ = !is_edit_;
    // Ticks never outlast a switch of mode, in either direction.
    ticked_.clear();
    PublishList();
  }

  // A day row ticks all of its meetings, unless all are ticked already.
  void ToggleRow(const Variant& argument) {
    const std::vector<uint64_t>* meetings = MeetingsOf(argument);
    if (!is_edit_ || !meetings) return;
    const bool all =
        std::ranges::all_of(*meetings, [&](uint64_t id) { return ticked_.contains(id); });
    // With one of a day's three meetings ticked, a click on the day ticks all three, and the next
    // one clears them. The loop must be done before PublishList, which replaces the list that
    // meetings points into.
    for (const uint64_t id : *meetings) {
      if (all) {
        ticked_.erase(id);
      } else {
        ticked_.insert(id);
      }
    }
    PublishList();
  }

  void DeleteTicked() {
    if (ticked_.empty()) return;
    // The ids move to a local set because PublishList, which follows the history's changes, trims
    // ticked_. Ticks and edit mode are reset first, so that a list published on removal already
    // shows the normal mode.
    const std::set<uint64_t> ticked = std::exchange(ticked_, {});
    is_edit_ = false;
    history_.Remove(ticked);
  }

  void ConfirmDeleteAll() {
    Confirm(
        Text("IDS_DEMO_HISTORY_CLEAR_QUESTION"), Text("IDS_DEMO_HISTORY_CLEAR_HINT"),
        Text("IDS_DEMO_HISTORY_CLEAR_ALL"),
        [this] {
          // Reset only once the user agrees; declining leaves edit mode and ticks as they were.
          ticked_.clear();
          is_edit_ = false;
          history_.RemoveAll();
        },
        Ending::kYes);
  }

  PastMeetings& history_ = World::Get<PastMeetings>();
  HistoryRows shown_;
  // Ids rather than row indexes, which shift whenever the list is rebuilt.
  std::set<uint64_t> ticked_;
  size_t loaded_ = kPageSize;
  bool is_edit_ = false;
};

const ModelRegistration<MeetingHistoryModel> kRegistration(kModelId);

// The search box: each change of its text is a new search of the history.
class MeetingHistorySearchModel : public ModelOf<contract::meeting_history_search::Contract> {
 public:
  MeetingHistorySearchModel() {
    using contract::meeting_history_search::Action;
    using contract::meeting_history_search::Property;
    OnDo(Action::kSearch, [this](const Variant& text) { history_.SetSearchKey(text.AsStr()); });
    // An empty key means no search, and the list goes back to the whole history.
    OnDo(Action::kCleared, [this] { history_.SetSearchKey({}); });
    Publish(Property::kPlaceholder, Text("IDS_DEMO_HISTORY_SEARCH"));
  }

 private:
  // A search is the window's while it is open.
  void OnAttach() override { history_.SetSearchKey({}); }

  PastMeetings& history_ = World::Get<PastMeetings>();
};

const ModelRegistration<MeetingHistorySearchModel> kSearchRegistration(
    contract::meeting_history_search::kModelId);

}  // namespace
}  // namespace demo
