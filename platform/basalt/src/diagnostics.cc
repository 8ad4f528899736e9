/*
 * Keeps the process's log sink, its problem observer and a count of live objects by kind, all
 * behind one mutex. Log and ReportProblem copy the callback under the lock and call it after
 * letting go. LiveObject counts itself up when constructed and down when destroyed, so the counts
 * show what is still alive.
 */
#include "basalt/diagnostics.h"

#include <windows.h>

#include <mutex>
#include <utility>

#include "basalt/never_destroyed.h"
#include "basalt/strings.h"

namespace basalt {
namespace {

struct Diagnostics {
  std::mutex mutex;
  LogSink sink;
  ProblemObserver observer;
  std::map<std::string, int, std::less<>> live_counts;
};

Diagnostics& State() {
  static NeverDestroyed<Diagnostics> state;
  return *state;
}

// Callbacks are called through a copy and without the lock, so that they may log themselves.
template <typename Callback>
Callback LockedCopy(const Callback& callback) {
  // The argument is a reference into the state, so the copy is made here, under the lock, where no
  // setter can change it meanwhile.
  const std::lock_guard lock(State().mutex);
  return callback;
}

void ChangeLiveCount(std::string_view kind, int change) {
  const std::lock_guard lock(State().mutex);
  auto& counts = State().live_counts;
  auto entry = counts.find(kind);
  // The map's transparent comparison finds a string_view directly, so a string is built only for
  // the first object of a kind.
  if (entry == counts.end()) entry = counts.emplace(kind, 0).first;
  entry->second += change;
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
  // Because a copy is called, a sink can still run on another thread just after SetLogSink has
  // replaced it. What it uses must outlive that call.
  if (const LogSink sink = LockedCopy(State().sink)) {
    sink(level, text);
  } else if (IsDebuggerPresent()) {
    OutputDebugStringW((ToWide(text) + L'\n').c_str());
  }
}

LogSink SetLogSink(LogSink sink) {
  const std::lock_guard lock(State().mutex);
  // The previous sink is returned, so that a caller can put it back.
  return std::exchange(State().sink, std::move(sink));
}

void ReportProblem(std::string text) {
  Log(LogLevel::kError, text);
  // The observer comes after the log, so the text is logged even if the observer does not return.
  if (const ProblemObserver observer = LockedCopy(State().observer)) observer(text);
}

ProblemObserver SetProblemObserver(ProblemObserver observer) {
  const std::lock_guard lock(State().mutex);
  return std::exchange(State().observer, std::move(observer));
}

LiveObject::LiveObject(const char* kind) : kind_(kind) { ChangeLiveCount(kind_, +1); }

LiveObject::~LiveObject() { ChangeLiveCount(kind_, -1); }

// Counts leaves out kinds at zero; indexing its temporary map then gives 0 for those and for
// unknown kinds.
int LiveObject::Count(std::string_view kind) { return Counts()[std::string(kind)]; }

std::map<std::string, int> LiveObject::Counts() {
  const std::lock_guard lock(State().mutex);
  std::map<std::string, int> counts;
  for (const auto& [kind, count] : State().live_counts) {
    // Entries stay in the state at zero, and skipping them makes an empty result mean that nothing
    // is alive.
    if (count != 0) counts.emplace(kind, count);
  }
  return counts;
}

}  // namespace basalt
