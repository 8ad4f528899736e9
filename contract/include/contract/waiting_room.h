#pragma once

#include "contract/model_id.h"

// What the meeting window shows while the user waits to be let in.
namespace contract::waiting_room {

inline constexpr ModelId kModelId{124};

enum class Action {
  kSetCamera = 0,  // Bool. Also echoes Property::kSwitches.
  kSetAudio = 2,   // Bool, likewise.
  kTestDevices = 4,
  kLeave = 5,
};

enum class Property {
  // "title_start_time", "title_theme", "title_checkbox_open_camera",
  // "title_checkbox_connect_audio",
  // "title_button_test" and "title_button_leave_meeting".
  kCaptions = 260016,
  kMeeting = 260017,  // "content_theme" (the subject) and "content_start_time", a finished text.
  // "content_waiting_wording", and bools that start with "visible_of_" and end in
  // "waiting_wording",
  // "theme", "start_time", "checkbox_open_camera", "checkbox_connect_audio", "button_test" and
  // "button_leave".
  kLayout = 260018,
  kSwitches = 260019,  // "check_state_open_camera", "check_state_connect_audio".
  kClose = 260020,     // Any: closes the meeting window.
};

}  // namespace contract::waiting_room
