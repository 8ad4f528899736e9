/*
 * Exercises timers, posted calls and the callback interface over them in two ways. With a
 * ManualClock, Advance runs what falls due, and time stands still otherwise; without one, the
 * tests dispatch the thread's messages or run the posted calls themselves. Callbacks leave their
 * traces in strings, counters and a recorder, and counts of live objects show what is still held.
 */
#include "basalt/timer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "atl/ref_counted.h"
#include "basalt/boot.h"
#include "basalt/diagnostics.h"

namespace basalt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Returns the number of messages that it took.
int DispatchUntil(const bool& done) {
  int count = 0;
  // `done` is read before each wait, so a callback that sets it ends the loop without one more
  // message. GetMessageW returns 0 for WM_QUIT and -1 for an error, and both end it too.
  for (MSG message; !done && GetMessageW(&message, nullptr, 0, 0) > 0; ++count) {
    DispatchMessageW(&message);
  }
  return count;
}

struct Recorder : ATL::RefCounted<IZRTimerCallback, IZRAsyncCallback> {
  void OnTimer(ZRTimerId id) override { ids.push_back(id); }
  void OnAsyncCall(ZRTimerId id) override { ids.push_back(id); }

  std::vector<ZRTimerId> ids;
  LiveObject live{"recorder"};
};

TEST(TimerTest, FiresInOrderOfTimeWithTheClockAtEachDueTime) {
  ManualClock clock;
  const int64_t start = NowMs();
  std::string story;
  const auto note = [&](const char* name) {
    // `name` is captured by value because the parameter is gone when the callback runs.
    return [&, name] { story += name + std::to_string(NowMs() - start); };
  };
  Timer repeating, once, restarted;
  repeating.StartRepeating(100, note(" r"));
  once.StartOnce(150, [&] { Post(note(" posted")); });
  restarted.StartOnce(10, note(" replaced"));
  // Starting a pending timer again replaces both its time and its callback, so " replaced" never
  // appears.
  restarted.StartOnce(250, note(" o"));

  // One jump of 299 ms, yet each callback reads its own due time, and the posted call still sees
  // 150. The third repeat, at 300, stays out.
  clock.Advance(299);
  EXPECT_EQ(story, " r100 posted150 r200 o250");
  EXPECT_TRUE(repeating.IsRunning());
  EXPECT_FALSE(once.IsRunning());
  EXPECT_EQ(LiveObject::Count("timer"), 1);
}

TEST(TimerTest, ACallbackMayDestroyOrRestartItsTimer) {
  ManualClock clock;
  std::string story;
  auto doomed = std::make_unique<Timer>();
  // The callback destroys the timer that owns it and then reads its captured string, so the
  // function must stay alive until it returns.
  doomed->StartRepeating(1, [&, captured = std::string(40, 'x')] {
    doomed.reset();
    story += captured;
  });
  Timer restless;
  int restarts = 0;
  std::function<void()> restart = [&] {
    ++restarts;
    restless.StartOnce(0, restart);
  };
  restless.StartOnce(0, restart);

  clock.Advance(5);
  EXPECT_EQ(story.size(), 40u);
  // One firing at the start and one for each of the 5 ms: a zero delay set inside a callback waits
  // for the next millisecond, or Advance would never return.
  EXPECT_EQ(restarts, 6);
}

