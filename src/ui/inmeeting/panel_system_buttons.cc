/*
 * Turns a system-button event into one call on the panel or its window, after cancelling the
 * event's command.
 */
#include "ui/inmeeting/panel_system_buttons.h"

#include "hv/events.h"

namespace in_meeting {

void AnswerPanelSystemButton(IHVWin* window, int event, IZRData* command,
                             const std::function<void()>& close) {
  // Set before the switch, so an event that matches no case is cancelled too.
  if (command) command->SetBool(hv::event::kCancelCommand, true);
  switch (event) {
    case hv::event::kSysMinimize:
    case hv::event::kSysClose:
      return close();
    case hv::event::kSysMaximize:
      if (window) window->Maximize();
      return;
    case hv::event::kSysRestore:
      if (window) window->Restore();
      return;
  }
}

}  // namespace in_meeting
