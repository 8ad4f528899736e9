/*
 * Edits a proxy as a draft and hands it to the settings only when the user applies it. Actions
 * change draft_ and port_text_, then PublishFields and PublishState derive the page from them, so
 * state must be changed before publishing. Applying sets applying_, which locks the form and the
 * button for a short delay; then the proxy is stored and the restart command is sent, in that
 * order.
 */
#include <array>
#include <string>

#include "contract/setting_proxy.h"
#include "demo/application/proxy_settings.h"
#include "demo/core/model.h"
#include "demo/core/text.h"

namespace demo {
namespace {

using namespace contract::setting_proxy;
using Type = ProxySettings::Type;

constexpr int kMaxPort = 65535;
// How long applying takes before the client restarts.
constexpr int kApplyDelayMs = 2 * kServerDelayMs;
constexpr char kErrorColor[] = "#E5302F";

// By ProxySettings::Type.
constexpr std::array<const char*, ProxySettings::kTypeCount> kTypeNames = {
    "IDS_DEMO_SETTING_PROXY_NONE", "IDS_DEMO_SETTING_PROXY_HTTP", "IDS_DEMO_SETTING_PROXY_SOCKS5"};

// 0 for a text that is no port.
int ParsePort(std::string_view text) {
  // Text that doesn't parse becomes 0 and so fails the range test like any other bad port: "8080"
  // gives 8080, while "70000" and "0" both give 0.
  const int port = ParseNumber<int>(text).value_or(0);
  return port >= 1 && port <= kMaxPort ? port : 0;
}

// The proxy tab. The form is a draft of the proxy until it is applied; applying keeps it for the
// next start and restarts the client at once. A type of "none" needs no field.
class SettingProxyModel : public ModelOf<Contract> {
 public:
  SettingProxyModel() {
    On(Action::kSelectType, &SettingProxyModel::SelectType);
    On(Action::kChangeField, &SettingProxyModel::ChangeField);
    On(Action::kApply, &SettingProxyModel::Apply);
  }

 private:
  // Starts again from the saved proxy, dropping edits that were not applied. A saved port of 0
  // means none and is shown as an empty field, not as "0".
  void OnAttach() override {
    const ProxySettings::Proxy& saved = settings_.proxy();
    draft_ = saved;
    port_text_ = saved.port ? std::to_string(saved.port) : std::string();
    PublishTexts();
    Publish(Property::kTypeEnabled, true);
    Publish(Property::kButtonStyle, static_cast<int>(ButtonStyle::kMain));
    PublishFields();
    PublishState();
  }

  void SelectType(const Variant& index) {
    const uint32_t type = index.AsUint32(kNoType);
    // The range test must come before the cast, as the index comes from the page and is used as a
    // ProxySettings::Type.
    if (applying_ || type >= ProxySettings::kTypeCount) return;
    draft_.type = static_cast<Type>(type);
    // The type decides whether the other fields are enabled, so they are sent again; ChangeField
    // needs no such step.
    PublishFields();
    PublishState();
  }

  void ChangeField(const Variant& change) {
    if (applying_) return;
    const std::string content = change.GetStr(kContent);
    switch (change.GetEnum(kChangeFrom, Field::kServer)) {
      case Field::kServer:
        draft_.server = content;
        break;
      case Field::kPort:
        // The text is kept beside the number because a bad port is stored as 0, and the field must
        // still show what was typed.
        port_text_ = content;
        draft_.port = ParsePort(content);
        break;
      case Field::kUsername:
        draft_.username = content;
        break;
      case Field::kPassword:
        draft_.password = content;
        break;
    }
    PublishState();
  }

  void Apply() {
    if (applying_ || !CanApply()) return;
    // Set before publishing, since the methods below read it to disable the fields and show the
    // button as loading. It also turns away edits and a second Apply during the delay.
    applying_ = true;
    Publish(Property::kTypeEnabled, false);
    PublishFields();
    PublishState();
    After(kApplyDelayMs, [this] {
      // A copy, so that clearing it for "none" leaves the draft and the form as they are.
      ProxySettings::Proxy proxy = draft_;
      // Without a proxy, nothing of one is kept.
      if (proxy.type == Type::kNone) proxy = {};
      // The proxy has to be stored before the restart command, as the next start is what picks it
      // up.
      settings_.Apply(std::move(proxy));
      SendCommand(Property::kRestart, true);
    });
  }

