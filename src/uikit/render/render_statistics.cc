/*
 * Counts each key's draws and logs them as two figures: frame rates, measured only while timing is
 * traced, and totals, which are kept in any case. The totals gather in one map until a due report
 * takes the whole map, so each log line covers just the time since the last.
 */
#include "uikit/render/render_statistics.h"

#include <sstream>
#include <utility>

#include "basalt/timer.h"
#include "uikit/render/render_log.h"

namespace {

constexpr int kSecondMs = 1000;
constexpr int kReportIntervalMs = 3000;

}  // namespace

std::optional<int64_t> FpsCounter::Count() {
  ++count_;
  const int64_t now = basalt::NowMs();
  if (!start_ms_) start_ms_ = now;
  const int64_t elapsed = now - *start_ms_;
  if (elapsed <= kSecondMs) return std::nullopt;
  start_ms_ = now;
  // The true elapsed time divides, not a nominal second: 31 frames in 1023 ms give 31000 / 1023 =
  // 30. The count restarts at zero.
  return std::exchange(count_, 0) * kSecondMs / elapsed;
}

void RenderStatistics::CountEngineDraw(RenderKey key) {
  if (!config_.traces_timing()) return;
  if (const auto rate = draw_fps_[key].Count()) {
    RENDER_LOG(Trace, key) << "plenar draw fps: " << *rate;
  }
}

void RenderStatistics::CountComposedFrame(RenderKey key) {
  ++counters_[key].composed;
  if (!config_.traces_timing()) return;
  if (const auto rate = composed_fps_[key].Count()) {
    RENDER_LOG(Trace, key) << "frame fps: " << *rate;
  }
}

void RenderStatistics::Reset(RenderKey key) {
  counters_[key] = {};
  draw_fps_.erase(key);
  composed_fps_.erase(key);
}

void RenderStatistics::ReportWhenDue() {
  const int64_t now = basalt::NowMs();
  // The first call only starts the clock.
  if (!last_report_ms_) last_report_ms_ = now;
  if (now - *last_report_ms_ <= (config_.traces_timing() ? kSecondMs : kReportIntervalMs)) return;
  last_report_ms_ = now;

  std::ostringstream entries;
  // The exchange empties the map, so a key without new activity is missing from the next line.
  for (const auto& [key, count] : std::exchange(counters_, {})) {
    entries << key << "[" << count.requests << "," << count.tries << "," << count.renders << ","
            << count.composed << "][" << count.paints << "," << count.updates << "] ";
  }
  ORVANE_LOG(Trace) << this << " video draw statistics: " << entries.str();
}
