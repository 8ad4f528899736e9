#pragma once

#include "contract/model_id.h"
#include "contract/pages.h"

// The window that presents an award after a meeting: contract::page::kAfterMeetingAward.
//
// The model opens and closes the page. The window shows kUiData, and its buttons only report
// their clicks.
namespace contract::after_meeting_award {

inline constexpr ModelId kModelId{209};

enum class Action {
  kMainButton = 410025,
  kMoreButton = 410026,
  kClose = 410027,
};

enum class Property {
  kUiData = 410009,  // Object: UiData.
};

struct Contract {
  using Action = after_meeting_award::Action;
  using Property = after_meeting_award::Property;
};

enum class UiData {
  kPictureUrl = 410012,  // String. Only the first picture of a window is shown.
  kTitle = 410013,
  kContent = 410014,
  kMainButtonText = 410015,
  kMoreButtonText = 410017,  // Empty or missing hides the button.
};

}  // namespace contract::after_meeting_award
