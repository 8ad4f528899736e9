/*
 * Every action changes the people, the search text or the kind of user, then publishes the whole
 * window state again from those three, so no part of the window is updated on its own. Ticks live
 * in the rows rather than in what is shown, so they outlast a change of search. The shared
 * LattixInvitees is written only on closing, and its signal then tells the listeners.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "contract/avatar.h"
#include "contract/schedule_invite_lattix.h"
#include "contract/schedule_search.h"
#include "demo/core/model.h"
#include "demo/core/text.h"
#include "demo/schedule/lattix_invitees.h"

namespace demo {
namespace {

using namespace contract::schedule_invite_lattix;
using contract::schedule_search::UserType;
using Kind = LattixInvitees::Kind;

constexpr char kCountColor[] = "#646A73";
constexpr int kUnselected = 1;

// Whatever the case; blanks around the search do not count, and a blank one matches everybody.
bool Matches(const LattixPerson& person, std::string_view search) {
  // Only spaces are trimmed, at both ends. For "  ann " the first kept character is at 2 and the
  // last at 4, so the key is the 3 characters "ann". Once a first one is found, a last one exists
  // too.
  const size_t first = search.find_first_not_of(' ');
  if (first == std::string_view::npos) return true;
  const std::string_view key = search.substr(first, search.find_last_not_of(' ') - first + 1);
  return HoldsIgnoringCase(DisplayName(person), key);
}

// The window of the people picked in Lattix for a meeting being scheduled: it searches them, ticks
// and deletes them, and adds more that were picked. The list is its own until the window closes,
// and then it becomes the meeting's.
class LattixEditorModel : public ModelOf<Contract> {
 public:
  LattixEditorModel() {
    On(Action::kOpen, &LattixEditorModel::Open);
    // A message without the text field leaves the current search as it is, while an empty text
    // clears it.
    On(Action::kSearch, [this](const Variant& search) {
      if (!search.Has(kSearchText)) return;
      search_ = search.GetStr(kSearchText);
      PublishState();
    });
    On(Action::kSelect, [this](const Variant& row) { Tick(row.GetStr(kAppUid), true); });
    On(Action::kDeselect, [this](const Variant& row) { Tick(row.GetStr(kAppUid), false); });
    On(Action::kSelectAll, [this] { TickShown(true); });
    On(Action::kDeselectAll, [this] { TickShown(false); });
    On(Action::kDelete, &LattixEditorModel::DeleteTicked);
    On(Action::kPicked, &LattixEditorModel::AddPicked);
    On(Action::kSessionFailed,
       [this](const Variant& code) { Toast(DescribeSessionFailure(code.AsInt64())); });
    On(Action::kPickFailed,
       [this](const Variant& code) { Toast(DescribePickFailure(code.AsInt64())); });
    On(Action::kClosed, &LattixEditorModel::Close);
  }

 private:
  struct Row {
    LattixPerson person;
    bool ticked = false;
  };

  // Every user type other than the host edits the invitees.
  Kind kind() const { return user_type_ == UserType::kHost ? Kind::kHosts : Kind::kInvitees; }

  // Rows and search are both cleared first, or people and a filter from an earlier opening would
  // carry over into this one.
  void Open(const Variant& request) {
    user_type_ = request.GetEnum<UserType>(kUserType, UserType::kInvitee);
    rows_.clear();
    search_.clear();
    // The list of the page that opened the window: the form's, or a scheduled meeting's.
    for (const Variant& entry : request[kInviteListArray].AsArray()) {
      rows_.push_back({{entry.GetStr(kAppUid), entry.GetStr(kLocalName)}});
    }
    PublishState();
  }

  void Tick(const std::string& app_uid, bool ticked) {
    for (Row& row : rows_) {
      if (row.person.open_userid == app_uid) row.ticked = ticked;
    }
    PublishState();
  }

  // Rows that the search hides keep the tick they had.
  void TickShown(bool ticked) {
    for (Row& row : rows_) {
      if (Matches(row.person, search_)) row.ticked = ticked;
    }
    PublishState();
  }

  // This takes ticked rows that the search hides as well, which is why the delete button counts
  // them too.
  void DeleteTicked() {
    std::erase_if(rows_, [](const Row& row) { return row.ticked; });
    PublishState();
  }

  void AddPicked(const Variant& picked) {
    std::vector<LattixPerson> people;
    for (const Variant& contact : picked.AsArray()) {
      people.push_back({contact.GetStr(kOpenUserId), contact.GetStr(kName)});
    }
    // AddPeople only appends, so the merged list begins with the current rows in their order, and
    // whatever lies past their number is new. With 3 rows and 2 picked, one of them already there,
    // the list has 4 and only index 3 is added. The existing rows are not rebuilt and so keep
    // their ticks.
    std::vector<LattixPerson> list = People();
    AddPeople(list, people);
    for (size_t index = rows_.size(); index < list.size(); ++index) rows_.push_back({list[index]});
    PublishState();
  }

  void Close(const Variant& result) {
    // A result for the other kind of user must not overwrite the list that this window edits. An
    // empty list is written back like any other, which empties the meeting's.
    if (result.GetEnum<UserType>(kUserType) != user_type_) return;
    World::Get<LattixInvitees>().Replace(kind(), People());
  }

  std::vector<LattixPerson> People() const {
    std::vector<LattixPerson> people;
    for (const Row& row : rows_) people.push_back(row.person);
    return people;
  }

  void PublishState() {
    auto shown = Variant::Array();
    size_t ticked = 0;
    size_t ticked_shown = 0;
    for (const Row& row : rows_) {
      // Counted before the filter, for the delete button; the count after it serves the box that
      // selects all.
      ticked += row.ticked;
      if (!Matches(row.person, search_)) continue;
      ticked_shown += row.ticked;
      const std::string name = DisplayName(row.person);
      shown.Append(Variant::Object({{kAppUid, row.person.open_userid},
                                    {kLocalName, name},
                                    {contract::schedule_search::kNickname, name},
                                    {kSelectStatus, row.ticked ? kSelected : kUnselected}}));
    }
    const bool has_user = !rows_.empty();
    // Without the check for an empty list, a search that finds nobody would compare 0 with 0 and
    // show the box as ticked. With 5 rows of which 2 match, both ticked, it is ticked whatever the
    // other 3 are.
    const bool all_ticked = !shown.empty() && ticked_shown == shown.size();
    // The limit only turns the invite button off and appears in the count. One pick may still go
    // past it: 9 hosts and 3 new ones make 12 of 10.
    const size_t most = LattixInvitees::Most(kind());
    const std::string count = std::to_string(rows_.size());
    const bool hosts = kind() == Kind::kHosts;
    Publish(Property::kUiData,
            Variant::Object({{kHasUser, has_user},
                             {kSelectAllText, Text("IDS_DEMO_LATTIX_SELECT_ALL")},
                             {kSelectAllStatus, all_ticked ? kSelected : kUnselected},
                             {kNothingFound, has_user && shown.empty()},
                             {kCountText, Text(hosts ? "IDS_DEMO_LATTIX_HOST_COUNT"
                                                     : "IDS_DEMO_LATTIX_INVITEE_COUNT",
                                               {count, std::to_string(most)})},
                             {kCountTextColor, kCountColor},
                             {kDeleteEnabled, ticked > 0},
                             {kDeleteText, ticked > 0 ? Text("IDS_DEMO_LATTIX_DELETE_COUNT",
                                                             {std::to_string(ticked)})
                                                      : Text("IDS_DEMO_LATTIX_DELETE")},
                             {kInviteEnabled, rows_.size() < most},
                             {kInviteText, Text("IDS_DEMO_LATTIX_INVITE")},
                             {kInviteListArray, shown}}));
  }

  UserType user_type_ = UserType::kInvitee;
  std::vector<Row> rows_;
  std::string search_;
};

const ModelRegistration<LattixEditorModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
