// What the two recording indicators have in common.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "contract/record.h"

namespace record_look {

inline constexpr int kPulseIntervalMs = 100;
inline constexpr int kPulseTicks = 60;

// The icon's opacity at `tick`, 0 to kPulseTicks: from full down to a half, and back.
int PulseOpacity(int tick);

// The meeting window's bar at `wanted`, 0 to 1, as an opacity of the frame. What lies outside is
// the nearest end, and what is no number (NaN) none.
int BarOpacity(double wanted);

// The paths are empty for no picture.
struct Icons {
  std::optional<bool> shown;  // Empty for an unknown state, which leaves their frame as it is.
  std::wstring ring;
  std::wstring dot;  // The one that pulses.
  std::wstring pause_button;
};

// `set` names the family of pictures: "main" or "toolbar".
Icons IconsFor(contract::record_status::State state, std::wstring_view set);

}  // namespace record_look
