/*
 * Links the process to the back end: it sends the configuration, the loaded modules and the
 * shutdown as actions, and carries out what the model asks for through properties and states.
 * Start runs first and sets the order of configuration, crash reporting and module report. Later
 * requests lead to other pages, to the installation helpers, to the crash reporter or to a toast.
 * The message window is shared with OnBuildKind, which hangs the debug hotkeys on it.
 */
#include "ui/application/application_view.h"

#include "contract/application.h"
#include "contract/browser.h"
#include "contract/scheme_launch.h"
#include "pages/controller_manager.h"
#include "ui/application/installation.h"
#include "uikit/system/system_message_window.h"
#include "util/app_settings.h"
#include "util/app_system.h"
#include "util/log.h"
#include "util/text.h"

namespace {

namespace app = contract::application;
namespace command = contract::command;
namespace page = contract::page;
using contract::application::Action;
using contract::application::Property;
using contract::application::State;
using framework::Variant;

constexpr char kAppId[] = "9841534609";
constexpr int kInstanceId = 1;
constexpr int kLogEverything = 7;
constexpr int kDebugPort = 443;
// In config_info.ini.
constexpr char kSettingsSection[] = "application";
constexpr char kDebugServerSetting[] = "debug_server";
constexpr char kAppSecretSetting[] = "app_secret";

// The fallback is used as the value when the configuration file has none for the key.
std::string Setting(std::string_view key, std::string_view fallback) {
  return util::app::GetConfigInfoValue(kSettingsSection, key, fallback);
}

Variant MakeConfiguration(const Variant& launch) {
  const std::string data = util::Utf16ToUtf8(installation::UserDataDirectory());
  const std::string program = util::Utf16ToUtf8(installation::ModuleDirectory());
  // The launcher's parameters pass through as they came. The language is the one launch value that
  // has a default here.
  return Variant::Object({
      {app::kAppId, kAppId},
      {app::kInstanceId, kInstanceId},
      {app::kDebugMode, false},
      {app::kDataDirectory, data},
      {app::kStorageDirectory, data},
      {app::kTempDirectory, util::Utf16ToUtf8(installation::UserTempDirectory())},
      {app::kLogLevel, kLogEverything},
      {app::kDebugServer, Setting(kDebugServerSetting, "localhost")},
      {app::kDebugPort, kDebugPort},
      {app::kAppSecret, Setting(kAppSecretSetting, "00000")},
      {app::kStringsDirectory, program + "resources\\strings\\"},
      {app::kResourceDirectory, program + "resources\\"},
      {app::kInstallDirectory, program},
      {app::kColorsDirectory, program + "resources\\colors\\"},
      {app::kLauncherParams, launch[app::kLauncherParams]},
      {app::kLanguage, launch.GetStr(app::kLanguage, util::app::kSimplifiedChinese)},
  });
}

}  // namespace

// Creating the instance here pairs with the release in the destructor, so code that runs while
// this view lives can rely on the window.
ApplicationView::ApplicationView() { SystemMessageWindow::GetInstance(); }

ApplicationView::~ApplicationView() { SystemMessageWindow::ReleaseInstance(); }

void ApplicationView::Start(const Variant& launch) {
  // The values go first and kConfigured follows as a separate action, so the model has them all
  // when it hears that configuration is over.
  SendAction(Action::kConfigure, MakeConfiguration(launch));
  SendAction(Action::kConfigured);
  // LoadCrashAgent may return null, which the reporter accepts. The log folder ends in a backslash
  // because the reporter appends the file name to it directly.
  crash_reporter_.Start(LoadCrashAgent(), installation::UserDataDirectory() + L"Logs\\");
  ReportOwnModules();
}

void ApplicationView::ShutDown() {
  SendAction(Action::kShutDown);
  util::app::InstallDebugHook();
}

