#include <array>
#include <string>

#include "basalt/i18n.h"
#include "contract/setting.h"
#include "demo/application/preferences.h"
#include "demo/core/model.h"
#include "demo/core/text.h"
#include "demo/meeting/meeting.h"

namespace demo {
namespace {

using namespace contract::setting_meeting;

struct Switch {
  int id;
  const char* preference;
  bool fallback;
  const char* name;
  const char* desc;
};

// The options that the rest of the demo reads, each with its default.
constexpr std::array<Switch, 3> kSwitches = {{
    {1, Preferences::kJoinWithCamera, false, "IDS_DEMO_SETTING_JOIN_WITH_CAMERA", nullptr},
    {2, Preferences::kJoinAudioMuted, true, "IDS_DEMO_SETTING_JOIN_MUTED",
     "IDS_DEMO_SETTING_JOIN_MUTED_DESC"},
    {3, Preferences::kDesktopTips, true, "IDS_DEMO_SETTING_DESKTOP_TIPS", nullptr},
}};

struct Language {
  const char* code;
  const char* title;  // In the language itself.
};
constexpr std::array<Language, 2> kLanguages = {{{"en-us", "English"}, {"zh-cn", "简体中文"}}};

// The general tab. A switch flips its preference; another language, once the user agrees to the
// restart, is stored for the next start, which follows at once.
class SettingMeetingModel : public ModelOf<Contract> {
 public:
  SettingMeetingModel() {
    On(Action::kChange, &SettingMeetingModel::Change);
    Watch(preferences_.changed, [this] { PublishItems(); });
  }

 private:
  void OnAttach() override { PublishItems(); }

  void Change(const Variant& change) {
    const int id = change.GetInt32(kId, -1);
    if (id == kLanguageRow) return ChangeLanguage(change.GetStr(kType));
    for (const Switch& option : kSwitches) {
      if (option.id != id) continue;
      preferences_.Set(option.preference, !IsOn(option));
      return;
    }
  }

  void ChangeLanguage(const std::string& code) {
    const bool known = std::ranges::any_of(
        kLanguages, [&](const Language& language) { return language.code == code; });
    if (!known || code == ZRI18N::GetLanguage()) return;
    // The restart ends the meeting with the client, so the user decides; a refusal puts the
    // language in force back into the box that the user changed.
    const bool in_meeting = meeting_.in_meeting();
    Confirm(
        Text("IDS_DEMO_SETTING_LANGUAGE_RESTART_QUESTION"),
        Text(in_meeting ? "IDS_DEMO_SETTING_LANGUAGE_RESTART_LEAVES"
                        : "IDS_DEMO_SETTING_LANGUAGE_RESTART_HINT"),
        Text("IDS_DEMO_SETTING_LANGUAGE_RESTART"),
        [this, code] {
          Publish(Property::kLanguage, code);
          Publish(Property::kRestartRequired, true);
        },
        in_meeting ? Ending::kYes : Ending::kNo, [this] { PublishItems(); });
  }

  bool IsOn(const Switch& option) const {
    return preferences_.Get(option.preference).AsBool(option.fallback);
  }

  void PublishItems() {
    auto items = Variant::Array();
    for (const Switch& option : kSwitches) {
      items.Append(Variant::Object({{kId, option.id},
                                    {kName, Text(option.name)},
                                    {kDesc, option.desc ? Text(option.desc) : std::string()},
                                    {kChecked, IsOn(option)}}));
    }
    auto languages = Variant::Array();
    const std::string current = ZRI18N::GetLanguage();
    for (const Language& language : kLanguages) {
      languages.Append(Variant::Object({{kTitle, language.title},
                                        {kType, language.code},
                                        {kChecked, current == language.code}}));
    }
    items.Append(Variant::Object(
        {{kId, kLanguageRow}, {kName, Text("IDS_DEMO_SETTING_LANGUAGE")}, {kList, languages}}));
    Publish(Property::kItems, items);
  }

  Preferences& preferences_ = World::Get<Preferences>();
  const Meeting& meeting_ = World::Get<Meeting>();
};

const ModelRegistration<SettingMeetingModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
