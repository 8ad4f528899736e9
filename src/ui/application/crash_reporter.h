#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The agent of the optional library bugreport.dll. The order of the operations is that library's.
struct ICrashAgent {
  // Called on any thread, until the process ends, when the agent needs the log file.
  using LogFileCallback = void (*)(ICrashAgent* agent, void* context);

  virtual void Release() = 0;
  virtual void SetLogFileCallback(LogFileCallback callback, void* context) = 0;
  virtual void SetLogFile(const wchar_t* path, int reserved) = 0;
  virtual void SetUserId(uint64_t id) = 0;
  virtual void SetUserText(const wchar_t* text, size_t length) = 0;
  virtual void SetUserAccount(int number, int reserved, const wchar_t* name) = 0;
};

// Null when the library is not installed. The agent is never released: it has to outlast everything
// that could crash.
ICrashAgent* LoadCrashAgent();

struct CrashUser {
  static constexpr uint64_t kUnknownId = 999999;

  uint64_t id = kUnknownId;
  int number = 0;
  std::wstring name;
};

// From "1234_alice". The id is derived from the name.
CrashUser ParseCrashUser(std::string_view unique_id);

// Tells the agent, if there is one, where the log is and who is signed in.
class CrashReporter {
 public:
  void Start(ICrashAgent* agent, std::wstring log_directory);
  // From the user's unique id, as ParseCrashUser reads it. A user who is known before the start is
  // passed on then. Without an agent the id is only kept, and its digest never made.
  void SetUser(std::string unique_id);

 private:
  static void MakeLogFilePath(ICrashAgent* agent, void* log_directory);

  ICrashAgent* agent_ = nullptr;
  std::optional<std::string> unique_id_;
  void PassUserOn();
};
