#pragma once

// Channel::kNavigator and LoginChannel::kNavigator. Unlike the router's, these events need no view.
namespace contract::navigator {

enum class Event {
  kPush = 0,  // Shows kScheme. Every other key is optional.
  kPop = 1,   // Closes kScheme.
  kIgnored = 2,
};

inline constexpr char kScheme[] = "scheme";             // One of contract::page.
inline constexpr char kParams[] = "router_params";      // Object: the command's params.
inline constexpr char kViewContext[] = "view_context";  // Int64: the view whose frames to pass on.
// When present, the "from_where" inside kParams is kept; otherwise it becomes "router".
inline constexpr char kFromWhere[] = "from_where";
inline constexpr char kPageStack[] = "page_stack";  // PageStack.
inline constexpr char kAction[] = "action";         // PushAction.

enum class PageStack {
  kNone = 0,
  kHome = 2,  // navigation_bar::kHome.
};

enum class PushAction {
  kNone = 0,
  kCloseOthers = 1,  // First closes the other pages that router::kCloseMeetingPages closes.
};

}  // namespace contract::navigator
