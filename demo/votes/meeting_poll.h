#pragma once

#include <array>
#include <optional>

#include "demo/core/signals.h"

namespace demo {

// The vote that the host has started in the meeting; the others have voted already. An object of
// the world.
class MeetingPoll {
 public:
  static constexpr int kChoices = 3;

  const std::array<int, kChoices>& counts() const { return counts_; }
  std::optional<int> my_choice() const { return my_choice_; }

  // Once; a second vote and an unknown choice change nothing.
  void Vote(int choice);

  Signal<> changed;

 private:
  std::array<int, kChoices> counts_ = {2, 1, 0};
  std::optional<int> my_choice_;
};

}  // namespace demo
