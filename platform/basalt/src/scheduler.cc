#include "scheduler.h"

#include <algorithm>
#include <utility>

#include "basalt/never_destroyed.h"
#include "clock.h"

namespace basalt {
namespace {

constexpr wchar_t kWindowClass[] = L"BasaltTimers";
constexpr UINT_PTR kSystemTimerId = 1;

}  // namespace

Scheduler& Scheduler::Get() {
  static NeverDestroyed<Scheduler> scheduler;
  return *scheduler;
}

Scheduler::Scheduler()
    : window_(kWindowClass, [this](UINT message, WPARAM, LPARAM) { return OnMessage(message); }) {}

Scheduler::Ticket Scheduler::Add(int delay_ms, Repeat repeat, std::function<void()> function) {
  // A timer that sets itself again without delay must still let time pass.
  const int64_t due = Clock::Get().Now() + std::max(delay_ms, firing_depth_ > 0 ? 1 : 0);
  const Ticket ticket = ++last_ticket_;
  timers_[ticket].entry =
      std::make_shared<Entry>(ticket, due, std::max(delay_ms, 1), repeat, std::move(function));
  UpdateSystemTimer();
  return ticket;
}

void Scheduler::Cancel(Ticket ticket) {
  // Destroyed last: what the function has captured may stop other timers as it goes.
  const auto cancelled = timers_.extract(ticket);
  UpdateSystemTimer();
}

void Scheduler::CancelAll() {
  while (!timers_.empty()) Cancel(timers_.begin()->first);
}

bool Scheduler::FireNextDueBy(int64_t time) {
  const std::shared_ptr<Entry> entry = FindEarliest();
  if (!entry || entry->due > time) return false;
  Clock::Get().SkipTo(entry->due);
  Fire(*entry);
  return true;
}

void Scheduler::OnClockChanged() {
  KillTimer(window_.handle(), kSystemTimerId);
  system_timer_due_.reset();
  UpdateSystemTimer();
}

std::shared_ptr<Scheduler::Entry> Scheduler::FindEarliest() const {
  std::shared_ptr<Entry> earliest;
  for (const auto& [ticket, slot] : timers_) {
    if (!slot.entry->firing && (!earliest || slot.entry->due < earliest->due)) {
      earliest = slot.entry;
    }
  }
  return earliest;
}

void Scheduler::Fire(Entry& entry) {
  if (entry.repeat == Repeat::kYes) {
    const int64_t now = Clock::Get().Now();
    entry.due += entry.interval;
    if (entry.due <= now) entry.due = now + entry.interval;
  } else {
    timers_.erase(entry.ticket);
  }

  // The other timers go on if the function enters a modal loop.
  entry.firing = true;
  UpdateSystemTimer();
  ++firing_depth_;
  if (entry.function) entry.function();
  --firing_depth_;
  entry.firing = false;
  UpdateSystemTimer();
}

void Scheduler::UpdateSystemTimer() {
  const int64_t now = Clock::Get().Now();
  std::optional<int64_t> due;
  const std::shared_ptr<Entry> next = FindEarliest();
  if (next && (!Clock::Get().held() || next->due <= now)) due = next->due;
  if (due == system_timer_due_) return;

  system_timer_due_ = due;
  if (due) {
    const auto delay = static_cast<UINT>(std::max<int64_t>(*due - now, 0));
    SetTimer(window_.handle(), kSystemTimerId, delay, nullptr);
  } else {
    KillTimer(window_.handle(), kSystemTimerId);
  }
}

bool Scheduler::OnMessage(UINT message) {
  if (message != WM_TIMER) return false;
  const int64_t now = Clock::Get().Now();
  // The system counts in coarser steps than our clock, so it can be a little early.
  if (!FireNextDueBy(now)) OnClockChanged();
  while (FireNextDueBy(now)) {
  }
  return true;
}

}  // namespace basalt
