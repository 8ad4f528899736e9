#include "demo/application/preferences.h"

#include <utility>

#include "demo/core/runtimes.h"

namespace demo {
namespace {

using contract::settings_channel::Code;
using framework::Variant;

constexpr char kSection[] = "preferences";

const ServiceRegistration<Preferences> kRegistration;

}  // namespace

Preferences::Preferences() {
  framework::EventChannel& channel = AppChannel(contract::Channel::kSettings);
  channel.Serve(Code::kQueryNickname, [this](const Variant&) {
    return Variant::Object(
        {{contract::settings_channel::kCustomNickname, Get(kCustomNickname).AsStr()}});
  });
  channel.Serve(Code::kQueryHardwareAcceleration,
                [this](const Variant&) { return Get(kHardwareAcceleration).AsBool(); });
}

Variant Preferences::Get(std::string_view name) const { return saved_state_.Load(kSection)[name]; }

void Preferences::Set(std::string_view name, Variant value) {
  Variant choices = saved_state_.Load(kSection);
  if (choices[name] == value) return;
  saved_state_.Save(kSection, choices.Set(name, std::move(value)));
  changed.Emit();
}

}  // namespace demo
