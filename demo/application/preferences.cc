#include "demo/application/preferences.h"

#include <utility>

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
  account_changed_ = World::Get<Account>().changed.Connect([this] {
    if (std::exchange(owner_, Owner()) != owner_) changed.Emit();
  });
}

Variant Preferences::Get(std::string_view name) const { return saved_state_.Load(kSection)[name]; }

void Preferences::Set(std::string_view name, Variant value) {
  Variant choices = saved_state_.Load(kSection);
  if (choices[name] == value) return;
  saved_state_.Save(kSection, choices.Set(name, std::move(value)));
  changed.Emit();
}

Variant Preferences::GetPersonal(std::string_view name) const {
  return saved_state_.Load(kPersonalSection)[Owner()][name];
}

void Preferences::SetPersonal(std::string_view name, Variant value) {
  Variant owners = saved_state_.Load(kPersonalSection);
  Variant& own = owners.Mutable(Owner());
  if (own[name] == value) return;
  own.Set(name, std::move(value));
  saved_state_.Save(kPersonalSection, std::move(owners));
  changed.Emit();
}

std::string Preferences::Owner() const {
  return account_.signed_in() ? account_.user_id() : kGuest;
}

}  // namespace demo
