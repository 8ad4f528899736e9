#include "uikit/render/redraw_scheduler.h"

#include <algorithm>
#include <span>
#include <sstream>
#include <utility>

#include "util/log.h"

namespace {

constexpr uint64_t kDrawBasicScore = 100;
constexpr int kTickBudgetMs = 100;
// For each tick that a key is left out, so that the last seats get their turn. It outweighs a fresh
// mark of any weight: a key that costs the whole budget and is marked again at once, as the shared
// screen is when an element over it changes, would otherwise have every tick to itself.
constexpr uint64_t kWaitingBonus =
    kDrawBasicScore * static_cast<uint64_t>(RedrawScheduler::Weight::kOverlappedFrame);
// Waiting for the last tick's frames to reach the screen spares the main thread, whose input goes
// first; but the video must not stand still.
constexpr int kLongestWaitWhileBusyMs = 50;

struct Pace {
  int drawing_below_ms;
  int interval_ms;
};
constexpr Pace kPaces[] = {{13, 20}, {20, 30}, {33, 50}, {66, 100}};
constexpr int kShortestIntervalMs = kPaces[0].interval_ms;
constexpr int kLongestIntervalMs = 200;

uint64_t IndexInRow(RenderKey key) {
  using namespace render_key;
  for (const RenderKey row : {kSecondaryGrid, kGrid, kUserList, kSecondaryStrip, kStrip}) {
    if (key >= row) return key - row;
  }
  return 0;
}

}  // namespace

uint64_t RedrawScheduler::GetBasicScore(RenderKey key) {
  const uint64_t index = IndexInRow(key);
  if (index < kDrawBasicScore) return kDrawBasicScore - index;
  ORVANE_LOG(Error) << (index == kDrawBasicScore ? "score is 0" : "score > DRAW_BASIC_SCORE");
  return 0;
}

int RedrawScheduler::IntervalAfter(int64_t drawing_ms) {
  for (const Pace& pace : kPaces) {
    if (drawing_ms < pace.drawing_below_ms) return pace.interval_ms;
  }
  return kLongestIntervalMs;
}

RedrawScheduler::RedrawScheduler(uikit::CallbackOwner owner, Delegate& delegate,
                                 const RenderConfig& config, RenderStatistics& statistics)
    : owner_(owner),
      delegate_(delegate),
      config_(config),
      statistics_(statistics),
      next_draw_interval_(kShortestIntervalMs) {}

void RedrawScheduler::AddKey(RenderKey key) {
  if (!basic_scores_.contains(key)) basic_scores_[key] = GetBasicScore(key);
}

void RedrawScheduler::MarkDirtyKey(RenderKey key, Weight weight) {
  const auto score = basic_scores_.find(key);
  const uint64_t priority =
      score == basic_scores_.end() ? 0 : score->second * static_cast<uint64_t>(weight);
  if (const auto [mark, is_new] = dirty_keys_.try_emplace(key, priority); !is_new) ++mark->second;
  if (timer_.IsRunning()) return;

  if (config_.traces_frames()) {
    ORVANE_LOG(Trace) << "start timer, next_draw_interval_ = " << next_draw_interval_;
  }
  StartTimer();
}

void RedrawScheduler::ClearDirtyKey(RenderKey key) {
  if (!dirty_keys_.erase(key) || !dirty_keys_.empty()) return;
  ORVANE_LOG(Trace) << "stop timer because no dirty keys";
  timer_.Stop();
}

void RedrawScheduler::Stop() {
  dirty_keys_.clear();
  timer_.Stop();
}

void RedrawScheduler::StartTimer() {
  timer_.StartOnce(next_draw_interval_, [this] { owner_.Run([this] { OnTimer(); }); });
}

void RedrawScheduler::OnTimer() {
  if (dirty_keys_.empty()) {
    ORVANE_LOG(Error) << "no dirty key";
    return;
  }
  const Readiness readiness = delegate_.PrepareToDraw();
  if (readiness == Readiness::kBusy && !busy_since_ms_) busy_since_ms_ = basalt::NowMs();
  if (readiness == Readiness::kUnseen) {
    busy_since_ms_.reset();
    SkipDirtyKeys();
  } else if (readiness == Readiness::kReady ||
             basalt::NowMs() - *busy_since_ms_ >= kLongestWaitWhileBusyMs) {
    busy_since_ms_.reset();
    DrawDirtyKeys();
  }
  statistics_.ReportWhenDue();
  dirty_keys_.empty() ? timer_.Stop() : StartTimer();
}

void RedrawScheduler::SkipDirtyKeys() {
  if (config_.traces_frames()) {
    ORVANE_LOG(Trace) << "window is invisible, skip " << dirty_keys_.size() << " keys";
  }
  dirty_keys_.clear();
  next_draw_interval_ = kShortestIntervalMs;
}

void RedrawScheduler::DrawDirtyKeys() {
  std::ostringstream results;
  int64_t total_ms = 0;
  const std::vector<RenderKey> keys = KeysByPriority();
  size_t next = 0;
  for (; next < keys.size() && total_ms < kTickBudgetMs; ++next) {
    const RenderKey key = keys[next];
    // The mark goes first, so that one which arrives during the draw is kept.
    const auto mark = dirty_keys_.extract(key);
    if (!mark) continue;

    ++statistics_[key].tries;
    results << key << "(" << mark.mapped() << ",";
    const int64_t started = basalt::NowMs();
    if (!delegate_.TryRender(key)) {
      results << "-) ";
      continue;
    }
    const int64_t elapsed_ms = basalt::NowMs() - started;
    total_ms += elapsed_ms;
    ++statistics_[key].renders;
    results << elapsed_ms << "ms) ";
  }
  const int64_t finishing = basalt::NowMs();
  delegate_.FinishDrawing();
  total_ms += basalt::NowMs() - finishing;

  // A key that was marked again while it was drawn has not waited.
  for (const RenderKey key : std::span(keys).subspan(next)) {
    const auto left_out = dirty_keys_.find(key);
    if (left_out == dirty_keys_.end()) continue;
    results << key << "[" << left_out->second << "] ";
    left_out->second += kWaitingBonus;
  }
  next_draw_interval_ = IntervalAfter(total_ms);

  if (!config_.traces_timing()) return;
  ORVANE_LOG(Trace) << "render result: " << results.str();
  ORVANE_LOG(Trace) << "render_all_time = " << total_ms
                    << " next_draw_interval_ = " << next_draw_interval_ << " , skip "
                    << dirty_keys_.size() << " keys";
}

std::vector<RenderKey> RedrawScheduler::KeysByPriority() const {
  std::vector<RenderKey> keys;
  for (const auto& [key, priority] : dirty_keys_) keys.push_back(key);
  std::ranges::sort(keys, [this](RenderKey a, RenderKey b) {
    return std::pair(dirty_keys_.at(b), a) < std::pair(dirty_keys_.at(a), b);
  });
  return keys;
}
