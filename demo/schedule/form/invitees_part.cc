#include <string>
#include <vector>

#include "contract/pages.h"
#include "contract/router.h"
#include "contract/schedule_invite_lattix.h"
#include "contract/schedule_search.h"
#include "demo/core/text.h"
#include "demo/schedule/form/schedule_form_model.h"
#include "demo/schedule/lattix_invitees.h"

namespace demo {
namespace {

using namespace contract::schedule_form;
using contract::schedule_search::UserType;
using Kind = LattixInvitees::Kind;
namespace editor = contract::schedule_invite_lattix;

constexpr uint32_t kLineColor = 0xFFE5E6EB;
constexpr uint32_t kOverLimitLineColor = 0xFFE5484D;
constexpr char kOverLimitColor[] = "#E5484D";

Kind KindOf(const Variant& request) {
  return request.GetEnum<UserType>(kUserType) == UserType::kHost ? Kind::kHosts : Kind::kInvitees;
}

// The avatar data of the people picked, which the request sends back as they are.
Variant Entries(const std::vector<LattixPerson>& people) {
  auto entries = Variant::Array();
  for (const LattixPerson& person : people) {
    const std::string name = DisplayName(person);
    entries.Append(Variant::Object({{contract::schedule_search::kNickname, name},
                                    {editor::kAppUid, person.open_userid},
                                    {editor::kLocalName, name}}));
  }
  return entries;
}

// Invitees and hosts as the scheduling server has them: from the member boxes for a personal
// account, and from Lattix for the company's, whose people are picked there, or from the boxes
// when Lattix does not answer. It counts them, refuses nobody, and marks a list that is over its
// limit.
class InviteesPart : public ScheduleFormPart {
 public:
  explicit InviteesPart(ScheduleFormModel& model) : ScheduleFormPart(model) {
    // The form waits for Lattix from the click to its answer, and shows that it waits.
    model.On(Action::kLattixPick, [this] { this->model().SetLoading(true); });
    model.On(Action::kLattixPickDone, [this] { this->model().SetLoading(false); });
    model.On(Action::kLattixPicked, [this](const Variant& picked) {
      this->model().SetLoading(false);
      std::vector<LattixPerson> people;
      for (const Variant& contact : picked[kInviteList].AsArray()) {
        people.push_back({contact.GetStr(kOpenUserId), contact.GetStr(kName)});
      }
      World::Get<LattixInvitees>().Add(KindOf(picked), people);
    });
    model.On(Action::kLattixSessionFailed,
             [this](const Variant& code) { OnSessionFailed(code.AsInt64()); });
    model.On(Action::kLattixPickFailed, [this](const Variant& code) {
      this->model().SetLoading(false);
      this->model().Toast(DescribePickFailure(code.AsInt64()));
    });
    model.On(Action::kEditLattixList, [this](const Variant& request) { OpenEditor(request); });
    model.On(Action::kPickMembers, [this](const Variant& picks) {
      if (KindOf(picks) == Kind::kInvitees) box_invitees_ = picks[kInviteList].size();
      PublishCount();
    });
    model.On(Action::kMemberCountLearnMore,
             [this](const Variant&) { this->model().OpenPage(contract::page::kUpgrade); });
    model.Follow(World::Get<LattixInvitees>().changed, [this] { PublishLists(); });
  }

 private:
  void OnOpened() override {
    LattixInvitees& lattix = World::Get<LattixInvitees>();
    std::vector<LattixPerson> invitees;
    std::vector<LattixPerson> hosts;
    // A meeting being changed keeps whom it had, by name.
    for (const std::string& name : draft().request.invitees) invitees.push_back({name, name});
    for (const std::string& name : draft().request.hosts) hosts.push_back({name, name});
    box_invitees_ = 0;
    PublishSources();
    lattix.Replace(Kind::kHosts, PicksInLattix() ? hosts : std::vector<LattixPerson>{});
    lattix.Replace(Kind::kInvitees, PicksInLattix() ? invitees : std::vector<LattixPerson>{});
  }

  // Which lists the form shows: Lattix's strips, or the boxes that search the directory.
  void PublishSources() {
    model().Publish(Property::kInviteeFrame, !PicksInLattix());
    model().Publish(Property::kHostFrame, !PicksInLattix());
    model().Publish(Property::kExternalInviteeFrame, PicksInLattix());
    model().Publish(Property::kExternalHostFrame, PicksInLattix());
  }

