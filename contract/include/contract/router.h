#pragma once

#include <cstdint>

// Channel::kRouter and LoginChannel::kRouter: page commands and requests to the shell.
namespace contract::router {

enum class Code {
  kRequest = 4,  // A view's request. The back end hands it back as Event::kPage.
};

enum class Event {
  kPage = 0,          // kContext, kScheme; optional kParam, kMethod, kActionFlag, kNavigationBar.
  kNavigation = 1,    // kContext, kNavigationBar, kNavigationFlag.
  kOpenUrl = 2,       // kUrl.
  kShowInFolder = 3,  // kFolderPath; with kSelectPath true also kFilePath.
  kOpenFile = 4,      // kFilePath.
};

// Int64: the kViewContext of the view that the event is about. An event without one is dropped.
inline constexpr char kContext[] = "router_context";
inline constexpr char kScheme[] = "router_scheme";           // One of contract::page.
inline constexpr char kParam[] = "router_param";             // Object: the command's params.
inline constexpr char kMethod[] = "router_method";           // The command; wins over the flags.
inline constexpr char kActionFlag[] = "router_action_flag";  // ActionFlag bits. None: "show".
inline constexpr char kNavigationBar[] = "router_navigation_scheme";  // contract::navigation_bar.
inline constexpr char kNavigationFlag[] = "router_navigation_flag";   // NavigationFlag.
inline constexpr char kUrl[] = "router_url";
inline constexpr char kFolderPath[] = "router_folder_path";
inline constexpr char kFilePath[] = "router_file_path";
inline constexpr char kSelectPath[] = "select_path";

enum ActionFlag : int32_t {
  kShow = 0x1,               // To a view that takes its own events: open the page over it.
  kCloseMeetingPages = 0x2,  // First closes the meeting window and the pages opened from home.
  kCloseHomePages = 0x4,     // First closes home, settings and the pages opened from home.
  kBringToTop = 0x8,
  kClose = 0x20,  // Unless kBringToTop is set too.
};

enum class NavigationFlag {
  kPop = 1,
  kPopAll = 4,
  kPopAllAndClose =
      5,  // As kPopAll; a page that handles its own events also closes the bar's host.
};

}  // namespace contract::router
