#pragma once

// What a view reports of the pointer over a meeting window, with the actions that say so.
namespace contract::pointer {

// Bool: the pointer rests on a toolbar or on a control of the stage, and the toolbars stay.
inline constexpr char kOnControl[] = "request_with_no_timer";
// Bool: the toolbars show after the usual delay, not at once.
inline constexpr char kWithDelay[] = "request_with_delay";

}  // namespace contract::pointer
