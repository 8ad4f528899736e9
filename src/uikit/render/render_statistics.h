#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "uikit/render/render_config.h"
#include "uikit/render/render_key.h"

struct DrawStatistics {
  uint32_t requests = 0;  // From the media engine.
  uint32_t tries = 0;
  uint32_t renders = 0;
  uint32_t composed = 0;
  uint32_t paints = 0;
  uint32_t updates = 0;
};

class FpsCounter {
 public:
  // Counts a frame, and answers the rate about once a second.
  std::optional<int64_t> Count();

 private:
  int64_t count_ = 0;
  std::optional<int64_t> start_ms_;
};

// What a render tells the log about its work.
class RenderStatistics {
 public:
  explicit RenderStatistics(const RenderConfig& config) : config_(config) {}

  DrawStatistics& operator[](RenderKey key) { return counters_[key]; }
  void CountEngineDraw(RenderKey key);
  void CountComposedFrame(RenderKey key);
  void Reset(RenderKey key);

  // Every few seconds, logs the counters and starts them again.
  void ReportWhenDue();

 private:
  const RenderConfig& config_;
  std::map<RenderKey, DrawStatistics> counters_;
  std::map<RenderKey, FpsCounter> draw_fps_;
  std::map<RenderKey, FpsCounter> composed_fps_;
  std::optional<int64_t> last_report_ms_;
};
