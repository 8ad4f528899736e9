#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "basalt/timer.h"
#include "uikit/element/callback_owner.h"
#include "uikit/render/render_config.h"
#include "uikit/render/render_key.h"
#include "uikit/render/render_statistics.h"

// Decides when which key is drawn. Frames arrive faster than a window should be repainted, so keys
// are only marked, and a timer draws them: the most important first, for a limited time on each
// tick, and less often the more that costs.
class RedrawScheduler {
 public:
  enum class Readiness {
    kReady,
    kUnseen,  // Drops all marks.
    kBusy,    // Still showing what was drawn before. The marks wait for a later tick, a while.
  };

  class Delegate {
   public:
    virtual Readiness PrepareToDraw() = 0;
    virtual bool TryRender(RenderKey key) = 0;
    // After the keys of a tick have been tried, so that what they composed reaches the screen in
    // one go.
    virtual void FinishDrawing() = 0;

   protected:
    ~Delegate() = default;
  };

  // Multiplies the key's basic score.
  enum class Weight { kVideo = 1, kSelection = 2, kOverlappedFrame = 4 };

  // 100 for a single area and for the first of a row, one less for each further one.
  static uint64_t GetBasicScore(RenderKey key);
  static int IntervalAfter(int64_t drawing_ms);

  RedrawScheduler(uikit::CallbackOwner owner, Delegate& delegate, const RenderConfig& config,
                  RenderStatistics& statistics);

  // A key that was not added scores 0.
  void AddKey(RenderKey key);
  void MarkDirtyKey(RenderKey key, Weight weight);
  void ClearDirtyKey(RenderKey key);
  void Stop();

 private:
  void StartTimer();
  void OnTimer();
  void SkipDirtyKeys();
  void DrawDirtyKeys();
  std::vector<RenderKey> KeysByPriority() const;

  const uikit::CallbackOwner owner_;
  Delegate& delegate_;
  const RenderConfig& config_;
  RenderStatistics& statistics_;
  std::map<RenderKey, uint64_t> basic_scores_;
  std::map<RenderKey, uint64_t> dirty_keys_;  // With their priorities.
  int next_draw_interval_;
  std::optional<int64_t> busy_since_ms_;
  basalt::Timer timer_;
};
