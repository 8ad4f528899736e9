/*
 * Publishes the member panel: titles, tabs, speakers, the member and waiting lists, and the search
 * results. Signals from the meeting, the invitees and the dock all lead to Refresh, which computes
 * every value anew and sends only what differs from the last one sent. A standing search text
 * sends Refresh to the results instead of the member list. Search input comes in through its own
 * action and is always sent, changed or not.
 */
#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "contract/members.h"
#include "demo/core/model.h"
#include "demo/meeting/dock_state.h"
#include "demo/meeting/invitees.h"
#include "demo/meeting/meeting.h"
#include "demo/members/member_order.h"
#include "demo/members/member_row_model.h"
#include "demo/members/member_search.h"
#include "demo/members/waiting_entries.h"

namespace demo {
namespace {

using namespace contract::members;

// Rows of a search section before its more button.
constexpr int kInMeetingRowsShown = 5;
constexpr int kWaitingRowsShown = 3;

// The count is taken before the list is moved into the object, and names the whole number of hits,
// not just the rows shown. With 8 hits and 5 rows the button's text gets 8.
Variant SearchSection(Variant list, int rows_shown, std::string title) {
  const size_t count = list.AsArray().size();
  const std::string number = std::to_string(count);
  return Variant::Object({{kSearchList, std::move(list)},
                          {kMaxCount, rows_shown},
                          {kSectionDesc, std::move(title)},
                          {kShowMoreDesc, Text("IDS_DEMO_MEMBERS_SHOW_ALL", {number})}});
}

// The invitees who have not come follow the members in the results, and are counted apart.
std::string InMeetingSectionTitle(size_t members, size_t invitees) {
  // With 3 members and no invitees the first text is used, with 0 and 2 the second, with 3 and 2
  // the last. Nobody found at all also takes the first, with a 0.
  const std::string found = std::to_string(members);
  const std::string invited = std::to_string(invitees);
  if (invitees == 0) return Text("IDS_DEMO_MEMBERS_IN_MEETING_FOUND", {found});
  if (members == 0) return Text("IDS_DEMO_MEMBERS_INVITED_FOUND", {invited});
  return Text("IDS_DEMO_MEMBERS_IN_MEETING_AND_INVITED_FOUND", {found, invited});
}

// The member panel. It orders the members, adds the invitees who have not come, counts both tabs
// and does the search, and follows the roster and the waiting room as they change. While a search
// text stands, a change shows in its results, and the lists come back when it is cleared.
class MembersModel : public ModelOf<Contract> {
 public:
  MembersModel() {
    On(Action::kSearch, [this](const Variant& search) {
      // Has to be read before search_ is overwritten. It tells a cleared search, which must bring
      // the list back, from an empty text that follows an empty one, which needs nothing.
      const bool was_searching = !search_.empty();
      search_ = FoldForSearch(search.GetStr(kSearchText));
      if (!search_.empty()) return PublishSearch(/*only_changes=*/false);
      // Sent without comparing: the list may equal the one published before the search, and
      // PublishChange would then keep it back.
      if (was_searching) Republish(Property::kMembers, MemberList());
    });
    On(Action::kClose, [this] { dock_.Close(DockState::Panel::kMembers); });
    On(Action::kPopOut, [this] { dock_.PopOut(DockState::Panel::kMembers); });
    On(Action::kDockIn, [this] { dock_.DockIn(DockState::Panel::kMembers); });
    // One handler serves all these signals, so it has to work out everything itself and cannot
    // tell what has changed.
    for (Signal<>* changed :
         {&dock_.changed, &meeting_.roster.changed, &meeting_.waiting_members.changed,
          &meeting_.security.changed, &meeting_.phase_changed, &invitees_.changed}) {
      Watch(*changed, &MembersModel::Refresh);
    }
    // Gives the panel its first content without waiting for a signal.
    Refresh();
  }

 private:
  void Refresh() {
    const auto& members = roster_.members();
    const bool waiting_room = WaitingRoomShown();
    // The count follows the same condition as the waiting list, so the tab never announces people
    // whom the list does not show.
    const size_t waiting = waiting_room ? meeting_.waiting_members->size() : 0;
    const std::string count = std::to_string(members.size());
    PublishChange(Property::kTitle, Text("IDS_DEMO_MEMBERS_TITLE", {count}));
    PublishChange(Property::kInMeetingTabText, Text("IDS_DEMO_MEMBERS_TAB", {count}));
    PublishChange(Property::kWaitingTabText,
                  Text("IDS_DEMO_MEMBERS_WAITING_TAB", {std::to_string(waiting)}));
    PublishChange(Property::kDocked, dock_.is_docked(DockState::Panel::kMembers));
    PublishChange(Property::kWaitingRoomAvailable, waiting_room);
    PublishChange(Property::kLock, Variant::Object({{kFlag, meeting_.security->locked},
                                                    {kTips, Text("IDS_DEMO_MEMBERS_LOCKED")}}));
    PublishChange(Property::kSpeakers, Speakers());
    PublishChange(Property::kWaitingMembers, WaitingList());
    if (!search_.empty()) return PublishSearch(/*only_changes=*/true);
    PublishChange(Property::kMembers, MemberList());
  }