void ApplicationView::BringToTop() {
  // The meeting page's window doubles as the test for a meeting: a null pointer means that there
  // is none to raise, and the main window is used.
  const void* meeting_window = QueryPage(page::kInMeeting, contract::query::kWindow).AsPtr();
  ORVANE_LOG(Trace) << "in_meeting_frame:" << meeting_window;
  if (meeting_window) return CallPage(page::kInMeeting, command::kBringToTop);
  // The loading page is shown before the main page is raised, and both calls are made whatever
  // state those pages are in.
  CallPage(page::kLoading, command::kShow);
  CallPage(page::kMain, command::kBringToTop);
}

void ApplicationView::SubscribeProperties(framework::StatefulViewModel* model) {
  Subscribe(model, Property::kBuildKind, &ApplicationView::OnBuildKind);
  Subscribe(model, Property::kSchemeRequest, [](const Variant& request) {
    CallPage(page::kScheme, contract::scheme_launch::kHandle, request);
  });
  Subscribe(model, Property::kUserIdentity, &ApplicationView::OnUserIdentityChanged);
  // Only true ends the process; false, as an initial value might be, does nothing.
  Subscribe(model, Property::kResourceFailure, [](const Variant& failed) {
    if (failed.AsBool()) installation::ReportDamageAndExit();
  });
  Subscribe(model, Property::kRaise, &ApplicationView::BringToTop);
  Subscribe(model, Property::kToast, &ApplicationView::OnToastRequested);
}

void ApplicationView::OnStateEntered(State state, const Variant& data) {
  if (state != State::kInstallerReady) return;
  // A successful start ends the process inside the call, so what follows handles failure only: the
  // client logs it and goes on running.
  if (!installation::RunInstallerAndExit(data.GetWStr(app::kPath))) {
    ORVANE_LOG(Error) << "an error occurred.";
  }
}

void ApplicationView::ReportOwnModules() {
  const std::vector<std::wstring> loaded = installation::LoadedModulePaths();
  // If the modules cannot be listed, nothing is sent. If they can but none is the client's own, an
  // empty array is sent, so the model can tell the two cases apart.
  if (loaded.empty()) return;
  auto own = Variant::Array();
  for (const std::wstring& path : loaded) {
    if (installation::IsOwnModule(path)) own.Append(util::Utf16ToUtf8(path));
  }
  SendAction(Action::kReportModules, own);
}

void ApplicationView::OnBuildKind(const Variant& kind) {
  // A missing flag counts as a release, so the debug hotkeys stay off in doubt. They are
  // registered for a build that is not a release, and for a release that is also a pre-release.
  const bool is_release = kind.GetBool(app::kIsRelease, /*fallback=*/true);
  if (is_release && !kind.GetBool(app::kIsPreRelease)) return;

  SystemMessageWindow* const system = SystemMessageWindow::GetInstance();
  system->RegisterMessageHandler(kSystemEventHotKeyCtrlAltF1, view_context(),
                                 [](int, int) { CallPage(page::kDebug, command::kShow); });
  // F2 differs from F1 only in asking the debug page for a new window.
  system->RegisterMessageHandler(kSystemEventHotKeyCtrlAltF2, view_context(), [](int, int) {
    CallPage(page::kDebug, command::kShow,
             Variant::Object({{contract::debug_window::kNewWindow, true}}));
  });
}

void ApplicationView::OnUserIdentityChanged(const Variant& identity) {
  // An identity without kAppId leaves the crash reporter with the user it already had.
  if (identity.Has(app::kAppId)) {
    crash_reporter_.SetUser(identity.GetStr(app::kUniqueId));
  }
}

void ApplicationView::OnToastRequested(const Variant& toast) {
  const std::wstring text = toast.GetWStr(app::kToastContent);
  const int duration_ms = toast.GetInt32(app::kToastDuration);
  // An empty text or a duration of zero shows no toast.
  if (!text.empty() && duration_ms != 0) ShowToastText(text, duration_ms, /*flags=*/0);
}
