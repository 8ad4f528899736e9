#pragma once

#include "contract/model_id.h"

// The model behind every embedded web page. A page's script calls arrive as kScriptCall, and the
// model answers with kCallback for the window around the page, or with kExecute for the page.
namespace contract::browser {

inline constexpr ModelId kModelId{57};
// The model of the standard web window and of the debug window. It has kCallback and kExecute.
inline constexpr ModelId kWindowModelId{49};

// The service's own web host, unless the setting "web_host" names another.
inline constexpr char kDefaultHost[] = "meeting.orvane.example";

enum class Action {
  kLoadTag = 0,         // kLoadTag.
  kScriptCall = 1,      // kUrl, kFunction, kParameters. All of it is the page's word.
  kModuleAction = 2,    // kModule, kAction, kParam.
  kPageState = 3,       // kAction: a PageState, with its kParam.
  kQuerySettings = 13,  // An empty kUserAgent. Answer with Property::kSettings.
  kMessage = 4,         // Sent with SendDoAction: whatever the window has to tell.
};

enum class Property {
  kCallback = 90010,       // kCallbackAction: a Callback, with its kParam.
  kExecute = 90011,        // kScript: runs in the page.
  kWhiteSchemes = 90012,   // kSchemes. Once there are any, a URL must begin with one of them.
  kSettings = 90016,       // kUserAgent, kLogPath. Nothing loads until they have come.
  kTicketChanged = 90017,  // kUrl: the page whose ticket cookie is to be set anew.
};

struct Contract {
  using Action = browser::Action;
  using Property = browser::Property;
};

enum class PageState {
  kLoaded = 1,  // kUrl.
  kFailed = 2,  // kErrorCode, kErrorMessage.
  kStarted = 3,
  kReloading = 4,
};

enum class Callback {
  kLoadState = 100,  // kIsLoading, kLoadError.
  kProgress = 101,   // Percent; 0 hides the bar.
  kClose = 105,
  kTitle = 108,          // String.
  kCaptchaResult = 301,  // The answer of contract/captcha.h.
  // The documents windows' (contract/documents.h has the keys).
  kCurrentEditor = 200,       // {kCurrentEditor}: the editor's title.
  kEditorMenu = 201,          // {kItems}.
  kOpenDocument = 202,        // A document: opens or raises its window.
  kUpdateDocumentList = 203,  // Anything, for the schedule form.
  kTransparentMessage = 204,  // {kContent}, for the list page.
  kDocumentTitle = 205,       // String.
  kOpenLink = 206,            // String: an http or https URL, for the user's browser.
  kRoleType = 207,            // {kRoleType}, for the list page.
  kUpdatePermission = 208,    // Anything, for the schedule form.
  kUpdateToken = 209,         // String, for the list page. A secret.
  kDocumentsClosed = 700,     // The window closes.
  kDocumentsClosedToo = 701,  // The same.
  // The message center's (contract/message_center.h).
  kOpenSubWindow = 121,    // {kUrl}: a second message-center window.
  kOpenDestination = 113,  // See contract::message_center.
  // The practice center's (contract/practice_center.h).
  kPracticeEvent = 107,  // Anything: told to its window's model.
  kPagePlugins = 600,    // {kTitle, kWidgets: [{kWidgetId, kForce}]}: strings.
  // The debug window's.
  kHideWindow = 514,
  kOpenFolder = 521,  // kData, which holds kPath.
  kLoadUrl = 544,     // kUrl.
};

inline constexpr char kUrl[] = "url";
inline constexpr char kFunction[] = "func_name";
inline constexpr char kParameters[] = "params";  // String.
inline constexpr char kLoadTag[] = "load_tag";
inline constexpr char kModule[] = "module";
inline constexpr char kAction[] = "action";
inline constexpr char kParam[] = "param";
inline constexpr char kErrorCode[] = "error_code";
inline constexpr char kErrorMessage[] = "error_msg";
inline constexpr char kUserAgent[] = "user_agent";
inline constexpr char kLogPath[] = "log_path";  // A folder, with its last separator.
inline constexpr char kSchemes[] = "scheme";    // Array of strings.
inline constexpr char kScript[] = "js";
inline constexpr char kCallbackAction[] = "callback_action";
inline constexpr char kIsLoading[] = "is_loading";
inline constexpr char kLoadError[] = "load_error";
inline constexpr char kData[] = "data";
inline constexpr char kPath[] = "path";

}  // namespace contract::browser

// Channel::kIdentity. Each request is a URL, and its answer the value of a cookie for it. Pages
// choose their URLs, so answer only for the service's own hosts.
namespace contract::identity_channel {

enum class Code {
  kTicket = 1,
  kAppId = 4,
  kAppUid = 6,
};

}  // namespace contract::identity_channel

// The params of contract::page::kStandardWebview and kMyCardList.
namespace contract::standard_webview {

inline constexpr char kUrl[] = "url";
inline constexpr char kTitle[] = "web_view_title";
inline constexpr char kCookies[] = "cookie_data";  // Object: names and values, for kUrl.
inline constexpr char kSizeType[] = "wnd_size_type";
inline constexpr int kPhoneSize = 1;

}  // namespace contract::standard_webview

// contract::page::kDebug.
namespace contract::debug_window {

inline constexpr char kTopMost[] = "topmost";     // Bool, in a command's params.
inline constexpr char kNewWindow[] = "newdebug";  // Bool, in "show": the second debug window.

// The window announces itself with this browser::Action::kModuleAction.
inline constexpr char kModule[] = "DevtoolWebviewPlugin";
inline constexpr int kAddWindow = 0;
inline constexpr char kWindowId[] = "add_window_id";

}  // namespace contract::debug_window
