#pragma once

#include <string>
#include <string_view>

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
  kSetScreenShare = 4,  // {kEnabled: false, kFloating: false}.
  kShareScreen = 5,
  kMembers = 7,
  kInvite = 8,
  kChat = 9,
  kSettings = 11,
  kLeaveAtOnce = 14,   // An empty object.
  kScreenLocked = 15,  // {kScreenIsLocked: bool}.
  kEndMeeting = 16,    // An empty object.
  // From the window {kReason: LeaveReason}, or nothing. From the leave button the point of
  // leave_menu::kPointX and kPointY, where the model may open page::kLeaveMenu.
  kLeave = 18,
  kShareAnew = 20,
  kToggleSharePause = 21,
  kTipsClosed = 23,     // {kTipsType}. Also for a tip that could not be shown.
  kTipsOpened = 24,     // {kTipsType}: kEmojiPicker.
  kPointerActive = 26,  // {kOnBar: true}: the pointer is on the bottom bar.
  kDocuments = 34,
  // {kMenuType}, from the top bar also kUnreadText: string. Answer with its more menu.
  kRequestMoreMenu = 37,
  kMoreRowChosen = 38,  // {kSelectedId}.
  kMoreMenuClosed = 39,
  kPointerEnteredTopBar = 40,
  kPointerLeftTopBar = 41,
  kLive = 44,
  kNetworkHover = 45,  // {kHovered: bool, kFromIcon: bool}; else it is from the bubble.
  kCheckNetwork = 46,
  kAnnotate = 47,
  kInterpretationHover = 53,  // {kHover: bool}.
  kMoreHintClicked = 56,
  kShareMenuOpening = 59,
};

enum class Property {
  // ---- The buttons ----
  kMicParams = 170062,    // Handed on to the microphone button's view.
  kMembersText = 170068,  // String.
  kLeaveText = 170069,    // {kLeaveButtonText}. The button is hidden until it has one.
  // ShownKey of each of the features below; kAutoWidth.
  kShownButtons = 170070,
  // EnabledKey (true when missing) and DisabledTipsKey of the same features but record.
  kEnabledButtons = 170071,
  kUnreadMessages = 170089,       // {kUnreadCount, kUnreadVisible: bool}.
  kDocumentsText = 170095,        // String.
  kCamera = 170106,               // {kText, kCameraOn: bool}.
  kLocked = 170112,               // Bool: the member buttons show a lock.
  kLive = 170113,                 // {kLiveOn: bool, kLiveButtonText, kLiveToolTip, kLiveText}.
  kInterpretationShown = 170117,  // Bool.
  kLimitFreeBadge = 170118,       // {kVisible: bool, kLimitFreeText, kLimitFreeColor}.
  kMemberBadge = 170132,          // Integer: the count on the member buttons.
  kRecordArrow = 170135,          // Bool.
  kNewImage = 170140,             // Bool.
  kNewFeatureDot = 170143,        // Bool.
  kInvite = 170147,               // {kEnabled: bool, kTips}.

  // ---- Sharing, and the pages that go with it ----
  kSharePicker = 170065,     // {kEnabled: bool}.
  kShareRect = 170080,       // Handed on to the share tracker.
  kAudioSelect = 170097,     // {toolbar_menu::kShow: bool, kSelectedId}.
  kDocuments = 170093,       // Opens the documents list: see DocumentController::OpenList.
  kSharing = 170100,         // Bool: the top bar is in use.
  kSharePause = 170108,      // {kPaused: bool, kTitle}.
  kWhiteboard = 170115,      // Bool.
  kShareArrow = 170123,      // Bool.
  kShareArrowTop = 170124,   // Bool.
  kShareAvailable = 170125,  // Bool: false greys the share icons.
  // {kAnnotating: bool, kAnnotationToolsShown: bool, kButtonText, kAnnotationType}, handed on to
  // the annotation page.
  kAnnotation = 170126,
  kAnnotationShown = 170127,  // Bool: its button.
  kTopBarTitle = 170131,      // String: on the task bar.
  // {kCooperationPermitted: bool, kLimitFreeShown, kLimitFreeText, kLimitFreeColor}.
  kCooperation = 170152,
  kWhiteboardToolbar = 170155,  // Handed on to the whiteboard.

  // ---- The state that the top bar shows ----
  // {kSmallBarText, kSmallBarColor: "#RRGGBB", kSmallBarAlpha: 0 to 1, kSmallBarDot: "green" or
  // "yellow", kSmallBarAudio: bool}.
  kSmallBar = 170091,
  kNetworkState = 170120,    // {kNetworkDisplayState}: 1 great, 2 normal, 3 bad, 4 none.
  kNetworkDetails = 170121,  // See contract/network_details.h.

  // ---- Commands ----
  kStay = 170063,         // The user has decided against leaving.
  kCloseWindow = 170066,  // Bool.
  // {kGuideTitle, kGuideText, kGuideCancelText, kGuideConfirmText, kGuideCommand}; the last is
  // what the shell opens.
  kGuide = 170072,
  kMicHint = 170078,         // {kTipsText}.
  kMoreButtonTips = 170082,  // {kContent}; all of it comes back in kTipsClosed.
  kAudioMenuTips = 170083,   // {kShow: bool, kText, kTipsType}. False drops every bubble.
  kMicTips = 170084,         // {kText, kTipsType}.
  // {kTipsType, kTipsText}; a chat message has kSender, kSenderLabel and kMessage.
  kPrompt = 170087,
  kDismissPrompt = 170088,  // {kTipsType}: kInterpretationOver hides kMoreButtonTips.
  // An array of {toolbar_menu::kId, kTitle, kIsNew: bool}. At the bottom a row may have the
  // limit-free keys; MoreRow::kConditional has kRowEnabled and kHoverContent.
  kMoreMenuTop = 170109,
  kMoreMenu = 170110,
  kCooperationTips = 170154,   // {kTipsType: kCooperation, kTipsText}.
  kConditionChanged = 170156,  // Closes a more menu that has MoreRow::kConditional.
  kMoreFeatureTips = 170157,   // {kTipsType: kMoreFeature, kTipsText}.
};

