#pragma once

#include "contract/model_id.h"

// The client as a whole. Its view has no window and lives from start-up to teardown.
namespace contract::application {

inline constexpr ModelId kModelId{1};

enum class Action {
  // The keys under "Configuration" below.
  kConfigure = 1,
  kShutDown = 2,
  kParseSchemeUrl = 6,  // kSchemeUrl: a launch URL. Answered by Property::kSchemeRequest.
  kReportModules = 12,  // Array of the full paths of the client's own loaded modules.
  kConfigured = 31,     // Follows kConfigure.
};

enum class Property {
  kBuildKind = 10,        // kIsRelease (default true), kIsPreRelease.
  kSchemeRequest = 12,    // Command: the request of scheme_launch.h.
  kUserIdentity = 13,     // kAppId, kUniqueId (number, "_", name): for crash reports.
  kToast = 17,            // Command: kToastContent, kToastDuration in milliseconds.
  kResourceFailure = 27,  // Command. True shows a message box and ends the process.
  kRaise = 29,            // Command: raises the meeting window, or else the main window.
};

enum class State {
  kInstallerReady = 6,  // kPath. If it is ours by its signature, it runs and the client ends.
};

struct Contract {
  using Action = application::Action;
  using Property = application::Property;
  using State = application::State;
};

// Commands of ApplicationController, which stands in no route table.
inline constexpr char kInit[] = "init";  // kLauncherParams, kLanguage.
inline constexpr char kUninit[] = "uninit";
inline constexpr char kParseSchemeUrl[] = "parse_scheme_url";  // kSchemeUrl.
inline constexpr char kReleaseView[] = "release_view";

inline constexpr char kSchemeUrl[] = "scheme_url";
inline constexpr char kIsRelease[] = "is_release_version";
inline constexpr char kIsPreRelease[] = "is_pre_release_version";
inline constexpr char kUniqueId[] = "unique_id";
inline constexpr char kToastContent[] = "toast_content";
inline constexpr char kToastDuration[] = "toast_duration";
inline constexpr char kPath[] = "path";

// Configuration.
inline constexpr char kAppId[] = "app_id";
inline constexpr char kInstanceId[] = "instance_id";
inline constexpr char kDebugMode[] = "debug_mode";  // Bool.
inline constexpr char kLogLevel[] = "log_level";
inline constexpr char kDebugServer[] = "debug_server";
inline constexpr char kDebugPort[] = "debug_port";
inline constexpr char kAppSecret[] = "app_secret";
inline constexpr char kLanguage[] = "language";
inline constexpr char kLauncherParams[] =
    "launcher_params";  // The command line's name=value pairs.
// The folders, each with a final backslash.
inline constexpr char kDataDirectory[] = "data_directory";
inline constexpr char kStorageDirectory[] = "storage_directory";
inline constexpr char kTempDirectory[] = "temp_directory";
inline constexpr char kInstallDirectory[] = "install_directory";
inline constexpr char kResourceDirectory[] = "resource_directory";
inline constexpr char kStringsDirectory[] = "string_res_path";
inline constexpr char kColorsDirectory[] = "color_res_path";

}  // namespace contract::application
