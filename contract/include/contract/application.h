#pragma once

#include "contract/model_id.h"

// The client as a whole. Its view has no window and lives from start-up to teardown.
namespace contract::application {

inline constexpr ModelId kModelId{1};

enum class Action {
  // "app_id", "instance_id", "debug_mode", "log_level", "debug_server", "debug_port", "app_secret",
  // "language", "launcher_params" (the command line's name=value pairs) and the folders, each with
  // a final backslash: "data_directory", "storage_directory", "temp_directory",
  // "install_directory", "resource_directory", "string_res_path", "color_res_path".
  kConfigure = 1,
  kShutDown = 2,
  kParseSchemeUrl = 6,  // "scheme_url": a launch URL. Answered by Property::kSchemeRequest.
  kReportModules = 12,  // Array of the full paths of the client's own loaded modules.
  kConfigured = 31,     // Follows kConfigure.
};

enum class Property {
  kBuildKind = 10,        // "is_release_version" (default true), "is_pre_release_version".
  kSchemeRequest = 12,    // Command: the request of scheme_launch.h.
  kUserIdentity = 13,     // "app_id", "unique_id" (number, "_", name): for crash reports.
  kToast = 17,            // Command: "toast_content", "toast_duration" in milliseconds.
  kResourceFailure = 27,  // Command. True shows a message box and ends the process.
  kRaise = 29,            // Command: raises the meeting window, or else the main window.
};

enum class State {
  kInstallerReady = 6,  // "path". If it is ours by its signature, it runs and the client ends.
};

// Commands of ApplicationController, which stands in no route table.
inline constexpr char kInit[] = "init";  // "launcher_params", "language".
inline constexpr char kUninit[] = "uninit";
inline constexpr char kParseSchemeUrl[] = "parse_scheme_url";  // "scheme_url".
inline constexpr char kReleaseView[] = "release_view";

}  // namespace contract::application
