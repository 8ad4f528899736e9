#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "basalt/diagnostics.h"
#include "taskloom/message_loop.h"
#include "taskloom/message_window.h"

namespace basalt {

// Runs all timers of the main thread off one system timer, which is set for the earliest of them.
class Scheduler {
 public:
  // Never zero and never used twice.
  using Ticket = uint64_t;
  enum class Repeat { kNo, kYes };

  // Belongs to the thread that first asks for it.
  static Scheduler& Get();

  Scheduler();

  bool IsOperational() const { return window_.handle() != nullptr; }

  Ticket Add(int delay_ms, Repeat repeat, std::function<void()> function);
  bool IsScheduled(Ticket ticket) const { return timers_.contains(ticket); }
  void Cancel(Ticket ticket);
  void CancelAll();

  // Fires the earliest timer that is due by `time`, first moving the clock to it if need be.
  bool FireNextDueBy(int64_t time);

  // To be called after the clock was held, resumed or moved.
  void OnClockChanged();

  TaskLoom::MessageLoop& posted_calls() { return posted_calls_; }

 private:
  struct Entry {
    Ticket ticket;
    int64_t due;
    int interval;
    Repeat repeat;
    std::function<void()> function;
    bool firing = false;
  };

  // An entry outlives its cancellation while its function runs; the timer counts as gone at once.
  struct Slot {
    std::shared_ptr<Entry> entry;
    LiveObject live{"timer"};
  };

  std::shared_ptr<Entry> FindEarliest() const;
  void Fire(Entry& entry);
  void UpdateSystemTimer();
  bool OnMessage(UINT message);

  std::map<Ticket, Slot> timers_;
  Ticket last_ticket_ = 0;
  int firing_depth_ = 0;
  std::optional<int64_t> system_timer_due_;
  TaskLoom::MessageWindow window_;
  TaskLoom::MessageLoopForUI posted_calls_;
};

}  // namespace basalt
