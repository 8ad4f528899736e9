/*
 * Runs functions later through the shared Scheduler, and lets AdvanceClock and ManualClock move
 * time by hand. A Timer keeps just the ticket of its current entry, 0 standing for none; each
 * start adds the new entry first and then cancels the one it replaces. Whoever changes the Clock
 * here calls OnClockChanged afterwards, so that the scheduler takes note of the new time.
 */
#include "basalt/timer.h"

#include <utility>

#include "clock.h"
#include "scheduler.h"

namespace basalt {

int64_t NowMs() { return Clock::Get().Now(); }

void Post(std::function<void()> function) {
  Scheduler::Get().posted_calls().PostTask(std::move(function));
}

// The old function goes last, because it may hold the last reference to this timer's owner.
void Timer::StartOnce(int delay_ms, std::function<void()> function) {
  Scheduler& scheduler = Scheduler::Get();
  const auto ticket = scheduler.Add(delay_ms, Scheduler::Repeat::kNo, std::move(function));
  scheduler.Cancel(std::exchange(ticket_, ticket));
}

void Timer::StartRepeating(int interval_ms, std::function<void()> function) {
  Scheduler& scheduler = Scheduler::Get();
  const auto ticket = scheduler.Add(interval_ms, Scheduler::Repeat::kYes, std::move(function));
  scheduler.Cancel(std::exchange(ticket_, ticket));
}

void Timer::Stop() {
  if (ticket_) Scheduler::Get().Cancel(std::exchange(ticket_, 0));
}

bool Timer::IsRunning() const { return ticket_ && Scheduler::Get().IsScheduled(ticket_); }

void RunPostedCalls() {
  while (Scheduler::Get().posted_calls().RunNextTask()) {
  }
}

void AdvanceClock(int milliseconds) {
  const int64_t end = NowMs() + milliseconds;
  // Posted calls run before each look for a due timer, and once more after the last one has fired,
  // since either kind may schedule the other.
  do {
    RunPostedCalls();
  } while (Scheduler::Get().FireNextDueBy(end));
  Clock::Get().SkipTo(end);
  Scheduler::Get().OnClockChanged();
}

ManualClock::ManualClock() {
  Clock::Get().Hold();
  Scheduler::Get().OnClockChanged();
}

ManualClock::~ManualClock() {
  Clock::Get().Resume();
  Scheduler::Get().OnClockChanged();
}

}  // namespace basalt
