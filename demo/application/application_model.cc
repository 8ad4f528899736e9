#include "contract/application.h"
#include "contract/scheme_launch.h"
#include "demo/account/account.h"
#include "demo/account/company.h"
#include "demo/application/client.h"
#include "demo/application/launch_url.h"
#include "demo/core/configuration.h"
#include "demo/core/log_file.h"
#include "demo/core/model.h"
#include "demo/core/saved_state.h"
#include "demo/core/text.h"
#include "demo/meeting/virtual_backgrounds.h"

namespace demo {
namespace {

namespace app = contract::application;
using contract::application::Action;
using contract::application::Property;

class ApplicationModel : public ModelOf<contract::application::Contract> {
 public:
  ApplicationModel() {
    On(Action::kConfigure, &ApplicationModel::Configure);
    On(Action::kConfigured, &ApplicationModel::Begin);
    On(Action::kParseSchemeUrl, &ApplicationModel::TakeLaunchUrl);
    On(Action::kShutDown, [this] { client_.shutting_down.Emit(); });
    Watch(client_.did_start, &ApplicationModel::PassOnLaunchUrl);
    Watch(client_.did_start, &ApplicationModel::TellOfDamagedState);
    Watch(client_.raise_requested, [this] { SendCommand(Property::kRaise); });
    Watch(client_.toast_requested, &ApplicationModel::SendToast);
  }

 private:
  void Configure(const Variant& values) {
    app_id_ = values.GetStr(app::kAppId);
    World::Get<Configuration>().Configure(values);
  }

  // The account is asked for only now, when it can find its saved state.
  void Begin() {
    // This gives the demo the hot keys of the debug window.
    Publish(Property::kBuildKind, Variant::Object({{app::kIsPreRelease, true}}));
    Account& account = World::Get<Account>();
    // The camera shows the background that the user applied last time from the first frame on.
    World::Get<VirtualBackgrounds>();
    Follow(account.changed, [this, &account] {
      if (!account.signed_in()) return;
      Publish(
          Property::kUserIdentity,
          Variant::Object({{app::kAppId, app_id_}, {app::kUniqueId, "1_" + account.user_id()}}));
    });
  }

  // A URL that the client was started with arrives before any window, and waits for the first page.
  void TakeLaunchUrl(const Variant& argument) {
    const std::string url = argument.GetStr(app::kSchemeUrl);
    if (url.starts_with(kPrivateDeploymentUrl))
      return World::Get<Deployment>().is_private.Set(true);
    launch_request_ = ParseLaunchUrl(url);
    WriteLog(basalt::LogLevel::kTrace,
             HasLaunchCode(launch_request_) ? "launch URL accepted" : "launch URL not understood");
    if (client_.started()) After(0, &ApplicationModel::PassOnLaunchUrl);
  }

  void PassOnLaunchUrl() {
    if (launch_request_.IsNull()) return;
    SendCommand(Property::kSchemeRequest, std::exchange(launch_request_, {}));
  }

  // The client starts signed out with its defaults, which the user would otherwise take for a
  // fault of their own.
  void TellOfDamagedState() {
    if (World::Get<SavedState>().TakeDamageNotice())
      SendToast(Text("IDS_DEMO_SAVED_STATE_DAMAGED"));
  }

  void SendToast(std::string_view text) {
    SendCommand(Property::kToast, Variant::Object({{app::kToastContent, text},
                                                   {app::kToastDuration, kToastDurationMs}}));
  }

  Client& client_ = World::Get<Client>();
  std::string app_id_;
  Variant launch_request_;
};

const ModelRegistration<ApplicationModel> kRegistration(contract::application::kModelId);
const ModelRegistration<Model> kSchemePageRegistration(contract::scheme_launch::kModelId);

}  // namespace
}  // namespace demo