  bool NeedsServer() const { return draft_.type != Type::kNone; }
  // An empty port is unfinished, not wrong: it disables the button without an error, while "70000"
  // does both.
  bool PortIsWrong() const { return NeedsServer() && !port_text_.empty() && draft_.port == 0; }
  bool IsComplete() const { return !NeedsServer() || (!draft_.server.empty() && draft_.port != 0); }
  bool CanApply() const {
    const ProxySettings::Proxy& saved = settings_.proxy();
    // With "none" chosen, leftover text in the fields is no change; only a saved proxy that would
    // be removed counts. Saved HTTP with draft "none" can be applied, saved "none" with a typed
    // server can't.
    const bool changed = NeedsServer() ? draft_ != saved : saved.type != Type::kNone;
    return changed && IsComplete();
  }

  void PublishTexts() {
    auto types = Variant::Array();
    // The page sends back a position in this list as the type, so kTypeNames must follow the order
    // of ProxySettings::Type.
    for (const char* name : kTypeNames) types.Append(Variant::Object({{kTypeDesc, Text(name)}}));
    Publish(
        Property::kTexts,
        Variant::Object({{kTypeTitle, Text("IDS_DEMO_SETTING_PROXY_TYPE")},
                         {kRestartTips, Text("IDS_DEMO_SETTING_PROXY_RESTART_TIPS")},
                         {kTypeList, types},
                         {kServerTitle, Text("IDS_DEMO_SETTING_PROXY_SERVER")},
                         {kServerPlaceholder, Text("IDS_DEMO_SETTING_PROXY_SERVER_PLACEHOLDER")},
                         {kPortTitle, Text("IDS_DEMO_SETTING_PROXY_PORT")},
                         {kPortPlaceholder, Text("IDS_DEMO_SETTING_PROXY_PORT_PLACEHOLDER")},
                         {kUsernameTitle, Text("IDS_DEMO_SETTING_PROXY_USERNAME")},
                         {kUsernamePlaceholder, Text("IDS_DEMO_SETTING_PROXY_OPTIONAL")},
                         {kPasswordTitle, Text("IDS_DEMO_SETTING_PROXY_PASSWORD")},
                         {kPasswordPlaceholder, Text("IDS_DEMO_SETTING_PROXY_OPTIONAL")}}));
  }

  void PublishFields() {
    const bool enabled = NeedsServer() && !applying_;
    const auto field = [enabled](const std::string& content) {
      return Variant::Object({{kContent, content}, {kEnable, enabled}});
    };
    Publish(Property::kSelectedType, static_cast<uint32_t>(draft_.type));
    Publish(Property::kServer, field(draft_.server));
    Publish(Property::kPort, field(port_text_));
    Publish(Property::kUsername, field(draft_.username));
    Publish(Property::kPassword, field(draft_.password));
  }

  void PublishState() {
    // Sent even when there is no error, as the empty text clears an earlier message.
    Publish(Property::kInformation,
            Variant::Object(
                {{kText, PortIsWrong() ? Text("IDS_DEMO_SETTING_PROXY_WRONG_PORT") : std::string()},
                 {kColor, kErrorColor}}));
    Publish(Property::kButton,
            Variant::Object({{kTitle, Text(applying_ ? "IDS_DEMO_SETTING_PROXY_APPLYING"
                                                     : "IDS_DEMO_SETTING_PROXY_APPLY")},
                             {kEnable, !applying_ && CanApply()},
                             {kLoading, applying_}}));
  }

  ProxySettings& settings_ = World::Get<ProxySettings>();
  ProxySettings::Proxy draft_;
  // The port as typed; draft_.port holds its parsed value, and the two must be updated together.
  std::string port_text_;
  bool applying_ = false;
};

const ModelRegistration<SettingProxyModel> kRegistration(kModelId);

}  // namespace
}  // namespace demo
