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
  kCaptions = 260016,  // The k...Caption texts below.
  kMeeting = 260017,   // kSubject and kStartTime, a finished text.
  kLayout = 260018,    // kWaitingWording, and the kShow... bools below.
  kSwitches = 260019,  // kCameraChecked, kAudioChecked.
  kClose = 260020,     // Any: closes the meeting window.
};

struct Contract {
  using Action = waiting_room::Action;
  using Property = waiting_room::Property;
};

inline constexpr char kStartTimeCaption[] = "title_start_time";
inline constexpr char kSubjectCaption[] = "title_theme";
inline constexpr char kCameraCaption[] = "title_checkbox_open_camera";
inline constexpr char kAudioCaption[] = "title_checkbox_connect_audio";
inline constexpr char kTestCaption[] = "title_button_test";
inline constexpr char kLeaveCaption[] = "title_button_leave_meeting";

inline constexpr char kSubject[] = "content_theme";
inline constexpr char kStartTime[] = "content_start_time";

inline constexpr char kWaitingWording[] = "content_waiting_wording";
inline constexpr char kShowWaitingWording[] = "visible_of_waiting_wording";
inline constexpr char kShowSubject[] = "visible_of_theme";
inline constexpr char kShowStartTime[] = "visible_of_start_time";
inline constexpr char kShowCameraSwitch[] = "visible_of_checkbox_open_camera";
inline constexpr char kShowAudioSwitch[] = "visible_of_checkbox_connect_audio";
inline constexpr char kShowTestButton[] = "visible_of_button_test";
inline constexpr char kShowLeaveButton[] = "visible_of_button_leave";

inline constexpr char kCameraChecked[] = "check_state_open_camera";
inline constexpr char kAudioChecked[] = "check_state_connect_audio";

}  // namespace contract::waiting_room
