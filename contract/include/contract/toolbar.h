#pragma once

#include "contract/model_id.h"
#include "contract/toolbar_menus.h"

// The meeting's toolbar: the bar at the bottom of the window, and the top bar that stands in for it
// while the user shares. One model serves both.
namespace contract::toolbar {

using toolbar_menu::kMenuType;
using toolbar_menu::kSelectedId;
using toolbar_menu::MenuType;

inline constexpr ModelId kModelId{13};

// Without a comment, an action has no argument.
enum class Action {
  kToggleMic = 1,
  kToggleCamera = 3,
  kSetScreenShare = 4,  // {"enable": false, "floating": false}.
  kShareScreen = 5,
  kMembers = 7,
  kInvite = 8,
  kChat = 9,
  kSettings = 11,
  kLeaveAtOnce = 14,   // An empty object.
  kScreenLocked = 15,  // {"is_locked_screen_handle": bool}.
  kEndMeeting = 16,    // An empty object.
  // From the window {"reason_code": LeaveReason}, or nothing. From the leave button the point of
  // leave_menu::kPointX and kPointY, where the model may open page::kLeaveMenu.
  kLeave = 18,
  kShareAnew = 20,
  kToggleSharePause = 21,
  kTipsClosed = 23,     // {kTipsType}. Also for a tip that could not be shown.
  kTipsOpened = 24,     // {kTipsType}: kEmojiPicker.
  kPointerActive = 26,  // {"request_with_no_timer": true}: the pointer is on the bottom bar.
  kDocuments = 34,
  // {kMenuType}, from the top bar also "chat_message_num": string. Answer with its more menu.
  kRequestMoreMenu = 37,
  kMoreRowChosen = 38,  // {kSelectedId}.
  kMoreMenuClosed = 39,
  kPointerEnteredTopBar = 40,
  kPointerLeftTopBar = 41,
  kLive = 44,
  kNetworkHover = 45,  // {"hover_flag": bool, "from_icon": bool}; else it is from the bubble.
  kCheckNetwork = 46,
  kAnnotate = 47,
  kInterpretationHover = 53,  // {"hover": bool}.
  kMoreHintClicked = 56,
  kShareMenuOpening = 59,
};

enum class Property {
  // ---- The buttons ----
  kMicParams = 170062,    // Handed on to the microphone button's view.
  kMembersText = 170068,  // String.
  kLeaveText = 170069,    // {"exit_text"}. The button is hidden until it has one.
  // "is_show_" + safety, doc, setting, more, live, emoji, chat, record; "button_auto_width".
  kShownButtons = 170070,
  // "is_enable_X" (true when missing) and "X_disable_tips", for the same X but record.
  kEnabledButtons = 170071,
  kUnreadMessages = 170089,  // {"msg_unread_count", "visibility": bool}.
  kDocumentsText = 170095,   // String.
  kCamera = 170106,          // {"text", "camera_on": bool}.
  kLocked = 170112,          // Bool: the member buttons show a lock.
  kLive = 170113,            // {"live_state": bool, "live_btn_text", "live_tooltips", "live_text"}.
  kInterpretationShown = 170117,  // Bool.
  kLimitFreeBadge = 170118,       // {"visible": bool, kLimitFreeText, kLimitFreeColor}.
  kMemberBadge = 170132,          // Integer: the count on the member buttons.
  kRecordArrow = 170135,          // Bool.
  kNewImage = 170140,             // Bool.
  kNewFeatureDot = 170143,        // Bool.
  kInvite = 170147,               // {"enable": bool, "tips"}.

