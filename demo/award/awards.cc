/*
 * Times the meeting between phase changes and, when one has lasted long enough and no badge was
 * given before, records the award and pushes its page after a delay.
 */
#include "demo/award/awards.h"

#include "basalt/timer.h"
#include "contract/pages.h"
#include "demo/core/pages.h"

namespace demo {
namespace {

constexpr int64_t kMinuteMs = 60 * 1000;

const ServiceRegistration<Awards> kRegistration;

}  // namespace

Awards::Awards() : connection_(meeting_.phase_changed.Connect([this] { OnPhaseChanged(); })) {}

void Awards::OnPhaseChanged() {
  if (meeting_.in_meeting()) {
    entered_at_ms_ = basalt::NowMs();
    return;
  }
  if (entered_at_ms_ < 0) return;
  // Taking the start time also resets it to -1, so later phase changes outside a meeting stop at
  // the check above.
  const int64_t duration_ms = basalt::NowMs() - std::exchange(entered_at_ms_, -1);
  const bool awarded = preferences_.Get(Preferences::kFirstMeetingAwarded).AsBool();
  if (duration_ms < kFirstMeetingMs || awarded) return;
  preferences_.Set(Preferences::kFirstMeetingAwarded, true);
  minutes_ = static_cast<int>(duration_ms / kMinuteMs);
  timer_.StartOnce(kDelayMs, [] { PushPage(contract::page::kAfterMeetingAward); });
}

}  // namespace demo
