#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "demo/core/saved_state.h"
#include "demo/core/signals.h"
#include "demo/core/world.h"
#include "demo/schedule/lattix_invitees.h"

namespace demo {

// The standing options of the account's personal meeting room, remembered over a restart. The
// password is kept as DPAPI protects it for the Windows user. An object of the world.
class PersonalRoom {
 public:
  struct Settings {
    bool password_on = false;
    std::string password;
    int membership = 0;  // contract::personal_meeting_setting::Membership.
    bool watermark_on = false;
    bool mute_on_entry = false;
    bool waiting_room = false;
    bool enter_before_host = true;
    std::vector<std::string> host_ids;          // Of the organisation's directory.
    std::vector<LattixPerson> workplace_hosts;  // Picked in Lattix, for a company's account.

    bool operator==(const Settings&) const = default;
  };

  // What a password may not hold, and how long it must be.
  static constexpr char kForbiddenCharacters[] = "[^0-9]";
  static constexpr size_t kShortestPassword = 4;
  static constexpr size_t kLongestPassword = 6;

  PersonalRoom();

  const Settings& settings() const { return settings_; }
  // False, changing nothing, when the password is on and breaks the rule.
  bool Apply(Settings settings);
  static bool IsValidPassword(std::string_view password);

  Signal<> changed;

 private:
  void Save();

  SavedState& saved_state_ = World::Get<SavedState>();
  Settings settings_;
};

}  // namespace demo
