#pragma once

#include "demo/meeting/member.h"

namespace demo {

// What the demo's network measures at each quality that the meeting shows for the user. The
// status bar's bubble, the network check and the statistics all read these, so that they agree.
struct NetworkFigures {
  int latency_ms;  // 0 when disconnected: nothing comes back.
  int ping_ms;
  int loss_up_percent;
  int loss_down_percent;
};

constexpr NetworkFigures FiguresOf(NetworkQuality quality) {
  switch (quality) {
    case NetworkQuality::kGreat:
      return {28, 3, 0, 0};
    case NetworkQuality::kNormal:
      return {140, 24, 2, 3};
    case NetworkQuality::kBad:
      return {620, 180, 14, 21};
    case NetworkQuality::kDisconnected:
      break;
  }
  return {0, 0, 100, 100};
}

}  // namespace demo
