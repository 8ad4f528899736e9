#pragma once

// The prompts for a nickname and for a password, which the meeting window shows on the way in. They
// have no model of their own: the meeting window's describes them and gets their answers.
namespace contract::join_prompt {

// In the description and in the answer.
inline constexpr char kNickname[] = "nickname";
inline constexpr char kCameraOn[] = "camera_on";                      // Bool.
inline constexpr char kNoAudio[] = "not_connect_local_audio_device";  // Bool.

// In the description.
inline constexpr char kNoAudioText[] = "not_connect_local_audio_device_text";
inline constexpr char kSwitchesVisible[] = "switch_visible";  // Bool.

// In the answer.
inline constexpr char kPassword[] = "password";                 // From the password prompt only.
inline constexpr char kCameraAdapt[] = "camera_adapt";          // Always false.
inline constexpr char kFromJoinView[] = "join_from_join_view";  // Always true.
inline constexpr char kLeaveMeeting[] = "leave_meeting";        // True when the user gave up.

// What an edit of the password prompt holds, after each change.
inline constexpr char kContent[] = "content";

}  // namespace contract::join_prompt
