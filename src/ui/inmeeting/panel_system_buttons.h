// The system buttons of a panel of the meeting window (the chat, the members) while it stands in a
// window of its own.
#pragma once

#include <functional>

#include "basalt/data.h"
#include "hv/window.h"

namespace in_meeting {

// Answers the system-button bar's `event` (hv::event::kSys...) in place of its own command, which
// it cancels: minimising or closing closes the panel (`close`), and `window`, which may be null, is
// maximised or restored.
void AnswerPanelSystemButton(IHVWin* window, int event, IZRData* command,
                             const std::function<void()>& close);

}  // namespace in_meeting
