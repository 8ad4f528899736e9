/*
 * Turns a network quality into fixed figures, judges those figures item by item, and steps through
 * the items on a timer to give the look of a running check. Start() takes the measures once; after
 * that each timer step only raises the count of tested items, and verdict() judges that many of
 * them from the same measures.
 */
#include "demo/meeting/network_check.h"

#include <algorithm>

#include "demo/core/world.h"
#include "demo/meeting/meeting.h"
#include "demo/meeting/network.h"
#include "demo/meeting/network_figures.h"

namespace demo {
namespace {

// What a video meeting needs: beyond the first bound an item is worth a warning, beyond the second
// it fails. The figures agree with those of the network bubble of the meeting's status bar.
constexpr int kLatencyWarningMs = 150;
constexpr int kLatencyFailureMs = 400;
constexpr double kLossWarningPercent = 3;
constexpr double kLossFailurePercent = 15;
constexpr double kUpWarningMbps = 1.0;
constexpr double kDownWarningMbps = 2.0;

}  // namespace

NetworkMeasures MeasureNetwork(bool up, NetworkQuality quality) {
  if (!up || quality == NetworkQuality::kDisconnected) {
    // With the network up but the quality kDisconnected, the connection item still passes and the
    // server item fails.
    return {.connected = up, .server_reachable = false};
  }
  const NetworkFigures figures = FiguresOf(quality);
  NetworkMeasures measures{.latency_ms = figures.latency_ms,
                           .loss_percent = static_cast<double>(
                               std::max(figures.loss_up_percent, figures.loss_down_percent))};
  switch (quality) {
    case NetworkQuality::kNormal:
      measures.up_mbps = 2.3;
      measures.down_mbps = 7.9;
      break;
    case NetworkQuality::kBad:
      measures.up_mbps = 0.6;
      measures.down_mbps = 1.4;
      break;
    default:
      measures.up_mbps = 5.2;
      measures.down_mbps = 23.4;
      break;
  }
  return measures;
}

CheckVerdict JudgeItem(CheckItem item, const NetworkMeasures& measures) {
  if (item == CheckItem::kConnection) {
    return measures.connected ? CheckVerdict::kPassed : CheckVerdict::kFailed;
  }
  // Unreachable measures keep a latency and loss of 0, which would pass below, so this has to come
  // first.
  if (!measures.server_reachable) return CheckVerdict::kFailed;
  switch (item) {
    case CheckItem::kLatency:
      if (measures.latency_ms >= kLatencyFailureMs) return CheckVerdict::kFailed;
      return measures.latency_ms >= kLatencyWarningMs ? CheckVerdict::kWarning
                                                      : CheckVerdict::kPassed;
    case CheckItem::kPacketLoss:
      // A figure equal to its bound already counts: kNormal loses max(2, 3) = 3 percent, which
      // warns, while its 140 ms of latency passes.
      if (measures.loss_percent >= kLossFailurePercent) return CheckVerdict::kFailed;
      return measures.loss_percent >= kLossWarningPercent ? CheckVerdict::kWarning
                                                          : CheckVerdict::kPassed;
    case CheckItem::kBandwidth:
      return measures.up_mbps < kUpWarningMbps || measures.down_mbps < kDownWarningMbps
                 ? CheckVerdict::kWarning
                 : CheckVerdict::kPassed;
    default:
      return CheckVerdict::kPassed;
  }
}

CheckVerdict JudgeItems(const NetworkMeasures& measures, int tested) {
  CheckVerdict worst = CheckVerdict::kPassed;
  for (int item = 0; item < std::min(tested, kCheckItemCount); ++item) {
    // std::max works here because CheckVerdict runs from best to worst; the cast needs CheckItem
    // to count up from 0.
    worst = std::max(worst, JudgeItem(static_cast<CheckItem>(item), measures));
  }
  return worst;
}

NetworkCheck::NetworkCheck() = default;

void NetworkCheck::Start() {
  if (running()) return;
  const Meeting& meeting = World::Get<Meeting>();
  measures_ = MeasureNetwork(*World::Get<Network>().up, meeting.roster.me().network);
  phase_ = Phase::kRunning;
  tested_ = 0;
  step_.StartOnce(kStepMs, [this] { TestNextItem(); });
  changed.Emit();
}

void NetworkCheck::Quit() {
  if (!running()) return;
  step_.Stop();
  // The measures stay, but with no item tested verdict() falls back to kPassed, so phase() has to
  // tell whether there is a result.
  phase_ = Phase::kIdle;
  tested_ = 0;
  changed.Emit();
}

void NetworkCheck::TestNextItem() {
  ++tested_;
  if (tested_ >= kCheckItemCount) {
    phase_ = Phase::kDone;
  } else {
    // Armed before `changed` goes out, so that a listener that calls Quit() stops this step too.
    step_.StartOnce(kStepMs, [this] { TestNextItem(); });
  }
  changed.Emit();
}

}  // namespace demo
