#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "demo/core/signals.h"

namespace demo {

// Somebody picked in Lattix, by the id that Lattix gives the organisation's people.
struct LattixPerson {
  bool operator==(const LattixPerson&) const = default;

  std::string open_userid;
  std::string name;  // As Lattix gave it; may be empty.
};

// The invitees and the hosts of the meeting being scheduled, as picked in Lattix. The schedule
// form shows them, and the window that edits them writes them back.
class LattixInvitees {
 public:
  enum class Kind { kHosts, kInvitees };

  // As many as a scheduled meeting takes.
  static constexpr size_t kMostInvitees = 300;
  static constexpr size_t kMostHosts = 10;

  const std::vector<LattixPerson>& people(Kind kind) const {
    return kind == Kind::kHosts ? hosts_ : invitees_;
  }
  static size_t Most(Kind kind) { return kind == Kind::kHosts ? kMostHosts : kMostInvitees; }

  // Adds those who are not there yet, in their order. Nobody is refused here: a list over its
  // limit is shown as such, and the server refuses it.
  void Add(Kind kind, const std::vector<LattixPerson>& people);
  void Replace(Kind kind, std::vector<LattixPerson> people);
  void Clear();

  Signal<> changed;

 private:
  std::vector<LattixPerson>& list(Kind kind) { return kind == Kind::kHosts ? hosts_ : invitees_; }

  std::vector<LattixPerson> invitees_;
  std::vector<LattixPerson> hosts_;
};

// Merges `people` into `list` without doubles, in their order.
void AddPeople(std::vector<LattixPerson>& list, const std::vector<LattixPerson>& people);

// What an avatar and a row show of somebody: the name, or else the id.
std::string DisplayName(const LattixPerson& person);

// What the user is told when Lattix gave no session, or its picker failed, with the code.
std::string DescribeSessionFailure(int64_t code);
std::string DescribePickFailure(int64_t code);

// Whether the signed-in account picks its organisation's people in Lattix: the company's identity
// does, unless Lattix could not answer that sign-in. Its forms then search the organisation's
// directory instead, until another account or identity signs in.
bool PicksInLattix();

// Lattix gave a form no session. Where it cannot answer this sign-in at all, as when it does not
// run or does not know the account, the forms search the directory from then on, and the text
// that the user is told says so.
struct SessionFailure {
  std::string text;
  bool uses_directory = false;
};
SessionFailure TakeSessionFailure(int64_t code);

}  // namespace demo
