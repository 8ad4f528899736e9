/*
 * Keeps named choices in two sections of the saved state: a flat one for the client and one with
 * an object for each owner. Reads load from the saved state, while writes load a section, change
 * one name and save the whole, so the other names survive. The constructor also answers the
 * settings channel and puts off watching the account until the configuration is there.
 */
#include "demo/application/preferences.h"

#include <utility>

#include "demo/core/configuration.h"
#include "demo/core/runtimes.h"

namespace demo {
namespace {

using contract::settings_channel::Code;
using framework::Variant;

constexpr char kSection[] = "preferences";
constexpr char kPersonalSection[] = "personal";  // An object for each owner.
constexpr char kGuest[] = "guest";

const ServiceRegistration<Preferences> kRegistration;

}  // namespace

Preferences::Preferences() {
  framework::EventChannel& channel = AppChannel(contract::Channel::kSettings);
  channel.Serve(Code::kQueryNickname, [this](const Variant&) {
    return Variant::Object(
        {{contract::settings_channel::kCustomNickname, GetPersonal(kCustomNickname).AsStr()}});
  });
  channel.Serve(Code::kQueryHardwareAcceleration,
                [this](const Variant&) { return Get(kHardwareAcceleration).AsBool(); });
  // The account reads its saved session when it is made, so it is asked for only once the UI has
  // named the data folder; made before, it would restore none.
  Configuration& configuration = World::Get<Configuration>();
  if (!configuration.data_directory().empty()) {
    FollowAccount();
    return;
  }
  configured_ = configuration.changed.Connect([this] {
    // The configuration may change again; the test keeps the first connection to the account.
    if (!account_changed_) FollowAccount();
  });
}

void Preferences::FollowAccount() {
  owner_ = Owner();
  account_changed_ = World::Get<Account>().changed.Connect([this] {
    // exchange returns the old owner, and the comparison then reads the new one from owner_. Going
    // from "guest" to a user's id emits; an account change that leaves the id alone does not.
    if (std::exchange(owner_, Owner()) != owner_) changed.Emit();
  });
}

Variant Preferences::Get(std::string_view name) const { return saved_state_.Load(kSection)[name]; }

void Preferences::Set(std::string_view name, Variant value) {
  Variant choices = saved_state_.Load(kSection);
  // An equal value is neither saved nor announced.
  if (choices[name] == value) return;
  saved_state_.Save(kSection, choices.Set(name, std::move(value)));
  changed.Emit();
}

Variant Preferences::GetPersonal(std::string_view name) const {
  return saved_state_.Load(kPersonalSection)[Owner()][name];
}

void Preferences::SetPersonal(std::string_view name, Variant value) {
  Variant owners = saved_state_.Load(kPersonalSection);
  // `own` refers into `owners`, so it must be changed before `owners` is moved into Save.
  Variant& own = owners.Mutable(Owner());
  if (own[name] == value) return;
  own.Set(name, std::move(value));
  saved_state_.Save(kPersonalSection, std::move(owners));
  changed.Emit();
}

std::string Preferences::Owner() const {
  const Account& account = World::Get<Account>();
  return account.signed_in() ? account.user_id() : kGuest;
}

}  // namespace demo
