#pragma once

#include "contract/browser.h"
#include "contract/model_id.h"

// The message center: a web page in a window of its own, contract::page::kMessageCenter, with the
// params kUrl and kTitle; its model is browser::kWindowModelId. The personal center shows its
// entrance, a button with a red dot.
namespace contract::message_center {

inline constexpr char kUrl[] = "url";
inline constexpr char kTitle[] = "web_view_title";

// browser::Callback::kOpenDestination: {kUrl, kScript, kTarget: {kDestination}, kData, kChoice}.
// With kDestination kStandardWindow the address opens in the standard web window, with kData as
// its cookies unless kChoice is kWithoutCookies; kScript then runs in the page in any case.
inline constexpr char kScript[] = "jsCallBack";
inline constexpr char kTarget[] = "target";
inline constexpr char kDestination[] = "destination";
inline constexpr char kStandardWindow[] = "1";
inline constexpr char kData[] = "paramData";
inline constexpr char kChoice[] = "paramChoice";
inline constexpr char kWithoutCookies[] = "1";

// What the window sends the browser's model with browser::Action::kMessage: open kSchemeUrl with
// kParams.
inline constexpr char kSchemeUrl[] = "scheme_url";
inline constexpr char kParams[] = "params";

}  // namespace contract::message_center

// The entrance in the personal center.
namespace contract::message_center_entrance {

inline constexpr ModelId kModelId{173};

enum class Action { kOpen = 291 };      // None.
enum class Property { kRedDot = 284 };  // Bool.

struct Contract {
  using Action = message_center_entrance::Action;
  using Property = message_center_entrance::Property;
};

// The model that a main message-center window is attached to while it is open: the user is
// reading the messages.
inline constexpr ModelId kReadingModelId{201};

}  // namespace contract::message_center_entrance
