#pragma once

#include <vector>

#include "basalt/timer.h"
#include "demo/core/signals.h"
#include "demo/meeting/member.h"

namespace demo {

// What a check finds of one item, and how the figures compare with what a meeting needs.
enum class CheckVerdict { kPassed, kWarning, kFailed };

enum class CheckItem { kConnection, kServer, kLatency, kPacketLoss, kBandwidth };
inline constexpr int kCheckItemCount = 5;

struct NetworkMeasures {
  bool connected = true;
  bool server_reachable = true;
  int latency_ms = 0;
  double loss_percent = 0;
  double up_mbps = 0;
  double down_mbps = 0;

  bool operator==(const NetworkMeasures&) const = default;
};

// What the demo's network measures: nothing when it is down, and otherwise figures that follow
// the quality that the meeting shows for the user.
NetworkMeasures MeasureNetwork(bool up, NetworkQuality quality);
CheckVerdict JudgeItem(CheckItem item, const NetworkMeasures& measures);
// The worst verdict of the first `tested` items; kPassed for none.
CheckVerdict JudgeItems(const NetworkMeasures& measures, int tested);

// The client's check of its network, which the settings tab and the check window both show. It
// tests one item after another, a step every kStepMs, against the world's network and the quality
// that the meeting reports for the user. An object of the world.
class NetworkCheck {
 public:
  enum class Phase { kIdle, kRunning, kDone };
  static constexpr int kStepMs = 800;

  NetworkCheck();

  Phase phase() const { return phase_; }
  bool running() const { return phase_ == Phase::kRunning; }
  // Items tested so far, in CheckItem order.
  int tested() const { return tested_; }
  const NetworkMeasures& measures() const { return measures_; }
  CheckVerdict verdict() const { return JudgeItems(measures_, tested_); }

  // Starts again from the first item; does nothing while a check runs.
  void Start();
  // Stops a running check, which leaves no result.
  void Quit();

  Signal<> changed;

 private:
  void TestNextItem();

  Phase phase_ = Phase::kIdle;
  int tested_ = 0;
  NetworkMeasures measures_;
  basalt::Timer step_;
};

}  // namespace demo
