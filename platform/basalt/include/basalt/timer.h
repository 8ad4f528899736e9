// Timers and deferred calls of the main thread.
//
// Callbacks run wherever that thread dispatches messages, modal loops included, and never inside
// the call that set them up. A callback may stop, restart or destroy its own timer. A repeating
// timer is not entered again while its callback runs, and does not make up for ticks it missed.
// While nothing is due, the thread is not woken.
#pragma once

#include <cstdint>
#include <functional>

#include "atl/guid.h"
#include "basalt/export.h"

namespace basalt {

// Milliseconds on the steady clock that the timers follow. Animations use it too, so that a test
// which advances the clock moves them as well.
BASALT_EXPORT int64_t NowMs();

// Calls `function` on a later turn of the main thread's loop, in the order of posting. Other
// threads may post once the main thread has started the platform or used this header.
BASALT_EXPORT void Post(std::function<void()> function);

// Stops when it is destroyed.
class BASALT_EXPORT Timer {
 public:
  Timer() = default;
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer() { Stop(); }

  // Starting a running timer replaces its delay and its function.
  void StartOnce(int delay_ms, std::function<void()> function);
  void StartRepeating(int interval_ms, std::function<void()> function);
  void Stop();

  // A one-shot timer has stopped by the time its function is called.
  bool IsRunning() const;

 private:
  uint64_t ticket_ = 0;
};

// For tests. Runs what was posted, and what that posts in turn.
BASALT_EXPORT void RunPostedCalls();

// For tests. Moves the clock forward, firing each timer at its due time on the way.
BASALT_EXPORT void AdvanceClock(int milliseconds);

// For tests. While one exists, the clock moves only when it is advanced.
class BASALT_EXPORT ManualClock {
 public:
  ManualClock();
  ManualClock(const ManualClock&) = delete;
  ManualClock& operator=(const ManualClock&) = delete;
  ~ManualClock();

  void Advance(int milliseconds) { AdvanceClock(milliseconds); }
};

}  // namespace basalt

// Tells the timers or deferred calls of one callback apart. Wide enough for an address.
using ZRTimerId = uintptr_t;

struct IZRTimerCallback : IUnknown {
  virtual void OnTimer(ZRTimerId id) = 0;
};
ATL_INTERFACE_ID(IZRTimerCallback, "5B90D7E3-4A68-4C1F-B325-E8F61A07C94D");

struct IZRAsyncCallback : IUnknown {
  virtual void OnAsyncCall(ZRTimerId id) = 0;
};
ATL_INTERFACE_ID(IZRAsyncCallback, "E2A43C16-D87B-4905-96FA-3B1C50D8A7E2");

// The same service for COM callbacks, which it keeps alive while they have something pending.
namespace ZRTimer {

// As the id to erase: everything that the callback has pending.
inline constexpr ZRTimerId kAllIds = 0;

// Setting a callback and id that are running restarts that timer. False for a null callback.
BASALT_EXPORT bool SetInterval(int interval_ms, IZRTimerCallback* callback, ZRTimerId id);
BASALT_EXPORT bool SetTimeout(int delay_ms, IZRTimerCallback* callback, ZRTimerId id);
BASALT_EXPORT void EraseTimerCallback(IZRTimerCallback* callback, ZRTimerId id);

// A callback and id that are already waiting are called once.
BASALT_EXPORT bool SetAsyncCallback(IZRAsyncCallback* callback, ZRTimerId id);
BASALT_EXPORT void EraseAsyncCallback(IZRAsyncCallback* callback, ZRTimerId id);

}  // namespace ZRTimer
