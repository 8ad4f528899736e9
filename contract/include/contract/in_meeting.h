#pragma once

#include "contract/join_meeting.h"
#include "contract/join_prompt.h"
#include "contract/model_id.h"

// What the models of both meeting windows have in common.
namespace contract::meeting_window {

enum class Action {
  // None: the pointer left the window or a bubble. {kDelay: true}: it left the share toolbar.
  kPointerLeft = 8,
  // None: it moved over the window. {kOnToolbar: true}: it is on a toolbar, with kOnSmallToolbar
  // when that is the small share toolbar.
  kPointerActive = 9,
  kFullScreenEntered = 13,
  kFullScreenLeft = 14,
  kMaximize = 15,
  kRestore = 16,
  kMinimize = 32,
};

enum class Property {
  kToolbarsHidden = 190020,        // Bool. The share toolbar shrinks to its small form instead.
  kMode = 590009,                  // Mode.
  kLayout = 590010,                // Layout.
  kTitle = 590011,                 // String: the native window's title.
  kCooperationToolbar = 590012,    // Bool: the annotation tools are open beside the window.
  kLayoutAvoidsToolbars = 590013,  // Bool: false lets the video run beneath the toolbars.
};

inline constexpr char kDelay[] = "delay";                        // Bool.
inline constexpr char kOnToolbar[] = "request_with_no_timer";    // Bool.
inline constexpr char kOnSmallToolbar[] = "request_with_delay";  // Bool.

// The params of page::kCooperation, the annotation tools that open beside the window, and its
// query for their window.
inline constexpr char kCooperationParent[] = "parent";  // Pointer: the frame to stand beside.
inline constexpr char kMarginBottom[] = "margin_bottom";
inline constexpr char kCooperationToolbarQuery[] = "get_toobar_handle";  // Pointer: the HWND.

enum class Mode {
  kNormal = 0,  // The secondary window has the simple status bar.
  kScreenShare =
      1,  // The main window gives way to the share toolbar; the secondary has the full bar.
  kUnset = 2,
};

enum class Layout {
  kAudio = 0,
  kPresenter = 1,
  kGrid = 2,
  kCustomGrid = 3,  // A grid with a model of its own.
  kNone = 5,        // As is any other number.
};

}  // namespace contract::meeting_window

