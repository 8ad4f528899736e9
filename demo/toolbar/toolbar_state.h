#pragma once

#include <map>
#include <optional>

#include "contract/toolbar.h"
#include "demo/meeting/meeting.h"
#include "framework/variant.h"

namespace demo {

// The rows of the more menu that are the demo's own.
enum class DemoRow {
  kInvite = 100,
  kRaiseHand,
  kSecondWindow,
  kWatermark,
  kWhiteboard,
  kLive,
  kInterpretation,
  kSettings,
  kLeave,
  kVotes,
  kCoEdit,
};

bool MayShare(const Meeting& meeting);

// The value of each state property of the toolbar.
std::map<contract::toolbar::Property, framework::Variant> DescribeToolbar(const Meeting& meeting);

// The count that the more menu's row of raised hands shows; none where the user may not see them.
std::optional<size_t> RaisedHandsInMenu(const Meeting& meeting);

// What the bar has no button for. MoreRow::kConditional leads to the raised hands.
framework::Variant DescribeMoreMenu(const Meeting& meeting, contract::toolbar::MenuType type);

}  // namespace demo
