// How the platform tells of trouble. Safe on any thread.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "basalt/export.h"

namespace basalt {

enum class LogLevel {
  kError = 1,    // Something that is required is missing or invalid.
  kFailure = 3,  // An operation failed, or received data was unusable.
  kNotice = 4,   // A request was ignored, or a notable state changed.
  kWarning = 5,  // Unexpected, but harmless.
  kTrace = 6,    // Normal operation.
};

using LogSink = std::function<void(LogLevel level, std::string_view text)>;

// Without a sink, lines go to the debugger, if there is one.
BASALT_EXPORT void Log(LogLevel level, std::string_view text);
// Returns the sink that was set before.
BASALT_EXPORT LogSink SetLogSink(LogSink sink);

using ProblemObserver = std::function<void(const std::string& text)>;

// For faults of our own making, such as a missing skin, string, picture or element. The user gets
// a default and the log a line; a test fails.
BASALT_EXPORT void ReportProblem(std::string text);
// Returns the observer that was set before.
BASALT_EXPORT ProblemObserver SetProblemObserver(ProblemObserver observer);

// As a member, counts its owner among the living of a kind, so that tests notice leaks:
//
//   basalt::LiveObject live_{"view"};
class BASALT_EXPORT LiveObject {
 public:
  // `kind` is a literal.
  explicit LiveObject(const char* kind);
  LiveObject(const LiveObject& other) : LiveObject(other.kind_) {}
  LiveObject& operator=(const LiveObject&) { return *this; }
  ~LiveObject();

  static int Count(std::string_view kind);
  // Only the kinds of which some are alive. Running timers are of the kind "timer".
  static std::map<std::string, int> Counts();

 private:
  const char* kind_;
};

}  // namespace basalt
