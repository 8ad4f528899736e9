#pragma once

// WIRE: replace by contract/toolbar.h.
namespace toolbar_request {

enum class Action { kSetScreenShare = 4, kScreenLocked = 15, kLeave = 18 };
enum class LeaveReason { kCloseRequest = 1, kCloseButton = 3 };

}  // namespace toolbar_request