// page::kInMeeting, the main meeting window.
//
// The params of "show" are a meeting item with kMeetingCode and param::kFromWhere, and optionally
// kNickname, kCameraOn, kNoAudio, kToken, kPmiCode, kPending (join with these params as they are),
// kRoomsMeeting (keep the window hidden) and kShowForWaitingRoom (show it all the same). With
// both kAudio and kVideo, the microphone and the camera are switched once the meeting is entered.
namespace contract::in_meeting {

inline constexpr ModelId kModelId{19};

// The meeting item and the options of the join window; from a scheme, the options are "1" or not.
using join_meeting::kCameraOn;
using join_meeting::kMeetingCode;
using join_meeting::kNickname;
using join_meeting::kNoAudio;
using join_meeting::kPassword;
inline constexpr char kToken[] = "token";
inline constexpr char kPmiCode[] = "pmi_code";
inline constexpr char kPending[] = "pending";                                          // Bool.
inline constexpr char kRoomsMeeting[] = "is_rooms_meeting_type";                       // Bool.
inline constexpr char kShowForWaitingRoom[] = "allow_auto_enter_waiting_room_switch";  // Bool.
inline constexpr char kAudio[] = "audio";
inline constexpr char kVideo[] = "video";

// Pointer: the HWND. Any key but this and query::kWindow answers the presenter layout's big video,
// with the keys of big_video.
inline constexpr char kWindowHandleQuery[] = "get_window_handle";

// Where the presenter layout's big video lies in the meeting window, in device pixels: the answer
// to kQuery, as to any query but the window's, or empty when no tile is big.
namespace big_video {

inline constexpr char kQuery[] = "get_window_video_frame_rect";

inline constexpr char kLeft[] = "video_frame_left";
inline constexpr char kTop[] = "video_frame_top";
inline constexpr char kWidth[] = "video_frame_width";
inline constexpr char kHeight[] = "video_frame_height";

}  // namespace big_video

enum class Action {
  // From a prompt: kMeetingCode, kNickname, kCameraOn, kNoAudio, and kPassword and kToken where
  // there are any.
  kJoinFromPrompt = 1,
  kActivated = 2,         // Follows kActivating.
  kQualityTipsShown = 3,  // Bool.
  kJoin = 5,              // The params of "show". Not sent when the join page has joined already.
  kCancelPrompt = 6,      // The window closes itself.
  kActivating = 7,
  kRaiseWhileSharing = 11,  // The user has come back to the client, whose window is hidden.
  kClosing = 18,            // Answers Property::kClose.
  kPromptTextChanged = 19,  // {kPromptField: PromptField, kContent: string}.
  kCancelPasswordDialog = 21,
  kPasswordChanged = 22,   // {kPassword: string}, from the dialog.
  kJoinWithPassword = 23,  // String.
  kAlertNoticeConfirmed = 25,
  // {kFunctionAddress: the address of an int()}. Only on Windows Vista and 7, when sharing ends:
  // call it to switch composition on again, then send Property::kRestoreAfterSharing.
  kEnableComposition = 26,
};

enum class Property {
  kWaitingTips = 190021,      // {kShow: bool}: the "joining" indicator.
  kMeetingConflict = 190023,  // Bool: true tells that the account has joined on another device.
  kPasswordTips = 190026,     // String: the password prompt's error.
  kQualityText = 190027,      // String: what the quality window (F1) shows.
  kClose = 190029,            // Bool: true closes the window.
  // kPromptType (Prompt), kPasswordPattern and the description of contract/join_prompt.h.
  kShowPrompt = 190030,
  kPromptIdle = 190041,           // Any: the password prompt stops showing that it is joining.
  kPromptJoinEnabled = 190042,    // Bool: the password prompt's Join button.
  kPasswordDialog = 190044,       // Object of contract/password_dialog.h.
  kAlertNotice = 190046,          // {kAlertTitle, kAlertButtonTitle}.
  kRestoreAfterSharing = 190051,  // Any.
  kMaximizeAllowed = 190053,      // Bool.
  kSecondaryWindow = 190057,      // Bool: opens or closes it.
  kCloseApplication = 190059,     // Any: asks the user to leave, and then ends the client too.
};

enum class State {
  kPromptAccepted = 2,  // The prompts close.
  kJoinRefused = 3,     // kErrorMessage and kNicknameError: bool, for the password prompt.
  kInMeeting = 8,
  kInWaitingRoom = 9,
  kInputInvalid = 13,  // As kJoinRefused.
};

enum class Prompt {
  kPassword = 1,
  kNickname = 2,
  kPasswordAndNickname = 3,  // The same prompt as kPassword.
};

enum class PromptField {
  kPassword = 3,
  kNickname = 5,
};

inline constexpr char kPromptField[] = "type";
using join_prompt::kContent;
inline constexpr char kFunctionAddress[] = "func_addr";
inline constexpr char kShow[] = "show";
inline constexpr char kPromptType[] = "alert_type";
inline constexpr char kPasswordPattern[] = "pattern";
inline constexpr char kAlertTitle[] = "alert_title";
inline constexpr char kAlertButtonTitle[] = "btn_title";
inline constexpr char kErrorMessage[] = "error_msg";
inline constexpr char kNicknameError[] = "nickname_error";

// The window's model speaks meeting_window's enums as well.
struct Contract {
  using Action = in_meeting::Action;
  using Property = in_meeting::Property;
  using State = in_meeting::State;
};

}  // namespace contract::in_meeting

// The meeting window on a second monitor. Rectangles are in device pixels.
namespace contract::secondary_window {

inline constexpr ModelId kModelId{184};

enum class Action {
  kShown = 600023,          // Bool: false when it is minimised or goes.
  kScreenChanged = 600024,  // kFromScreen, kToScreen: 1 is the primary monitor.
  kReportRects = 600025,    // Object by ReportKey.
  kClose = 600026,  // The window stays until in_meeting::Property::kSecondaryWindow is false.
};

enum class Property {
  kRequestRects = 600009,  // Any: answered with Action::kReportRects.
  kRect = 600010,          // Object by RectKey: moves the window there.
};

enum class RectKey {
  kLeft = 600013,
  kTop = 600014,
  kRight = 600015,
  kBottom = 600016,
};

// The screen is the monitor under the pointer.
enum class ReportKey {
  kScreenLeft = 600029,
  kScreenTop = 600030,
  kScreenRight = 600031,
  kScreenBottom = 600032,
  kWindowLeft = 600033,
  kWindowTop = 600034,
  kWindowRight = 600035,
  kWindowBottom = 600036,
};

// The params of the view, where it first appears.
inline constexpr char kLeft[] = "left";
inline constexpr char kTop[] = "top";

inline constexpr char kFromScreen[] = "from_screen_index";
inline constexpr char kToScreen[] = "to_screen_index";

// The window's model speaks meeting_window's enums as well.
struct Contract {
  using Action = secondary_window::Action;
  using Property = secondary_window::Property;
};

}  // namespace contract::secondary_window
