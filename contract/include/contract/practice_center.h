#pragma once

#include "contract/browser.h"
#include "contract/model_id.h"

// The practice center: a web page in a window of its own, contract::page::kPracticeCenter, with
// the params kUrl and kTitle. While its page has registered the close widget, the window's close
// button asks the page (kModule's kCloseWidgetAction) instead of closing the window.
namespace contract::practice_center {

// The window's own model, beside the page's (contract::browser::kModelId). It sends the page's
// callbacks too.
inline constexpr ModelId kModelId{207};

enum class Action {
  kPracticeEvent = 307,  // None: the page sent browser::Callback::kPracticeEvent.
};

enum class Property {
  kCallback = 90010,  // As browser::Property::kCallback.
  kExecute = 90011,   // Not used.
};

struct Contract {
  using Action = practice_center::Action;
  using Property = practice_center::Property;
};

inline constexpr char kUrl[] = "url";
inline constexpr char kTitle[] = "web_view_title";

// browser::Callback::kPagePlugins.
inline constexpr char kPageTitle[] = "title";
inline constexpr char kWidgets[] = "widgetIdList";
inline constexpr char kWidgetId[] = "widgetId";
inline constexpr char kForce[] = "force";
inline constexpr char kCloseWidget[] = "1";
inline constexpr char kForced[] = "1";

inline constexpr char kModule[] = "UIPlugin";
inline constexpr int kCloseWidgetAction = 9;  // {kWidgetId: kCloseWidget}.

}  // namespace contract::practice_center
