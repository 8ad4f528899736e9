#include "ui/inmeeting/floating/meeting_window_event.h"

#include "uikit/helper/hv_helper_func.h"

namespace floating {

MeetingWindowEvent ReadMeetingWindowMessage(const hv::Message& message, IHVFrame* meeting_window) {
  if (!meeting_window || message.sender != meeting_window) return MeetingWindowEvent::kNone;
  switch (message.id) {
    case hv::MessageId::kSystemCommand:
      if (message.code == SC_MINIMIZE) return MeetingWindowEvent::kMinimized;
      if (message.code == SC_RESTORE) return MeetingWindowEvent::kRestored;
      return MeetingWindowEvent::kNone;
    case hv::MessageId::kWindowActivated: {
      // Shown again while it stays on the task bar, as after sharing, the window is still out
      // of sight.
      IHVWin* const window = meeting_window->GetWindow();
      const bool minimized = window && window->GetWindowState() == hv::WindowState::kMinimized;
      return minimized ? MeetingWindowEvent::kNone : MeetingWindowEvent::kActivated;
    }
    case hv::MessageId::kWindowDeactivated:
      // Moving to another of our windows keeps the meeting in front.
      return hv::helper::IsAppForeground() ? MeetingWindowEvent::kNone
                                           : MeetingWindowEvent::kLeftForOtherProgram;
    default:
      return MeetingWindowEvent::kNone;
  }
}

}  // namespace floating