  bool WaitingRoomShown() const {
    return meeting_.in_meeting() && meeting_.security->waiting_room && roster_.me().can_manage();
  }

  // Mixes two kinds of entries: a member is a plain id, an invitee a whole object, because a
  // member's row can look the rest up in the roster and an invitee is not there.
  Variant MemberList() const {
    auto list = Variant::Array();
    for (const Member* member : OrderForMemberList(roster_.members(), roster_.me().id)) {
      list.Append(member->id);
    }
    for (const Invitee& invitee : AbsentInvitees()) list.Append(DescribeInvitee(invitee));
    return list;
  }

  // Those who knock at the waiting room have answered: they are listed as waiting.
  std::vector<Invitee> AbsentInvitees() const {
    std::vector<Invitee> absent;
    if (!meeting_.in_meeting()) return absent;
    const auto& waiting = *meeting_.waiting_members;
    for (const Invitee& invitee : invitees_.list()) {
      // Searches the waiting members by their id through the projection, without building a set
      // first.
      const bool knocks = std::ranges::find(waiting, invitee.id, &Member::id) != waiting.end();
      if (!roster_.Find(invitee.id) && !knocks) absent.push_back(invitee);
    }
    return absent;
  }

  Variant WaitingList() const {
    auto list = Variant::Array();
    if (!WaitingRoomShown()) return list;
    for (const Member& member : *meeting_.waiting_members) list.Append(WaitingEntry(member));
    return list;
  }

  Variant Speakers() const {
    // Collects the names with a separator before each one but the first. The empty string doubles
    // as the sign that nobody speaks and hides the line.
    std::string names;
    for (const Member& member : roster_.speakers()) {
      if (!names.empty()) names += Text("IDS_DEMO_MEMBERS_NAME_SEPARATOR");
      names += member.name;
    }
    return Variant::Object(
        {{kVisible, !names.empty()},
         {kText, names.empty() ? "" : Text("IDS_DEMO_MEMBERS_SPEAKING", {names})},
         {kMembersText, names}});
  }

  // Results keep their order while people talk, so that a section that the user opened stays.
  void PublishSearch(bool only_changes) {
    auto in_meeting = Variant::Array();
    for (const std::string* id : search_index_.Find(search_)) in_meeting.Append(*id);
    // Must be taken before the invitees are added to the same list. With 4 members and then 2
    // invitees the size is 6, and 6 - 4 = 2 gives the invitees for the title.
    const size_t members_found = in_meeting.AsArray().size();
    for (const Invitee& invitee : AbsentInvitees()) {
      // Invitees are matched by name alone, while waiting members are also matched by remark and
      // organisation.
      if (MatchesSearch(invitee.name, search_)) in_meeting.Append(DescribeInvitee(invitee));
    }
    const std::string in_meeting_title =
        InMeetingSectionTitle(members_found, in_meeting.AsArray().size() - members_found);
    auto waiting = Variant::Array();
    // Without the waiting room the section still goes out, with an empty list and a count of 0.
    if (WaitingRoomShown()) {
      for (const Member& member : *meeting_.waiting_members) {
        if (MatchesSearch(member, search_)) waiting.Append(WaitingEntry(member));
      }
    }
    const std::string waiting_title =
        Text("IDS_DEMO_MEMBERS_WAITING_FOUND", {std::to_string(waiting.AsArray().size())});
    const auto result = Variant::Object(
        {{kInMeetingSearch,
          SearchSection(std::move(in_meeting), kInMeetingRowsShown, in_meeting_title)},
         {kWaitingSearch, SearchSection(std::move(waiting), kWaitingRowsShown, waiting_title)}});
    // A refresh that leaves the results alike sends nothing, so the view is not reset by, say, a
    // change of the dock. A new search text sends them in any case.
    if (only_changes) return PublishChange(Property::kSearchResult, result);
    Republish(Property::kSearchResult, result);
  }

  void PublishChange(Property property, const Variant& value) {
    // A property that has not been sent yet is compared with a default Variant, which operator[]
    // creates on first use.
    if (published_[static_cast<int>(property)] != value) Republish(property, value);
  }
  // Recording and sending belong together: a direct Publish elsewhere would leave published_
  // behind, and a later change back to the recorded value would be held back.
  void Republish(Property property, const Variant& value) {
    published_[static_cast<int>(property)] = value;
    Publish(property, value);
  }

  Meeting& meeting_ = World::Get<Meeting>();
  Roster& roster_ = meeting_.roster;
  // Members are initialised in the order of their declaration, so meeting_ and roster_ have to
  // stay above the index that is built from them.
  MemberSearchIndex search_index_{roster_};
  Invitees& invitees_ = World::Get<Invitees>();
  DockState& dock_ = World::Get<DockState>();
  std::string search_;  // Folded; empty while no search stands.
  std::map<int, Variant> published_;
};

const ModelRegistration<MembersModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
