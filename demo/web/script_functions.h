#pragma once

// What the demo's pages may call through the script bridge, with the parameters.
namespace demo::script {

inline constexpr char kCaptchaSolved[] = "captchaSolved";  // The answer of contract/captcha.h.
inline constexpr char kSetTitle[] = "setTitle";            // String.
inline constexpr char kClose[] = "close";

// For the documents' pages.
inline constexpr char kOpenDocument[] = "openDocument";  // {contract::documents::kDocumentId}.
inline constexpr char kOpenLink[] = "openLink";          // String: for the user's browser.

// For the practice center: it keeps the window's close button while the user practises.
inline constexpr char kHoldCloseButton[] = "holdCloseButton";  // Bool.
inline constexpr char kAskToLeave[] = "askToLeave()";          // Run in the page.

// For the message center.
inline constexpr char kOpenHelp[] = "openHelp";
inline constexpr char kOpenInNewWindow[] = "openInNewWindow";
inline constexpr char kHelpOpened[] = "helpOpened()";  // Run in the page.

// For the debug page only.
inline constexpr char kOpenDataFolder[] = "openDataFolder";
inline constexpr char kHideWindow[] = "hideWindow";
inline constexpr char kPing[] = "ping";  // The client answers by running a script in the page.

}  // namespace demo::script
