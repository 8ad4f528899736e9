/*
 * Works out the looks that both recording indicators share, as plain functions without state: the
 * caller counts the ticks and applies the results.
 */
#include "ui/inmeeting/view/record/record_look.h"

#include <algorithm>
#include <cmath>

#include "ui/inmeeting/meeting_picture.h"
#include "util/number.h"

namespace record_look {

int PulseOpacity(int tick) {
  constexpr int kHalfCycle = kPulseTicks / 2;
  constexpr int kOpaque = 255;
  const bool fading = tick < kHalfCycle;
  // Changes by half over each half cycle of 30 ticks: tick 0 gives 255, tick 15 gives 191, tick 30
  // gives 127 and tick 60 is back at 255.
  const double change = 0.5 * (fading ? tick : tick - kHalfCycle) / kHalfCycle;
  return static_cast<int>((fading ? 1 - change : 0.5 + change) * kOpaque);
}

Icons IconsFor(contract::record_status::State state, std::wstring_view set) {
  using State = contract::record_status::State;
  const std::wstring icon = MeetingPicture(L"record_icon_").append(set);
  const std::wstring button = MeetingPicture(set);
  const std::wstring pause = button + L"_record_pause_inner.png";
  const std::wstring resume = button + L"_record_restore_inner.png";
  switch (state) {
    case State::kPaused:
      return {false, {}, {}, resume};
    case State::kCloudStarting:
      return {false, {}, icon + L"_2_cloud_starting.png", resume};
    case State::kCloud:
      return {true, icon + L"_1_cloud.png", icon + L"_2_cloud.png", pause};
    case State::kLocal:
      return {true, icon + L"_1.png", icon + L"_2.png", pause};
  }
  // Reached by a state without a case above.
  return {std::nullopt, {}, {}, resume};
}

int BarOpacity(double wanted) {
  constexpr int kFullOpacity = 250;
  // Truncated after scaling: 0.5 gives 125, and 1.7 is held at 1 and gives 250.
  return static_cast<int>(util::ClampNumber(wanted, 0, 1, 0) * kFullOpacity);
}

}  // namespace record_look
