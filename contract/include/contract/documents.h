#pragma once

#include "contract/browser.h"
#include "contract/model_id.h"

// The meeting's shared documents, shown as web pages: one list window and one window for each
// document that is opened from it. Their pages reach the client through the browser's model
// (contract/browser.h): its callbacks kCurrentEditor to kDocumentsClosedToo are theirs, and the
// window speaks to the pages' plug-in module with browser::Action::kModuleAction.
namespace contract::documents {

// The model of every documents window: the standard web window's.
inline constexpr ModelId kModelId = browser::kWindowModelId;

enum class Action {
  kPrepare = 3,     // None. The window is there: fetch what the pages need.
  kQueryState = 4,  // None. Publish kReady and kCaptionPrefix.
};

enum class Property {
  kReady = 150008,          // Bool: whether what the pages need is there. Until then the
                            // download window stands in for the documents windows.
  kCaptionPrefix = 150009,  // String: put before a document's title in its window caption.
};

struct Contract {
  using Action = documents::Action;
  using Property = documents::Property;
};

// The key of the list window; a document's window is kept under the document's kDocumentId.
inline constexpr char kListWindow[] = "doc_list_view";

// What the list window is opened with: an object with kListUrl and whatever the pages need, which
// the plug-in gets as kParams.
inline constexpr char kListUrl[] = "docs_list_url";

// The pages' plug-in module.
inline constexpr char kModule[] = "DocsWebViewPlugin";

enum class ModuleAction {
  kParams = 0,        // The window's params, with kWindowType.
  kSelectEditor = 1,  // None: the user asks for the editor menu (browser::Callback::kEditorMenu).
  kChooseEditor = 2,  // {kAction: the kAction of the menu item chosen}.
  kWindow = 4,        // {kAddWindow} or {kRemoveWindow}: the window's native handle, as UInt64.
};

enum class WindowType { kList = 0, kDocument = 1 };

inline constexpr char kWindowType[] = "type";  // UInt: a WindowType.
inline constexpr char kAddWindow[] = "add_window_id";
inline constexpr char kRemoveWindow[] = "remove_window_id";

// browser::Callback::kCurrentEditor.
inline constexpr char kCurrentEditor[] = "cur_item_name";
// kEditorMenu: {kItems: [{kTitle, kChecked, kAction: int}]}.
inline constexpr char kItems[] = "items";
inline constexpr char kTitle[] = "title";
inline constexpr char kChecked[] = "checked";
inline constexpr char kAction[] = "action";
// kOpenDocument: kDocumentUrl, kDocumentName, kDocumentId, kEditable, and optional arrays of
// exact URLs that the document's page may neither go to nor open as a pop-up.
inline constexpr char kDocumentUrl[] = "detail_doc_url";
inline constexpr char kDocumentName[] = "doc_name";
inline constexpr char kDocumentId[] = "doc_id";
inline constexpr char kEditable[] = "modify_button_show";
inline constexpr char kStopNavigateUrls[] = "location_href_shield";
inline constexpr char kStopPopupUrls[] = "window_open_shield";
// kTransparentMessage: {kContent: string}; kRoleType: {kRoleType: int}.
inline constexpr char kContent[] = "content";
inline constexpr char kRoleType[] = "role_type";

// The functions of the list page that the window calls, each with one argument.
inline constexpr char kOnRoleTypeChange[] = "OnRoleTypeChange";  // The role type, an integer.
inline constexpr char kOnReceiveTransparentMsg[] = "OnReceiveTransparentMsg";  // kContent.
inline constexpr char kUpdateToken[] = "UpdateToken";  // kUpdateToken's string.

}  // namespace contract::documents
