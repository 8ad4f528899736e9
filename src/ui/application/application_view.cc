#include "ui/application/application_view.h"

#include "contract/application.h"
#include "contract/scheme_launch.h"
#include "pages/controller_manager.h"
#include "ui/application/installation.h"
#include "uikit/system/system_message_window.h"
#include "util/app_settings.h"
#include "util/app_system.h"
#include "util/log.h"
#include "util/text.h"

namespace {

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
constexpr char kSettingsSection[] = "application";

std::string Setting(std::string_view key, std::string_view fallback) {
  return util::app::GetConfigInfoValue(kSettingsSection, key, fallback);
}

Variant MakeConfiguration(const Variant& launch) {
  const std::string data = util::Utf16ToUtf8(installation::UserDataDirectory());
  const std::string program = util::Utf16ToUtf8(installation::ModuleDirectory());
  return Variant::Object({
      {"app_id", kAppId},
      {"instance_id", kInstanceId},
      {"debug_mode", false},
      {"data_directory", data},
      {"storage_directory", data},
      {"temp_directory", util::Utf16ToUtf8(installation::UserTempDirectory())},
      {"log_level", kLogEverything},
      {"debug_server", Setting("debug_server", "localhost")},
      {"debug_port", kDebugPort},
      {"app_secret", Setting("app_secret", "00000")},
      {"string_res_path", program + "resources\\strings\\"},
      {"resource_directory", program + "resources\\"},
      {"install_directory", program},
      {"color_res_path", program + "resources\\colors\\"},
      {"launcher_params", launch["launcher_params"]},
      {"language", launch.GetStr("language", util::app::kSimplifiedChinese)},
  });
}

}  // namespace

ApplicationView::ApplicationView() { SystemMessageWindow::GetInstance(); }

ApplicationView::~ApplicationView() { SystemMessageWindow::ReleaseInstance(); }

void ApplicationView::Init(const Variant& launch) {
  SendAction(Action::kConfigure, MakeConfiguration(launch));
  SendAction(Action::kConfigured);
  crash_reporter_.Start(LoadCrashAgent(), installation::UserDataDirectory() + L"Logs\\");
  ReportOwnModules();
}

void ApplicationView::Uninit() {
  SendAction(Action::kShutDown);
  util::app::InstallDebugHook();
}

void ApplicationView::BringToTop() {
  const void* meeting_window = QueryPage(page::kInMeeting, contract::query::kWindow).AsPtr();
  ORVANE_LOG(Trace) << "in_meeting_frame:" << meeting_window;
  if (meeting_window) return CallPage(page::kInMeeting, command::kBringToTop);
  CallPage(page::kLoading, command::kShow);
  CallPage(page::kMain, command::kBringToTop);
}

void ApplicationView::SubscribeProperties(framework::StatefulViewModel* model) {
  Subscribe(model, Property::kBuildKind, &ApplicationView::OnBuildKind);
  Subscribe(model, Property::kSchemeRequest, [](const Variant& request) {
    CallPage(page::kScheme, contract::scheme_launch::kHandle, request);
  });
  Subscribe(model, Property::kUserIdentity, &ApplicationView::OnUserIdentityChanged);
  Subscribe(model, Property::kResourceFailure, [](const Variant& failed) {
    if (failed.AsBool()) installation::ReportDamageAndExit();
  });
  Subscribe(model, Property::kRaise, &ApplicationView::BringToTop);
  Subscribe(model, Property::kToast, &ApplicationView::OnToastRequested);
}

void ApplicationView::OnViewStatefulChanged(int state, const Variant& data) {
  if (static_cast<State>(state) != State::kInstallerReady) return;
  if (!installation::RunInstallerAndExit(data.GetWStr("path"))) {
    ORVANE_LOG(Error) << "an error occurred.";
  }
}

void ApplicationView::ReportOwnModules() {
  const std::vector<std::wstring> loaded = installation::LoadedModulePaths();
  if (loaded.empty()) return;
  auto own = Variant::Array();
  for (const std::wstring& path : loaded) {
    if (installation::IsOwnModule(path)) own.Append(util::Utf16ToUtf8(path));
  }
  SendAction(Action::kReportModules, own);
}

void ApplicationView::OnBuildKind(const Variant& kind) {
  const bool is_release = kind.GetBool("is_release_version", /*fallback=*/true);
  if (is_release && !kind.GetBool("is_pre_release_version")) return;

  SystemMessageWindow* const system = SystemMessageWindow::GetInstance();
  system->RegisterMessageHandler(kSystemEventHotKeyCtrlAltF1, view_context(),
                                 [](int, int) { CallPage(page::kDebug, command::kShow); });
  system->RegisterMessageHandler(kSystemEventHotKeyCtrlAltF2, view_context(), [](int, int) {
    CallPage(page::kDebug, command::kShow, Variant::Object({{"newdebug", true}}));
  });
}

void ApplicationView::OnUserIdentityChanged(const Variant& identity) {
  if (identity.Has("app_id")) crash_reporter_.SetUser(ParseCrashUser(identity.GetStr("unique_id")));
}

void ApplicationView::OnToastRequested(const Variant& toast) {
  const std::wstring text = toast.GetWStr("toast_content");
  const int duration_ms = toast.GetInt32("toast_duration");
  if (!text.empty() && duration_ms != 0) ShowToastText(text, duration_ms, /*flags=*/0);
}
