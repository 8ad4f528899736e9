/*
 * Keeps the meeting's two lists of people, and remembers the one sign-in that Lattix could not
 * answer. TakeSessionFailure records that sign-in and PicksInLattix compares it with the current
 * one, so both must build the key the same way.
 */
#include "demo/schedule/lattix_invitees.h"

#include <algorithm>

#include "contract/schedule_invite_lattix.h"
#include "demo/account/account.h"
#include "demo/core/text.h"
#include "demo/core/world.h"

namespace demo {

// Each person is checked against the list as it grows, so doubles within the added people drop out
// too. The first entry with an id stays, and a later one does not update its name. People without
// an id are skipped.
void AddPeople(std::vector<LattixPerson>& list, const std::vector<LattixPerson>& people) {
  for (const LattixPerson& person : people) {
    if (person.open_userid.empty()) continue;
    const auto same = [&](const LattixPerson& other) {
      return other.open_userid == person.open_userid;
    };
    if (std::ranges::none_of(list, same)) list.push_back(person);
  }
}

std::string DisplayName(const LattixPerson& person) {
  return person.name.empty() ? person.open_userid : person.name;
}

std::string DescribeSessionFailure(int64_t code) {
  using namespace contract::schedule_invite_lattix;
  if (code == kSessionUnknownUser) return Text("IDS_DEMO_LATTIX_NOT_LINKED");
  if (code == kSessionUnreachable) return Text("IDS_DEMO_LATTIX_UNREACHABLE");
  return Text("IDS_DEMO_LATTIX_SESSION_FAILED", {std::to_string(code)});
}

std::string DescribePickFailure(int64_t code) {
  return Text("IDS_DEMO_LATTIX_PICK_FAILED", {std::to_string(code)});
}

namespace {

// The sign-in whose Lattix did not answer, for every form until another signs in.
struct UnansweredLattix {
  // Empty until a failure is recorded, and then it matches no key, since a key contains at least
  // the slash.
  std::string sign_in;
};

// The identity is part of the key, so one user's other identity still gets to try Lattix.
std::string SignInKey() {
  const Account& account = World::Get<Account>();
  return account.user_id() + "/" + std::to_string(static_cast<int>(account.identity()));
}

}  // namespace

bool PicksInLattix() {
  const Account& account = World::Get<Account>();
  return account.signed_in() && account.identity() == Account::Identity::kCompany &&
         World::Get<UnansweredLattix>().sign_in != SignInKey();
}

SessionFailure TakeSessionFailure(int64_t code) {
  using namespace contract::schedule_invite_lattix;
  // Other codes record nothing, so the next form may try Lattix again.
  if (code != kSessionUnreachable && code != kSessionUnknownUser) {
    return {.text = DescribeSessionFailure(code)};
  }
  World::Get<UnansweredLattix>().sign_in = SignInKey();
  return {.text = Text(code == kSessionUnreachable ? "IDS_DEMO_LATTIX_UNREACHABLE_USE_DIRECTORY"
                                                   : "IDS_DEMO_LATTIX_NOT_LINKED_USE_DIRECTORY"),
          .uses_directory = true};
}

void LattixInvitees::Add(Kind kind, const std::vector<LattixPerson>& people) {
  AddPeople(list(kind), people);
  changed.Emit();
}

void LattixInvitees::Replace(Kind kind, std::vector<LattixPerson> people) {
  list(kind) = std::move(people);
  changed.Emit();
}

void LattixInvitees::Clear() {
  // Both lists are emptied before the single signal, so no listener sees only one of them cleared.
  invitees_.clear();
  hosts_.clear();
  changed.Emit();
}

}  // namespace demo