struct Contract {
  using Action = toolbar::Action;
  using Property = toolbar::Property;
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

inline constexpr char kEnabled[] = "enable";
inline constexpr char kFloating[] = "floating";
inline constexpr char kScreenIsLocked[] = "is_locked_screen_handle";
inline constexpr char kReason[] = "reason_code";
inline constexpr char kOnBar[] = "request_with_no_timer";
inline constexpr char kUnreadText[] = "chat_message_num";
inline constexpr char kHovered[] = "hover_flag";
inline constexpr char kFromIcon[] = "from_icon";
inline constexpr char kHover[] = "hover";

inline constexpr char kLeaveButtonText[] = "exit_text";
inline constexpr char kAutoWidth[] = "button_auto_width";
inline constexpr char kUnreadCount[] = "msg_unread_count";
inline constexpr char kUnreadVisible[] = "visibility";
inline constexpr char kText[] = "text";
inline constexpr char kCameraOn[] = "camera_on";
inline constexpr char kLiveOn[] = "live_state";
inline constexpr char kLiveButtonText[] = "live_btn_text";
inline constexpr char kLiveToolTip[] = "live_tooltips";
inline constexpr char kLiveText[] = "live_text";
inline constexpr char kVisible[] = "visible";
inline constexpr char kTips[] = "tips";
inline constexpr char kShow[] = "show";
inline constexpr char kPaused[] = "screen_pause";
inline constexpr char kTitle[] = "title";
inline constexpr char kAnnotating[] = "is_on";
inline constexpr char kAnnotationToolsShown[] = "is_show";
inline constexpr char kButtonText[] = "button_text";
inline constexpr char kAnnotationType[] = "type";
inline constexpr int kOwnedByTopBar = 2;  // A kAnnotationType: the top bar owns the tools' window.
inline constexpr char kCooperationPermitted[] = "has_cooperation_permission";
inline constexpr char kSmallBarText[] = "small_top_tips_text";
inline constexpr char kSmallBarColor[] = "small_top_tips_bg_color";
inline constexpr char kSmallBarAlpha[] = "small_top_tips_bg_color_alpha";
inline constexpr char kSmallBarDot[] = "small_top_dot_icon";
inline constexpr char kSmallBarAudio[] = "show_audio_icon";
inline constexpr char kNetworkDisplayState[] = "network_display_state";
inline constexpr char kGuideTitle[] = "guide_title";
inline constexpr char kGuideText[] = "guide_text";
inline constexpr char kGuideCancelText[] = "cancel_button_text";
inline constexpr char kGuideConfirmText[] = "confirm_button_text";
inline constexpr char kGuideCommand[] = "confirm_command";
inline constexpr char kContent[] = "content";
inline constexpr char kSender[] = "msg_sender";
inline constexpr char kSenderLabel[] = "sender_label";
inline constexpr char kMessage[] = "msg_content";
inline constexpr char kIsNew[] = "is_new";
inline constexpr char kRowEnabled[] = "is_enable";
inline constexpr char kHoverContent[] = "hover_content";

// The params with which the toolbar opens page::kAnnotation and page::kWhiteboard.
inline constexpr char kTopBarWindow[] = "toolbar_wnd";  // The top bar's HWND, as a number.
inline constexpr char kParent[] = "parent";             // Pointer: the frame to open over.
inline constexpr char kWindowTitle[] = "wnd_title";

// The page command that shows the annotation's or the whiteboard's toolbar, with its params.
inline constexpr char kShowToolbar[] = "show_toolbar";

// The buttons that kShownButtons and kEnabledButtons name, by the middle of their keys.
namespace feature {
inline constexpr char kSafety[] = "safety";
inline constexpr char kDocuments[] = "doc";
inline constexpr char kSettings[] = "setting";
inline constexpr char kMore[] = "more";
inline constexpr char kLive[] = "live";
inline constexpr char kEmoji[] = "emoji";
inline constexpr char kChat[] = "chat";
inline constexpr char kRecord[] = "record";
}  // namespace feature

inline std::string ShownKey(std::string_view feature) {
  return std::string("is_show_").append(feature);
}
inline std::string EnabledKey(std::string_view feature) {
  return std::string("is_enable_").append(feature);
}
// The reason for which a feature is disabled.
inline std::string DisabledTipsKey(std::string_view feature) {
  return std::string(feature).append("_disable_tips");
}

inline constexpr char kTipsType[] = "tips_type";
inline constexpr char kTipsText[] = "tips_text";
inline constexpr char kLimitFreeShown[] = "is_show_limit_free_icon";
inline constexpr char kLimitFreeText[] = "limit_free_tips";
inline constexpr char kLimitFreeColor[] = "limit_free_tips_color";  // White unless given.

}  // namespace contract::toolbar