  // ---- Sharing, and the pages that go with it ----
  kSharePicker = 170065,     // {"enable": bool}.
  kShareRect = 170080,       // Handed on to the share tracker.
  kAudioSelect = 170097,     // {"show": bool, kSelectedId}.
  kSharing = 170100,         // Bool: the top bar is in use.
  kSharePause = 170108,      // {"screen_pause": bool, "title"}.
  kWhiteboard = 170115,      // Bool.
  kShareArrow = 170123,      // Bool.
  kShareArrowTop = 170124,   // Bool.
  kShareAvailable = 170125,  // Bool: false greys the share icons.
  // {"is_on": bool, "is_show": bool, "button_text", "type"}, handed on to the annotation page.
  kAnnotation = 170126,
  kAnnotationShown = 170127,  // Bool: its button.
  kTopBarTitle = 170131,      // String: on the task bar.
  // {"has_cooperation_permission": bool, kLimitFreeShown, kLimitFreeText, kLimitFreeColor}.
  kCooperation = 170152,
  kWhiteboardToolbar = 170155,  // Handed on to the whiteboard.

  // ---- The state that the top bar shows ----
  // {"small_top_tips_text", "small_top_tips_bg_color": "#RRGGBB", "small_top_tips_bg_color_alpha":
  // 0 to 1, "small_top_dot_icon": "green" or "yellow", "show_audio_icon": bool}.
  kSmallBar = 170091,
  kNetworkState = 170120,    // {"network_display_state"}: 1 great, 2 normal, 3 bad, 4 none.
  kNetworkDetails = 170121,  // See contract/network_details.h.

  // ---- Commands ----
  kStay = 170063,         // The user has decided against leaving.
  kCloseWindow = 170066,  // Bool.
  // {"guide_title", "guide_text", "cancel_button_text", "confirm_button_text", "confirm_command"};
  // the last is what the shell opens.
  kGuide = 170072,
  kMicHint = 170078,         // {kTipsText}.
  kMoreButtonTips = 170082,  // {"content"}; all of it comes back in kTipsClosed.
  kAudioMenuTips = 170083,   // {"show": bool, "text", kTipsType}. False drops every bubble.
  kMicTips = 170084,         // {"text", kTipsType}.
  // {kTipsType, kTipsText}; a chat message has "msg_sender", "sender_label" and "msg_content".
  kPrompt = 170087,
  kDismissPrompt = 170088,  // {kTipsType}: kInterpretationOver hides kMoreButtonTips.
  // An array of {"id", "title", "is_new": bool}. At the bottom a row may have the limit-free keys;
  // MoreRow::kConditional has "is_enable" and "hover_content".
  kMoreMenuTop = 170109,
  kMoreMenu = 170110,
  kCooperationTips = 170154,   // {kTipsType: kCooperation, kTipsText}.
  kConditionChanged = 170156,  // Closes a more menu that has MoreRow::kConditional.
  kMoreFeatureTips = 170157,   // {kTipsType: kMoreFeature, kTipsText}.
};

enum class LeaveReason { kCloseRequest = 1, kCloseButton = 3 };

// The model may use further values; these are the ones that the view tells apart.
enum class TipsType {
  kMicHint = 0,
  kUrgent = 3,  // Shown also while another program is in front, as is kCooperation.
  kChatMessage = 6,
  kLeaveMenu = 8,
  kInvite = 10,
  kMembers = 11,  // Stays until it is closed.
  kEmojiPicker = 12,
  kInterpretation = 14,
  kInterpretationOver = 15,
  kMoreHint = 17,
  kCooperation = 19,
  kShareMenu = 20,
  kMoreFeature = 21,
};

// The rows of the more menu to which the view adds something. Other ids are the model's own.
enum class MoreRow { kChat = 0, kDocuments = 2, kEmoji = 6, kRecord = 7, kConditional = 13 };

inline constexpr char kTipsType[] = "tips_type";
inline constexpr char kTipsText[] = "tips_text";
inline constexpr char kLimitFreeShown[] = "is_show_limit_free_icon";
inline constexpr char kLimitFreeText[] = "limit_free_tips";
inline constexpr char kLimitFreeColor[] = "limit_free_tips_color";  // White unless given.

}  // namespace contract::toolbar
