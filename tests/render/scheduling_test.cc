/*
 * Checks when marked keys are drawn and in what order, along with the arithmetic of scores,
 * intervals and target sizes, the tickets for pending draws and the worker's queue. The fixture is
 * itself the scheduler's delegate: a test marks keys, moves a manual clock, and the ticks that
 * fall due call back into TryRender, which records the keys. No real time passes, so the tests can
 * pin a tick to the millisecond.
 */
#include <gmock/gmock.h>

#include <vector>

#include "basalt/diagnostics.h"
#include "hv/geometry.h"
#include "uikit/render/pending_draws.h"
#include "uikit/render/redraw_scheduler.h"
#include "uikit/render/target_size.h"
#include "uikit/render/worker_thread.h"

namespace {

using render_key::kGrid;
using testing::ElementsAre;
using testing::IsEmpty;
using Readiness = RedrawScheduler::Readiness;
using Weight = RedrawScheduler::Weight;

// The scheduler keeps to its delegate, configuration and statistics, so it is declared last: it is
// built after them and destroyed before them.
class Scheduling : public testing::Test, RedrawScheduler::Delegate {
 protected:
  // Adds the key each time, so a repeated Mark also adds a key that is already known.
  void Mark(RenderKey key, Weight weight = Weight::kVideo) {
    scheduler_.AddKey(key);
    scheduler_.MarkDirtyKey(key, weight);
  }

  // Ticks that fall due run inside Advance. The list is emptied on return, so each call tells only
  // of its own stretch of time.
  std::vector<RenderKey> DrawnWithin(int milliseconds) {
    clock_.Advance(milliseconds);
    return std::exchange(drawn_, {});
  }

  Readiness PrepareToDraw() override { return readiness_; }
  void FinishDrawing() override { finished_after_.push_back(drawn_.size()); }
  bool TryRender(RenderKey key) override {
    drawn_.push_back(key);
    // The exchange makes only one draw slow; the next one costs nothing again.
    if (draw_ms_) clock_.Advance(std::exchange(draw_ms_, 0));
    if (key == dear_key_) {
      clock_.Advance(120);
      // As when an element over the video changed while it was drawn.
      scheduler_.MarkDirtyKey(key, dear_mark_);
    }
    return true;
  }

