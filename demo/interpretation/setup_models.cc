/*
 * Lets the host look up members and set the list of interpreters. MemberQueryModel answers
 * searches and checks one member at a time, emitting the result on the shared Interpretation, from
 * where SetupModel sends it to the client as a command. SetupModel checks a whole list before
 * starting or updating: it either sends the list back with errors on its rows or stores it for the
 * other interpretation models. Both share RefusalOf, so the single check and the full one agree on
 * who is a member.
 */
#include <set>
#include <string>
#include <utility>

#include "contract/avatar.h"
#include "contract/interpretation.h"
#include "demo/core/model.h"
#include "demo/interpretation/interpretation.h"
#include "demo/interpretation/languages.h"
#include "demo/meeting/meeting.h"

namespace demo {
namespace {

using namespace contract::interpretation;

Variant DescribeMember(const Member& member) {
  // The id goes in under two keys. The lookups here and in PairOf go by kAppUid.
  return Variant::Object(
      {{kNickname, member.name}, {kAppUid, member.id}, {contract::avatar::kUserId, member.id}});
}

// What the interpretation service says of a member as interpreter: empty when all is well.
std::string RefusalOf(const Variant& user, const Roster& roster) {
  const std::string id = user.GetStr(kAppUid);
  // An empty id means that the entry was never tied to a member. An id that the roster lacks is
  // taken for someone who has left, and the name then comes from the entry because the roster can
  // no longer supply it.
  if (id.empty()) return Text("IDS_DEMO_SIM_NOT_A_MEMBER");
  const Member* const member = roster.Find(id);
  if (!member) return Text("IDS_DEMO_SIM_LEFT", {user.GetStr(kNickname)});
  return {};
}

// The members whose name holds what the host types.
class MemberQueryModel : public ModelOf<MemberQueryContract> {
 public:
  MemberQueryModel() {
    On(Action::kInput, &MemberQueryModel::Search);
    On(Action::kCheckSupport, &MemberQueryModel::Check);
  }

 private:
  void Search(const Variant& query) {
    const std::string words = query.GetStr(kWords);
    auto members = Variant::Array();
    const Roster& roster = meeting_.roster;
    for (const Member& member : roster.members()) {
      // Empty input matches nobody, yet the empty list is still published and so replaces the
      // earlier results.
      if (words.empty()) continue;
      if (HoldsIgnoringCase(member.name, words)) members.Append(DescribeMember(member));
    }
    Publish(Property::kMembers, members);
  }

  void Check(const Variant& request) {
    const std::string refusal = RefusalOf(request[kUserInfo], meeting_.roster);
    // A passed check is answered too, with code 0 and an empty message. The request id goes back
    // unchanged so that the answer can be matched to its question.
    interpretation_.member_checked.Emit(
        Variant::Object({{kRequestId, request.GetStr(kRequestId)},
                         {kErrorCode, int64_t{refusal.empty() ? 0 : kMemberError}},
                         {kErrorMessage, refusal}}));
  }

  Meeting& meeting_ = World::Get<Meeting>();
  Interpretation& interpretation_ = World::Get<Interpretation>();
};

// The host's list of interpreters, checked as the service would check them.
class SetupModel : public ModelOf<SetupContract> {
 public:
  SetupModel() {
    On(Action::kStart, [this](const Variant& entries) { Apply(entries, "IDS_DEMO_SIM_STARTED"); });
    On(Action::kUpdate, [this](const Variant& entries) { Apply(entries, "IDS_DEMO_SIM_UPDATED"); });
    On(Action::kStop, [this] {
      // Resets the channel and the interpreting flag along with running, but leaves the
      // interpreter list alone, so the setup still shows it. The flag below has to be set before
      // PublishSetup, or the status would come out as not started.
      interpretation_.state.Set({});
      stopped_ = true;
      PublishSetup();
      Toast(Text("IDS_DEMO_SIM_STOPPED"));
    });
    Watch(interpretation_.member_checked,
          [this](const Variant& answer) { SendCommand(Property::kMemberCheckError, answer); });
  }

 private:
  void OnAttach() override { PublishSetup(); }