TEST(TimerTest, OthersFireInsideACallbacksModalLoopButItIsNotEnteredAgain) {
  Timer modal, closer;
  bool closed = false;
  int entries = 0;
  closer.StartOnce(3600'000, [] {});
  modal.StartRepeating(1, [&] {
    ++entries;
    // Moves a timer from an hour away to 40 ms while another callback is running, so the wake-up
    // must be brought forward from in there.
    closer.StartOnce(40, [&] { Post([&] { closed = true; }); });
    DispatchUntil(closed);
    modal.Stop();
  });
  DispatchUntil(closed);
  // The 1 ms timer fell due many times during the inner loop and was not entered again.
  EXPECT_EQ(entries, 1);
}

TEST(TimerTest, DoesNotWakeTheThreadWhileNothingIsDue) {
  Timer stopped, last;
  bool done = false;
  stopped.StartRepeating(1, [] {});
  // Were it still waking the thread, some 200 messages would arrive before `last` fires.
  stopped.Stop();
  last.StartOnce(200, [&] { done = true; });
  // The system's timer can be early once, and earlier tests can have left a wake-up behind.
  EXPECT_LE(DispatchUntil(done), 5);
}

TEST(PostTest, CarriesACallFromAnotherThread) {
  ASSERT_TRUE(Util::Boot::InitPlatformCoreConfig());
  bool done = false;
  DWORD thread_id = 0;
  const std::jthread sender([&] {
    Post([&] {
      // Runs on the thread that dispatches, so the plain variables need no lock.
      thread_id = GetCurrentThreadId();
      done = true;
    });
  });
  DispatchUntil(done);
  EXPECT_EQ(thread_id, GetCurrentThreadId());
}

TEST(ZRTimerTest, AnIdRestartsAndZeroErasesAll) {
  ManualClock clock;
  const auto recorder = ATL::MakeRef<Recorder>();
  const auto bystander = ATL::MakeRef<Recorder>();
  ZRTimer::SetTimeout(10, recorder, 0);
  ZRTimer::SetTimeout(30, recorder, 0);
  // 0xFFFFFFFF is an id like others: it fires at 20 and 40, with id 0 between them at 30.
  ZRTimer::SetInterval(20, recorder, 0xFFFFFFFF);
  ZRTimer::SetInterval(5, recorder, 2);
  ZRTimer::SetTimeout(100, bystander, 2);
  // Ids belong to their callback object, so the bystander's timer 2 lives on.
  ZRTimer::EraseTimerCallback(recorder, 2);

  clock.Advance(40);
  ZRTimer::EraseTimerCallback(recorder, ZRTimer::kAllIds);
  clock.Advance(100);
  EXPECT_THAT(recorder->ids, ElementsAre(0xFFFFFFFF, 0, 0xFFFFFFFF));
  EXPECT_THAT(bystander->ids, ElementsAre(2));
}

TEST(ZRTimerTest, DeferredCallsAreLaterNotDoubledAndErasable) {
  const auto recorder = ATL::MakeRef<Recorder>();
  for (const ZRTimerId id : {1, 2, 1, 3}) ZRTimer::SetAsyncCallback(recorder, id);
  ZRTimer::EraseAsyncCallback(recorder, 2);
  EXPECT_THAT(recorder->ids, IsEmpty());
  RunPostedCalls();
  EXPECT_THAT(recorder->ids, ElementsAre(1, 3));

  // An erased call can be set again at once.
  ZRTimer::SetAsyncCallback(recorder, 1);
  ZRTimer::EraseAsyncCallback(recorder, ZRTimer::kAllIds);
  ZRTimer::SetAsyncCallback(recorder, 1);
  RunPostedCalls();
  EXPECT_THAT(recorder->ids, ElementsAre(1, 3, 1));
}

TEST(ZRTimerTest, TheEndOfThePlatformLetsGoOfEveryCallback) {
  // The temporaries are gone after these lines, so the two recorders counted are held by the
  // timers alone.
  ZRTimer::SetInterval(10, ATL::MakeRef<Recorder>(), 1);
  ZRTimer::SetAsyncCallback(ATL::MakeRef<Recorder>(), 1);
  EXPECT_EQ(LiveObject::Count("recorder"), 2);
  Util::Misc::OnExitCoreCenter();
  Util::Misc::ClearDeadQueue();
  EXPECT_THAT(LiveObject::Counts(), IsEmpty());
}

}  // namespace
}  // namespace basalt
