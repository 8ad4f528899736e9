/*
 * Loads the personal room's settings from the saved state, checks new ones and writes them back.
 * The constructor reads the record that Save writes, under the same keys, so the two must change
 * together. After construction the settings change only through Apply, which checks, stores, saves
 * and then signals.
 */
#include "demo/personal_room/personal_room.h"

#include <algorithm>
#include <utility>

#include "demo/core/protected_text.h"
#include "framework/variant.h"

namespace demo {
namespace {

using framework::Variant;

// These keys name the fields of the saved record. After a renaming, the value in an existing
// record is no longer found.
constexpr char kSection[] = "personal_room";
constexpr char kPasswordOn[] = "password_on";
constexpr char kProtectedPassword[] = "protected_password";
constexpr char kMembership[] = "membership";
constexpr char kWatermarkOn[] = "watermark_on";
constexpr char kMuteOnEntry[] = "mute_on_entry";
constexpr char kWaitingRoom[] = "waiting_room";
constexpr char kEnterBeforeHost[] = "enter_before_host";
constexpr char kHostIds[] = "host_ids";
constexpr char kWorkplaceHosts[] = "workplace_hosts";
constexpr char kOpenUserId[] = "open_userid";
constexpr char kName[] = "name";
// Limits a saved membership to 0, 1 or 2; a 3 or a -1 in the record is read as 0.
constexpr int kMembershipCount = 3;

}  // namespace

PersonalRoom::PersonalRoom() {
  const Variant& saved = saved_state_.Load(kSection);
  // Without a saved record, the defaults of Settings stay in force.
  if (saved.IsNull()) return;
  settings_.password = Unprotect(saved.GetStr(kProtectedPassword));
  // A password that can no longer be read leaves the room open rather than locked for good.
  settings_.password_on = saved.GetBool(kPasswordOn) && IsValidPassword(settings_.password);
  const int membership = saved.GetInt32(kMembership);
  settings_.membership = membership >= 0 && membership < kMembershipCount ? membership : 0;
  settings_.watermark_on = saved.GetBool(kWatermarkOn);
  settings_.mute_on_entry = saved.GetBool(kMuteOnEntry);
  settings_.waiting_room = saved.GetBool(kWaitingRoom);
  // The fallback matches the default in Settings, so a record without this key still lets people
  // in before the host.
  settings_.enter_before_host = saved.GetBool(kEnterBeforeHost, true);
  for (const Variant& id : saved[kHostIds].AsArray()) settings_.host_ids.push_back(id.AsStr());
  for (const Variant& person : saved[kWorkplaceHosts].AsArray()) {
    settings_.workplace_hosts.push_back({person.GetStr(kOpenUserId), person.GetStr(kName)});
  }
}

// Takes four to six ASCII digits: "1234" passes, while "123" and "12a4" do not. An empty password
// fails on its length.
bool PersonalRoom::IsValidPassword(std::string_view password) {
  return password.size() >= kShortestPassword && password.size() <= kLongestPassword &&
         std::ranges::all_of(password, [](char c) { return c >= '0' && c <= '9'; });
}

bool PersonalRoom::Apply(Settings settings) {
  if (settings.password_on && !IsValidPassword(settings.password)) return false;
  // Switching the password off also forgets it, so it is neither compared nor saved below.
  if (!settings.password_on) settings.password.clear();
  // Unchanged settings count as a success, but are not saved again and wake no listener.
  if (settings == settings_) return true;
  settings_ = std::move(settings);
  Save();
  // Comes last, so that listeners who read settings() find the new values.
  changed.Emit();
  return true;
}

void PersonalRoom::Save() {
  auto host_ids = Variant::Array();
  for (const std::string& id : settings_.host_ids) host_ids.Append(id);
  auto workplace_hosts = Variant::Array();
  for (const LattixPerson& person : settings_.workplace_hosts) {
    workplace_hosts.Append(
        Variant::Object({{kOpenUserId, person.open_userid}, {kName, person.name}}));
  }
  saved_state_.Save(kSection, Variant::Object({{kPasswordOn, settings_.password_on},
                                               {kProtectedPassword, Protect(settings_.password)},
                                               {kMembership, settings_.membership},
                                               {kWatermarkOn, settings_.watermark_on},
                                               {kMuteOnEntry, settings_.mute_on_entry},
                                               {kWaitingRoom, settings_.waiting_room},
                                               {kEnterBeforeHost, settings_.enter_before_host},
                                               {kHostIds, host_ids},
                                               {kWorkplaceHosts, workplace_hosts}}));
}

}  // namespace demo
