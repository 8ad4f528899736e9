// The module's log:
//
//   ORVANE_LOG(Error) << "params is nullptr.";
//   ORVANE_LOG(Trace) << "scheme = " << scheme;
//
// The levels are Error (1), Failure (3), Notice (4), Warning (5) and Trace (6); basalt::LogLevel
// says what each is for. Passwords, codes and tokens are never logged.
#pragma once

#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "basalt/diagnostics.h"

#define ORVANE_LOG(level)                                                         \
  ::LogRecord(static_cast<int>(::basalt::LogLevel::k##level), __FILE__, __LINE__, \
              ::util::QualifiedFunctionName(__PRETTY_FUNCTION__))

// One line of the log, which the destructor hands to the module runtime. Without a runtime it is
// dropped. Usable on any thread.
class LogRecord {
 public:
  LogRecord(int level, std::string_view file, int line, std::string_view function);
  LogRecord(const LogRecord&) = delete;
  LogRecord& operator=(const LogRecord&) = delete;
  ~LogRecord();

  // Takes what a stream takes, and also wide text, enumerators and null pointers.
  template <typename T>
  LogRecord& operator<<(const T& value) {
    if constexpr (std::is_null_pointer_v<T>) {
      WritePointer(nullptr);
    } else if constexpr (std::is_convertible_v<T, const char*>) {
      WriteText(static_cast<const char*>(value));
    } else if constexpr (std::is_convertible_v<T, const wchar_t*>) {
      WriteText(static_cast<const wchar_t*>(value));
    } else if constexpr (std::is_convertible_v<T, std::wstring_view>) {
      WriteText(std::wstring_view(value));
    } else if constexpr (std::is_convertible_v<T, const void*>) {
      WritePointer(value);
    } else if constexpr (std::is_enum_v<T>) {
      stream_ << +static_cast<std::underlying_type_t<T>>(value);
    } else {
      stream_ << value;
    }
    return *this;
  }

 private:
  void WriteText(const char* text);
  void WriteText(const wchar_t* text);
  void WriteText(std::wstring_view text);
  void WritePointer(const void* pointer);

  std::ostringstream stream_;
  int level_;
  int line_;
  std::string file_;
  std::string function_;
};

namespace util {

// "AppView::BuildAlert" from "void AppView::BuildAlert(int) const". A lambda goes by the function
// that contains it.
std::string QualifiedFunctionName(std::string_view signature);

// What may be logged of a URL, whose query and fragment can hold passwords and tokens.
std::string WithoutQuery(std::string_view url);

// Makes what the platform libraries log part of the module's log, for as long as it lives.
class PlatformLogForwarder {
 public:
  PlatformLogForwarder();
  PlatformLogForwarder(const PlatformLogForwarder&) = delete;
  PlatformLogForwarder& operator=(const PlatformLogForwarder&) = delete;
  ~PlatformLogForwarder();

 private:
  basalt::LogSink previous_sink_;
};

}  // namespace util