  void PublishSetup() {
    // Running is tested first, so a later start needs no reset of stopped_. The flag belongs to
    // this model, and a newly made one reports not started.
    const Status status = interpretation_.state->running ? Status::kStarted
                          : stopped_                     ? Status::kStopped
                                                         : Status::kNotStarted;
    Publish(Property::kManageData,
            Variant::Object({{kStatus, status}, {kMemberList, interpretation_.interpreters}}));
  }

  // All or nothing: the first pass marks every faulty row on a copy, and a single refusal leaves
  // the shared list and state untouched. An empty list is refused as well, although it has no row
  // to carry an error.
  void Apply(const Variant& entries, const char* done_text) {
    Variant checked = entries;
    bool refused = false;
    std::set<std::string> interpreters;
    for (Variant& entry : checked.MutableArray()) {
      const auto [code, text] = Check(entry, interpreters);
      if (code == 0) continue;
      refused = true;
      entry.Set(kError, Variant::Object({{kErrorCode, code}, {kErrorMessage, text}}));
    }
    if (refused || checked.AsArray().empty()) {
      SendCommand(Property::kManageError, Variant::Object({{kMemberList, checked}}));
      return Toast(Text("IDS_DEMO_SIM_CHECK_ROWS"));
    }
    // Done once all rows have passed, so a refused list goes back as entered apart from its
    // errors. PublishSetup comes after both the state and the list are stored, since it reads the
    // two of them.
    for (Variant& entry : checked.MutableArray()) Describe(entry);
    interpretation_.state.Set(&Interpretation::State::running, true);
    interpretation_.SetInterpreters(std::move(checked));
    PublishSetup();
    Toast(Text(done_text));
  }

  // Gathers all errors of a row in one code with bitwise or. With a valid member and languages 1
  // and 1, both lookups succeed and the equality test then marks both sides; with 1 and 0, just
  // the second is marked. Language errors add no text.
  std::pair<int64_t, std::string> Check(const Variant& entry, std::set<std::string>& seen) {
    int64_t code = 0;
    std::string text;
    if (entry.GetStr(kType) != kTypePhone) {
      text = RefusalOf(entry[kUserInfo], meeting_.roster);
      const std::string id = entry[kUserInfo].GetStr(kAppUid);
      // The id enters the set only after it has proved to be a member, so the second row with the
      // same member gets the error and the first stays clean. Phone entries skip this.
      if (text.empty() && !seen.insert(id).second) text = Text("IDS_DEMO_SIM_TWICE");
      if (!text.empty()) code |= kMemberError;
    }
    const Variant& languages = entry[kLanguageList];
    const int64_t from = languages[0].GetInt64(kIdentifier);
    const int64_t to = languages[1].GetInt64(kIdentifier);
    if (!FindLanguage(from)) code |= kFromLanguageError;
    if (!FindLanguage(to)) code |= kToLanguageError;
    if (from != 0 && from == to) code |= kFromLanguageError | kToLanguageError;
    return {code, text};
  }

  // As the service keeps it: the member as the roster has them, and the languages' names.
  void Describe(Variant& entry) {
    entry.Set(kEnable, true);
    // A row that was corrected after a refusal may still carry the error it was sent back with.
    entry.Remove(kError);
    if (const Member* member = meeting_.roster.Find(entry[kUserInfo].GetStr(kAppUid)))
      entry.Set(kUserInfo, DescribeMember(*member));
    // Replaces whatever the client sent by the table's own entry, because the speak switch later
    // reads the names from this stored list.
    for (Variant& language : entry.Mutable(kLanguageList).MutableArray()) {
      if (const Language* known = FindLanguage(language.GetInt64(kIdentifier)))
        language = DescribeLanguage(*known);
    }
  }

  Meeting& meeting_ = World::Get<Meeting>();
  Interpretation& interpretation_ = World::Get<Interpretation>();
  bool stopped_ = false;
};

const ModelRegistration<MemberQueryModel> kMemberQueryRegistration(kMemberQueryModelId);
const ModelRegistration<SetupModel> kSetupRegistration(kSetupModelId);

}  // namespace
}  // namespace demo