  // Without Lattix, the company's people are still in its directory, which the form then searches
  // until another account or identity signs in.
  void OnSessionFailed(int64_t code) {
    model().SetLoading(false);
    const SessionFailure failure = TakeSessionFailure(code);
    if (failure.uses_directory) {
      PublishSources();
      PublishCount();
    }
    model().Toast(failure.text);
  }

  void OpenEditor(const Variant& request) {
    const Kind kind = KindOf(request);
    const bool hosts = kind == Kind::kHosts;
    // Modal over the form, which hands the page the request's meeting item.
    const Variant editor_params = Variant::Object(
        {{editor::kContactList,
          Variant::Object(
              {{editor::kInviteListArray, Entries(World::Get<LattixInvitees>().people(kind))}})},
         {editor::kCanEdit, true},
         {editor::kUserType, request.GetInt32(kUserType)},
         {editor::kPageType, static_cast<int>(contract::schedule_search::PageType::kScheduleForm)},
         {editor::kTitle,
          Text(hosts ? "IDS_DEMO_LATTIX_EDITOR_HOSTS" : "IDS_DEMO_LATTIX_EDITOR_INVITEES")},
         {editor::kNoMemberText, Text("IDS_DEMO_LATTIX_EDITOR_EMPTY")}});
    model().Route({.scheme = contract::page::kEditLattixInvitees,
                   .params = Variant::Object({{kMeetingItem, editor_params}}),
                   .flags = contract::router::kBringToTop});
  }

  void PublishLists() {
    for (const Kind kind : {Kind::kInvitees, Kind::kHosts}) {
      const auto& people = World::Get<LattixInvitees>().people(kind);
      const size_t most = LattixInvitees::Most(kind);
      const bool hosts = kind == Kind::kHosts;
      const bool over = people.size() > most;
      const std::string count = std::to_string(people.size());
      Variant state = Variant::Object(
          {{kInviteListVisibility, !people.empty()},
           {kInviteCountText,
            Text(hosts ? "IDS_DEMO_LATTIX_STRIP_HOSTS" : "IDS_DEMO_LATTIX_STRIP_INVITEES",
                 {count})},
           {kInviteListCounts, static_cast<int>(people.size())},
           {kInviteCountsOverLimit, over},
           {kInviteLimitCountText,
            Text(hosts ? "IDS_DEMO_SCHEDULE_TOO_MANY_HOSTS" : "IDS_DEMO_SCHEDULE_TOO_MANY_INVITEES",
                 {std::to_string(most)})},
           {kUnderLineColor, over ? kOverLimitLineColor : kLineColor},
           {kInviteCountTextColor, over ? kOverLimitColor : ""},
           {kInviteListArray, Entries(people)}});
      if (!hosts) state.Set(kHostPickText, Text("IDS_DEMO_LATTIX_PICK_HOSTS"));
      model().Publish(hosts ? Property::kHostListState : Property::kInviteListState, state);
    }
    PublishCount();
  }

  // The count of invitees, and the tips once they are more than a meeting takes.
  void PublishCount() {
    const size_t count = PicksInLattix()
                             ? World::Get<LattixInvitees>().people(Kind::kInvitees).size()
                             : box_invitees_;
    const size_t most = LattixInvitees::kMostInvitees;
    model().Publish(
        Property::kMemberCount,
        Variant::Object({{kVisibility, count > 0},
                         {kTextDesc, Text("IDS_DEMO_LATTIX_MEMBER_COUNT",
                                          {std::to_string(count), std::to_string(most)})}}));
    model().Publish(Property::kMemberCountTips, count > most);
    model().Publish(
        Property::kMemberCountLearnMore,
        Variant::Object({{kTipsText, Text("IDS_DEMO_LATTIX_MEMBER_TIPS", {std::to_string(most)})},
                         {kClickSpan, Variant::Object({{kSpan, Text("IDS_DEMO_LATTIX_LEARN_MORE")},
                                                       {kUrl, contract::page::kUpgrade}})}}));
  }

  size_t box_invitees_ = 0;
};

const ScheduleFormPartRegistration<InviteesPart> kPart;

}  // namespace
}  // namespace demo
