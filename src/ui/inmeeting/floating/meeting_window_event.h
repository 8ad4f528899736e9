#pragma once

#include "hv/message.h"

namespace floating {

// What a message of the meeting window says about it, for the views that tell their models.
enum class MeetingWindowEvent { kNone, kMinimized, kRestored, kActivated, kLeftForOtherProgram };

// Only messages whose sender is `meeting_window` count.
MeetingWindowEvent ReadMeetingWindowMessage(const hv::Message& message, IHVFrame* meeting_window);

}  // namespace floating
