#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "uikit/element/timer_callback.h"
#include "util/exclusive_lock.h"
#include "util/thread_pool.h"

namespace {

using testing::ElementsAre;

void DispatchWaitingMessages() {
  for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
}

TEST(ThreadPoolTest, RunsTasksLaterInOrderOnItsOwnThread) {
  ThreadPool pool;
  std::vector<int> order;
  const auto note = [&](int number) {
    order.push_back(number);
    return GetCurrentThreadId();
  };
  std::future<DWORD> ran_on;
  pool.enqueue(note, 1);
  auto failed = pool.enqueue([] { throw std::logic_error("the others go on"); });
  std::thread([&] { ran_on = pool.enqueue(note, 2); }).join();
  pool.enqueue([&] { pool.enqueue(note, 3); });
  EXPECT_TRUE(order.empty());

  DispatchWaitingMessages();
  EXPECT_THAT(order, ElementsAre(1, 2, 3));
  EXPECT_EQ(ran_on.get(), GetCurrentThreadId());
  EXPECT_THROW(failed.get(), std::logic_error);
}

TEST(ThreadPoolTest, DoesNothingOnceStopped) {
  ThreadPool pool;
  bool ran = false;
  pool.enqueue([&] { ran = true; });
  pool.Stop();
  EXPECT_THROW(pool.enqueue([] {}), std::runtime_error);
  DispatchWaitingMessages();
  EXPECT_FALSE(ran);
}

TEST(ExclusiveLockTest, AdmitsOneThreadAtATime) {
  constexpr int kRounds = 500;
  framework::ExclusiveLock lock;
  int count = 0;
  const auto work = [&] {
    for (int i = 0; i < kRounds; ++i) {
      const framework::AutoExclusiveLock guard(lock);
      const int seen = count;
      std::this_thread::yield();
      count = seen + 1;
    }
  };
  std::thread other(work);
  work();
  other.join();
  EXPECT_EQ(count, 2 * kRounds);
}

struct Owner : std::enable_shared_from_this<Owner> {
  Owner(std::shared_ptr<Owner>* holder, std::vector<ZRTimerId>* calls)
      : holder(holder), calls(calls) {}

  void OnTimer(ZRTimerId id) {
    holder->reset();
    calls->push_back(id);
  }
  void OnAsyncCall() { calls->push_back(0); }

  std::shared_ptr<Owner>* holder;
  std::vector<ZRTimerId>* calls;
  CZRTimerCallbackPtr<Owner> timer{this, &Owner::OnTimer};
  CZRAsyncCallbackPtr<Owner> deferred{this, &Owner::OnAsyncCall};
};

TEST(TimerCallbackTest, TheOwnerSurvivesItsOwnCallAndHearsNothingAfterwards) {
  basalt::ManualClock clock;
  std::vector<ZRTimerId> calls;
  std::shared_ptr<Owner> owner;
  owner = std::make_shared<Owner>(&owner, &calls);
  owner->deferred.Post();
  owner->timer.SetInterval(10, 1);
  owner->timer.SetTimeout(10, 2);
  clock.Advance(100);
  EXPECT_THAT(calls, ElementsAre(0, 1));

  std::make_shared<Owner>(&owner, &calls)->deferred.Post();
  basalt::RunPostedCalls();
  EXPECT_THAT(calls, ElementsAre(0, 1));
}

}  // namespace
