#pragma once

#include "contract/model_id.h"

// The join window: contract::page::kJoin.
//
// Join sends kCheckCode. The model answers with kCodeAccepted or kCodeRejected; for a protected
// meeting it also opens the password dialog. The view then sends kJoin, and the model ends with
// kEnterMeeting, or with kJoinEnded when it refuses.
namespace contract::join_meeting {

inline constexpr ModelId kModelId{17};

enum class Action {
  kJoin = 2,             // The meeting item, with kPassword and the three options.
  kQueryNickname = 3,    // In: an empty object. Out: kCustomNickname.
  kQueryConnection = 5,  // In: an empty object. Out: kIsConnected; without it, connected.
  kLeavePage = 6,        // The window has gone.
  kToggleHistory = 7,    // The history button opened or closed the drop-down.
  kClearHistory = 8,
  kChooseHistory = 9,     // kMeetingCode as shown, and kIndex.
  kDismissHistory = 10,   // The drop-down was closed by a click elsewhere.
  kPasswordChanged = 12,  // kPassword.
  kCancelPassword = 13,
  kCheckCode = 14,  // kMeetingCode without blanks, and the three options.
};

enum class Property {
  kHistoryClearText = 320015,     // String: the caption of the drop-down's button.
  kHistoryButtonHidden = 320016,  // Bool.
  kHistory = 320017,              // Array of {kSubject, kMeetingCode}, for the next drop-down.
  kMeetingCode = 320018,          // String: replaces what the code edit holds.
  kSelectCode = 320019,           // Bool: true selects the whole code.
  kLimits = 320021,               // Object: kMaxCodeLength.
  kPasswordDialog = 320022,       // Object: contract/password_dialog.h.
  kTitle = 320026,                // String: the window's.
  kTopMost = 320027,              // Bool.
};

// Any other state takes the window back to its plain look.
enum class State {
  kCodeAccepted = 1,  // kMeetingItem.
  kCodeRejected = 2,  // Join stays disabled until the code changes.
  kEnterMeeting = 3,  // Opens the meeting window and closes this one.
  kJoining = 5,       // Join is disabled and shows a spinner.
  kJoinEnded = 6,     // Join is back.
  kEnterMeetingAndStay = 9,
  kConfigure = 10,  // kHideHistoryButton, kNoAudioText, kNoAudioDefault, kCameraOnDefault.
};

struct Contract {
  using Action = join_meeting::Action;
  using Property = join_meeting::Property;
  using State = join_meeting::State;
};

// The three options.
inline constexpr char kNickname[] = "nickname";
inline constexpr char kCameraOn[] = "camera_on";                      // Bool.
inline constexpr char kNoAudio[] = "not_connect_local_audio_device";  // Bool.

inline constexpr char kMeetingCode[] = "meeting_code";
inline constexpr char kMeetingItem[] = "meeting_item";  // Object: handed on to the meeting window.
inline constexpr char kNeedsPassword[] = "need_auth";   // Bool, in the meeting item.
inline constexpr char kPassword[] = "password";
inline constexpr char kSubject[] = "subject";
inline constexpr char kIndex[] = "index";
inline constexpr char kCustomNickname[] = "custom_nickname";
inline constexpr char kIsConnected[] = "is_connected";               // Bool.
inline constexpr char kMaxCodeLength[] = "meeting_code_length_max";  // Digits.

inline constexpr char kHideHistoryButton[] = "history_meeting_button_hidden";  // Bool.
inline constexpr char kNoAudioText[] = "not_auto_connect_local_device_text";
inline constexpr char kNoAudioDefault[] = "not_auto_connect_local_device";  // Bool.
inline constexpr char kCameraOnDefault[] = "camera_on_default";             // Bool.

}  // namespace contract::join_meeting