  basalt::ManualClock clock_;
  Readiness readiness_ = Readiness::kReady;
  std::vector<size_t> finished_after_;  // How many keys had been drawn, at each end of drawing.
  int draw_ms_ = 0;
  // Takes more than a tick's budget every time, and is marked again as it is drawn.
  RenderKey dear_key_ = 0;
  Weight dear_mark_ = Weight::kVideo;
  std::vector<RenderKey> drawn_;
  const RenderConfig config_;
  RenderStatistics statistics_{config_};
  RedrawScheduler scheduler_{{}, *this, config_, statistics_};
};

// kGrid + 9 leads by its weight. Three marks lift kGrid + 2 above kGrid + 1, which was marked
// once, but not above kGrid. The cleared key is not drawn, and the timer is gone once nothing is
// left to draw.
TEST_F(Scheduling, DrawsEachKeyOnceAndTheMostImportantFirst) {
  Mark(kGrid + 100);
  Mark(kGrid + 5);
  Mark(kGrid + 1);
  Mark(kGrid);
  Mark(kGrid + 9, Weight::kOverlappedFrame);
  for (int i = 0; i < 3; ++i) Mark(kGrid + 2);
  Mark(kGrid + 7);
  scheduler_.ClearDirtyKey(kGrid + 7);

  EXPECT_THAT(DrawnWithin(19), IsEmpty());
  EXPECT_THAT(DrawnWithin(1),
              ElementsAre(kGrid + 9, kGrid, kGrid + 2, kGrid + 1, kGrid + 5, kGrid + 100));
  EXPECT_EQ(basalt::LiveObject::Count("timer"), 0);
}

TEST_F(Scheduling, SlowTickStopsEarlyAndFavoursWhatItLeftOut) {
  Mark(kGrid);
  Mark(kGrid + 1);
  draw_ms_ = 120;
  EXPECT_THAT(DrawnWithin(20), ElementsAre(kGrid));

  Mark(kGrid);
  // The slow tick cost 120 ms, and a cost above 65 ms sets the interval to 200 ms. The key left
  // out then goes before kGrid, which would otherwise come first.
  EXPECT_THAT(DrawnWithin(199), IsEmpty());
  EXPECT_THAT(DrawnWithin(1), ElementsAre(kGrid + 1, kGrid));
}

TEST_F(Scheduling, AKeyThatTakesEveryTickLetsWhatItLeftOutGoFirst) {
  for (const Weight weight : {Weight::kVideo, Weight::kSelection, Weight::kOverlappedFrame}) {
    SCOPED_TRACE(static_cast<int>(weight));
    dear_key_ = kGrid;
    dear_mark_ = weight;
    Mark(kGrid);
    Mark(kGrid + 1);
    Mark(kGrid + 2);
    // In the first round the tick at 20 ms lasts until 140 ms, so the next one comes at 340 ms,
    // beyond this stretch of 300 ms.
    EXPECT_THAT(DrawnWithin(300), ElementsAre(kGrid));
    EXPECT_THAT(DrawnWithin(300), ElementsAre(kGrid + 1, kGrid + 2, kGrid));

    // kGrid was marked again during its last draw. Without this clearing the mark would reach into
    // the round of the next weight.
    dear_key_ = 0;
    for (const RenderKey key : {kGrid, kGrid + 1, kGrid + 2}) scheduler_.ClearDirtyKey(key);
  }
}

TEST_F(Scheduling, InvisibleWindowDropsItsMarks) {
  readiness_ = Readiness::kUnseen;
  Mark(kGrid);
  EXPECT_THAT(DrawnWithin(20), IsEmpty());
  readiness_ = Readiness::kReady;
  Mark(kGrid + 1);
  EXPECT_THAT(DrawnWithin(20), ElementsAre(kGrid + 1));
}

TEST_F(Scheduling, BusyWindowKeepsItsMarksForALaterTick) {
  readiness_ = Readiness::kBusy;
  Mark(kGrid + 1);
  Mark(kGrid);
  EXPECT_THAT(DrawnWithin(40), IsEmpty());
  EXPECT_THAT(finished_after_, IsEmpty());

  readiness_ = Readiness::kReady;
  EXPECT_THAT(DrawnWithin(20), ElementsAre(kGrid, kGrid + 1));
  EXPECT_THAT(finished_after_, ElementsAre(2));  // Once a tick, after all its keys.

  readiness_ = Readiness::kBusy;
  Mark(kGrid);
  // The window stays busy this time, yet the mark is served after more than 59 ms and within 80
  // ms.
  EXPECT_THAT(DrawnWithin(59), IsEmpty());
  EXPECT_THAT(DrawnWithin(21), ElementsAre(kGrid));  // But only for so long.
  EXPECT_EQ(basalt::LiveObject::Count("timer"), 0);
}

TEST(RenderArithmetic, ScoresAndIntervals) {
  // From 10001 on, the rows fit 100 less the key's last three digits, but not below 0: 12099 gives
  // 1, and 20100 gives 0.
  const std::pair<RenderKey, uint64_t> kScores[] = {
      {6666, 100}, {10001, 99}, {11000, 100}, {12099, 1}, {19999, 0}, {20100, 0}, {21005, 95}};
  for (const auto& [key, score] : kScores) {
    EXPECT_EQ(RedrawScheduler::GetBasicScore(key), score) << key;
  }
  const std::pair<int, int> kIntervals[] = {{12, 20}, {13, 30}, {20, 50}, {65, 100}, {66, 200}};
  for (const auto& [cost, interval] : kIntervals) {
    EXPECT_EQ(RedrawScheduler::IntervalAfter(cost), interval) << cost;
  }
}

TEST(RenderArithmetic, TargetSizes) {
  const std::pair<uint32_t, uint32_t> kLevels[] = {
      {1920, 1920}, {1921, 2560}, {3840, 4096}, {7680, 1920}};
  for (const auto& [edge, level] : kLevels) EXPECT_EQ(TargetLevelForEdge(edge), level) << edge;

  // A frame of 1000 x 600 grows by half to 1500 x 900, which fits the screen. 1000 x 800 would
  // become 1500 x 1200, higher than 1088, and keeps its size.
  constexpr SIZE kScreen = {1928, 1088};
  const struct {
    RenderKey key;
    SIZE frame;
    SIZE target;
  } kCases[] = {{12, {100, 60}, {480, 270}},
                {10003, {100, 60}, {188, 106}},
                {kGrid, {1000, 600}, {1500, 900}},
                {kGrid, {1000, 800}, {1000, 800}},
                {render_key::kPresenter, {100, 60}, {1928, 1920}}};
  for (const auto& [key, frame, target] : kCases) {
    const SIZE least = DefaultTargetSize(key, kDefaultTargetLevel, kScreen);
    EXPECT_TRUE(TargetSizeForFrame(frame, least, kScreen) == target) << key;
  }
}

TEST(PendingDrawTickets, OnlyTheNewestIsGoodAndOnlyOnce) {
  PendingDraws draws;
  int count = 0;
  const auto draw = [&] { ++count; };
  const auto replaced = draws.Issue(kGrid);
  const auto newest = draws.Issue(kGrid);
  const auto cancelled = draws.Issue(kGrid + 1);
  EXPECT_TRUE(draws.Cancel(kGrid + 1));

  // A refused ticket neither runs the draw nor uses up the newest one, which is still good two
  // lines on.
  EXPECT_FALSE(draws.Redeem(kGrid, replaced, draw));
  EXPECT_FALSE(draws.Redeem(kGrid + 1, cancelled, draw));
  EXPECT_TRUE(draws.Redeem(kGrid, newest, draw));
  EXPECT_FALSE(draws.Redeem(kGrid, newest, draw));
  EXPECT_EQ(count, 1);
}

TEST(WorkerThread, RunsEveryTaskInOrderBeforeItStops) {
  framework::Thread worker;
  std::vector<int> order;
  for (const int task : {1, 2, 3}) worker.enqueue([&order, task] { order.push_back(task); });
  // Stop returns only after the queued tasks have run, so the vector can be read here without a
  // lock.
  worker.Stop();
  EXPECT_THAT(order, ElementsAre(1, 2, 3));
  EXPECT_THROW(worker.enqueue([] {}), std::runtime_error);
}

}  // namespace
