#include "demo/schedule/lattix_invitees.h"

#include <algorithm>

#include "contract/schedule_invite_lattix.h"
#include "demo/core/text.h"

namespace demo {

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

void LattixInvitees::Add(Kind kind, const std::vector<LattixPerson>& people) {
  AddPeople(list(kind), people);
  changed.Emit();
}

void LattixInvitees::Replace(Kind kind, std::vector<LattixPerson> people) {
  list(kind) = std::move(people);
  changed.Emit();
}

void LattixInvitees::Clear() {
  invitees_.clear();
  hosts_.clear();
  changed.Emit();
}

}  // namespace demo
